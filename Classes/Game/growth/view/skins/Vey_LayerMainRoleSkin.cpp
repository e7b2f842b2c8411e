/*
 * Runs the trainer skin window: a row of icons, a showcase for the chosen skin and the list of its
 * stages. Nearly everything drawn hangs on skinID_, which an icon's tap changes through
 * setSwitchRoleIcon, and on the skin store, which decides between the two showcases. Buttons raise
 * the wait message and send a request; the answers are handled by reading the store again. A full
 * redraw rebuilds the stage list and closes an open drawer, so smaller changes go through
 * showRecipe or showWorn alone.
 */
#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"

#include <ranges>

#include "Game/growth/view/skins/Vey_NodeRoleSkinComposeConsume.h"
#include "Game/growth/view/skins/Vey_NodeRoleSkinGer.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int skinRules = 710;
constexpr int iconTag = 100;

Vey_RoleSkinData& skins() {
    return *Vey_RoleSkinData::getInstance();
}

// Lets a button raise the wait message and send in one expression: the message is up before the
// request on the returned store is called.
Vey_RoleSkinData& waitFor() {
    Zan_Message::showWait();
    return skins();
}

}  // namespace

// The layout has to be loaded before the rest, since bind fills composeEffect_ and the holders
// that addIcons uses.
Vey_LayerMainRoleSkin::Vey_LayerMainRoleSkin() {
    loadLayout("ccbfiles/gui_main_trainerskin.ccbi");
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    composeEffect_->setVisible(false);
    addIcons();
    // The owned skins come again each time the equipment page opens, and may come after this window.
    redrawOn({SkinInfoReply::id});
    onArrival({SkinComposeResult::id}, [this] { onComposeAnswered(); });
    // Wearing and taking off change only the marks and the two buttons, so there is no redraw and
    // an open stage stays open.
    onArrival({SkinEquipResult::id, SkinEquipDownResult::id}, [this] {
        Zan_Message::removeALLMessage();
        showWorn();
    });
}

// The recipe counts what the bag holds now, as the stages below it do. A redraw would make the stages anew,
// and close the one that is open.
void Vey_LayerMainRoleSkin::onStoresChanged() {
    showRecipe();
}

void Vey_LayerMainRoleSkin::bind(LayoutBinder& layout) {
    layout.members("m_pNodeSkin{}", iconHolders_, 0);

    layout.member("m_pNodeCompose", toCompose_.group);
    layout.members("m_pRoleSprite{}", toCompose_.figures, 0);
    layout.members("m_pMenuSprite{}", toCompose_.figureButtons, 0);
    layout.members("m_pNodeGer{}", toCompose_.monsterHolders, 0);
    layout.member("m_pRoleDesTTF", toCompose_.description);
    layout.member("m_pNodeComposeMaterial", materialHolder_);

    layout.member("m_pNodeActivate", composed_.group);
    layout.members("m_pRoleActivateSprite{}", composed_.figures, 0);
    // The menu sprites are numbered across both showcases: 0 and 1 belong to toCompose_, 2 and 3
    // to composed_. The other names start at 0 in each.
    layout.members("m_pMenuSprite{}", composed_.figureButtons, 2);
    layout.members("m_pNodeActivateGer{}", composed_.monsterHolders, 0);
    layout.member("m_pRoleActivateDesTTF", composed_.description);
    layout.member("m_pEquipButton", wear_);
    layout.member("m_pUnequipButton", takeOff_);

    layout.member("m_pNodeScroller", stageView_);
    layout.member("m_pNodeAnimation", composeEffect_);

    layout.button("onCommonSpriteClick", [this] { setRoleSprite(Figure::common); });
    layout.button("onUnparalleledSpriteClick", [this] { setRoleSprite(Figure::unparalleled); });
    layout.button("onComposeClick", [this] { waitFor().cs_skin_compose(skinID_); });
    layout.button("onWearClick", [this] { waitFor().cs_skin_equip(skinID_); });
    layout.button("onUnwearClick", [] { waitFor().cs_skin_equip_down(); });
    layout.button("onRuleClicked",
                  [] { engine::runningScene()->addChild(make<Vey_LayerFunctionRule>(skinRules)); });
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Vey_LayerMainRoleSkin::addIcons() {
    for (const auto& [id, skin] : skins().tables().skins) {
        // The number of icons so far is also the index of the next free holder. With three
        // holders, a fourth skin of the player's sex is passed over.
        if (skin.type != Zan_RoleData::getInstance()->getSex() || icons_.size() == iconHolders_.size())
            continue;
        const auto icon = make<Vey_NodeRoleSkinIcon>();
        icon->setData(skin);
        icon->setTag(iconTag);
        addCentered(*iconHolders_[icons_.size()], icon);
        icons_.push_back(icon);
    }
    // The first icon's skin is shown at the start. With no icon skinID_ stays 0.
    if (!icons_.empty()) skinID_ = icons_.front()->getSkinID();
}

void Vey_LayerMainRoleSkin::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
}

