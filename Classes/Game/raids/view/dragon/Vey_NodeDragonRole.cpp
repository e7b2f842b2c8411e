#include "Game/raids/view/dragon/Vey_NodeDragonRole.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "engine/nodes/Label.h"

Vey_NodeDragonRole::Vey_NodeDragonRole(RaidPlayerKey key) : key_(key) {
    loadLayout("ccbfiles/obj_dragon_role.ccbi");
    redrawOn({CarlosRelicUpdate::id, CarlosRelicWarUpdate::id});
}

void Vey_NodeDragonRole::bind(LayoutBinder& layout) {
    layout.member("m_pName", name_);
    layout.member("m_pBlood", blood_);
}

void Vey_NodeDragonRole::onResetWnd() {
    const Vey_Carlos_Player* player = valueAt(Vey_DragonManager::getInstance()->players(), key_);
    setVisible(player != nullptr);
    if (!player) return;
    name_->setText(player->name);
    blood_->setText(format("%d%%", player->blood));
}
