/*
 * Draws one skin's head with its selected and worn marks, and passes a tap on to the skin window.
 * setData gives it the skin; later the window moves the marks through setSelect and setEquip.
 */
#include "Game/growth/view/skins/Vey_NodeRoleSkinIcon.h"

#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

Vey_NodeRoleSkinIcon::Vey_NodeRoleSkinIcon() {
    loadLayout("ccbfiles/obj_trainerskin_icon.ccbi");
}

void Vey_NodeRoleSkinIcon::bind(LayoutBinder& layout) {
    layout.member("menu", menu_);
    layout.member("m_pSpriteIcon", picture_);
    layout.member("m_pNodeSelected", selectionMark_);
    layout.member("m_pSpriteWear", wornMark_);
    layout.button("onButtionClick", &Vey_NodeRoleSkinIcon::onButtionClick);
}

void Vey_NodeRoleSkinIcon::setData(const Vey_RoleSkinTemplete& skin) {
    const Vey_RoleSkinData& skins = *Vey_RoleSkinData::getInstance();
    skinID_ = skin.skinID;
    // The sheet has to be loaded before the icon's frame is looked up in the frame cache.
    engine::loadSheet(skins.tables().resource);
    NSGameHelper::setSpriteFrameWithFrameCache(picture_, skin.icon);
    setSelect(false);
    setEquip(skins.isWearSkin(skinID_));
}

void Vey_NodeRoleSkinIcon::setMenuTouchEnable(bool enabled) {
    menu_->setTouchEnabled(enabled);
}

void Vey_NodeRoleSkinIcon::onButtionClick() {
    // The window decides whether to switch. Outside such a window a tap does nothing.
    if (auto* window = findAncestor<Vey_LayerMainRoleSkin>()) window->setSwitchRoleIcon(skinID_);
}
