/*
 * Draws one bracket player's portrait and name from its own Vey_RacePos. The layout supplies the
 * nodes through bind, and onResetWnd fills them. A tap passes the role ID to compareWithPlayer.
 */
#include "Game/pvp/tournament/Vey_NodePerfectRacePlayerHead.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/tournament/ServerNumber.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_NodePerfectRacePlayerHead::Vey_NodePerfectRacePlayerHead(Vey_RacePos player)
    : player_(std::move(player)) {
    loadLayout("ccbfiles/obj_role_unit5.ccbi");
}

void Vey_NodePerfectRacePlayerHead::bind(LayoutBinder& layout) {
    layout.member("sp_roleicon", icon_);
    layout.member("label_rolename", name_);
    layout.member("m_pMenu", menu_);
    layout.otherMembers([](std::string_view name, Node* node) {
        if (name == "roleserver") node->setVisible(false);
    });
    layout.button("onIconClicked", [this] { compareWithPlayer(player_.roleId); });
}

void Vey_NodePerfectRacePlayerHead::setMenuVisible(bool visible) {
    menu_->setVisible(visible);
}

void Vey_NodePerfectRacePlayerHead::onResetWnd() {
    const Zan_RoleData& self = *Zan_RoleData::getInstance();
    // The player's own head comes from the live role data, so a change of portrait shows here even
    // if the record still holds the former one.
    const uint32_t head = player_.roleId == self.getUID() ? self.getHead() : player_.head;
    NSGameHelper::setRoleIcon(icon_, player_.isMale, head, player_.title);
    name_->setText(player_.roleName);
}
