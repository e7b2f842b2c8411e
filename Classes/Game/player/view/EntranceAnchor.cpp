#include "Game/player/view/EntranceAnchor.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Sprite.h"

namespace {

class PlainEntrance : public Zan_LayerWindow {
public:
    explicit PlainEntrance(int type) : type_(type) {
        loadLayout("ccbfiles/obj_plain_entrance.ccbi");
        redrawOn({RoleUpdateLevel::id});
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("MenuIcon", icon_);
        layout.member("sprite_name", name_);
        layout.button("onEntranceClicked", [this] {
            completeOpenTutorialStep();
            if (passFunctionLevelGate(type_)) Vey_FunctionManager::getInstance()->goFunction(type_, this);
        });
    }

    void onResetWnd() override {
        const Vey_FunctionItem* item = Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(type_);
        if (!item) return;
        const bool open = Zan_RoleData::getInstance()->getLevel() >= item->needLevel;
        NSGameHelper::setMenuItemImage4AllState(icon_, open ? item->enableFile : item->disableFile);
        NSGameHelper::setSpriteFrame(name_, open ? item->nameEnable : item->nameDisable);
    }

    int type_;
    Member<MenuItem> icon_;
    Member<Sprite> name_;
};

}  // namespace

void placeEntrance(int type, Node& anchor) {
    Vey_FunctionManager* functions = Vey_FunctionManager::getInstance();
    if (functions->bindEntry2Target(type, &anchor)) return;
    Vey_FunctionManager::Entrance* entrance = functions->queryFunctionByType(type);
    if (!entrance || entrance->allowShow()) anchor.addChild(make<PlainEntrance>(type));
}