void Vey_LayerMainRoleSkin::onExit() {
    Zan_LayerWindow::onExit();
    setCommandBarVisible(true);
}

// The skin on show

void Vey_LayerMainRoleSkin::setSwitchRoleIcon(int32_t skinID) {
    const auto showsIt = [skinID](const auto& icon) { return icon->getSkinID() == skinID; };
    // A tap on the skin already shown is ignored, as a redraw would close its open drawer for
    // nothing.
    if (skinID == skinID_ || std::ranges::none_of(icons_, showsIt)) return;
    skinID_ = skinID;
    dirty();
}

// Chosen anew at each call, so once a skin is composed the next redraw moves it to the other
// showcase.
Vey_LayerMainRoleSkin::Showcase& Vey_LayerMainRoleSkin::showcase() {
    return skins().isComposeSkin(skinID_) ? composed_ : toCompose_;
}

void Vey_LayerMainRoleSkin::onResetWnd() {
    const Vey_RoleSkinTemplete* skin = skins().getRoleSkinTempletBySkinID(skinID_);
    // Both showcases are cleared, not just the one in use, because the skin may have moved between
    // them since the last draw. Without a skin both groups are hidden.
    for (Showcase* each : {&toCompose_, &composed_}) {
        each->group->setVisible(skin && each == &showcase());
        for (const auto& holder : each->monsterHolders) holder->removeAllChildren();
    }
    if (!skin) return;
    for (const auto& icon : icons_) icon->setSelect(icon->getSkinID() == skinID_);
    composed_.description->setText(skin->des);
    showRecipe();
    showMonsters(*skin);
    setRoleSprite(Figure::common);
    showWorn();
    initScrollView();
}

void Vey_LayerMainRoleSkin::showRecipe() {
    const Vey_RoleSkinComposeTemplete* recipe = skins().getRoleSkinComposeTempletBySkinID(skinID_);
    toCompose_.description->setText(recipe ? recipe->des : "");
    materialHolder_->removeAllChildren();
    if (recipe)
        addCentered(*materialHolder_,
                    Vey_NodeRoleSkinComposeConsume::create(recipe->materialID, recipe->materialNum));
}

void Vey_LayerMainRoleSkin::showMonsters(const Vey_RoleSkinTemplete& skin) {
    // The index moves on even when a monster is unknown, so each face keeps its own place: if the
    // second is missing, the second holder stays empty and the third face is still in the third.
    for (int index = 0; const auto& holder : showcase().monsterHolders) {
        const auto typeID = static_cast<uint16_t>(skin.getGerIDByIndex(index++));
        if (!Zan_GerManager::getInstance()->getGerTempleteByID(typeID)) continue;
        const auto face = make<Vey_NodeRoleSkinGer>(typeID, 0);
        face->setIsClick(true);
        addCentered(*holder, face);
    }
}

void Vey_LayerMainRoleSkin::setRoleSprite(Figure figure) {
    const Vey_RoleSkinTemplete* skin = skins().getRoleSkinTempletBySkinID(skinID_);
    if (!skin) return;
    const Showcase& shown = showcase();
    const bool common = figure == Figure::common;
    // The large figure follows the choice, while the two on the buttons stay the same. For
    // Figure::unparalleled the large one shows roleResource2 and the second button is the selected
    // one.
    NSGameHelper::setSpriteFrame(shown.figures[0], common ? skin->roleResource1 : skin->roleResource2);
    NSGameHelper::setSpriteFrame(shown.figures[1], skin->roleResource1);
    NSGameHelper::setSpriteFrame(shown.figures[2], skin->roleResource2);
    shown.figureButtons[0]->setSelected(common);
    shown.figureButtons[1]->setSelected(!common);
}

void Vey_LayerMainRoleSkin::showWorn() {
    for (const auto& icon : icons_) icon->setEquip(skins().isWearSkin(icon->getSkinID()));
    const bool worn = skins().isWearSkin(skinID_);
    wear_->setVisible(!worn);
    takeOff_->setVisible(worn);
}

void Vey_LayerMainRoleSkin::onComposeAnswered() {
    Zan_Message::removeALLMessage();
    // Success is read from the store, not from the answer. If the skin on show is still not owned,
    // only the wait message goes away.
    if (!skins().isComposeSkin(skinID_)) return;
    composeEffect_->setVisible(true);
    timelines()->play("active");
    dirty();
}

// The stages

void Vey_LayerMainRoleSkin::initScrollView() {
    std::vector<Ref<Node>> stages;
    if (const Vey_RoleSkinActivateTemplete* chain = skins().getRoleSkinActivateBySkinID(skinID_)) {
        for (const Vey_RoleSkinActivateStage& stage : chain->stageArray)
            stages.push_back(make<Vey_NodeRoleSkinUnit>(skinID_, stage.stageID));
    }
    // Called with an empty list too, so that a skin without stages does not keep those of the skin
    // shown before.
    stages_.show(*stageView_, std::move(stages));
}

void Vey_LayerMainRoleSkin::onDrawerMoved(int index) {
    stages_.onDrawerMoved(index);
}
