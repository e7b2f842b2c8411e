/*
 * Draws one player of a group list and asks for his line-up when the cell is tapped. The kind's
 * showsServer flag chooses between a server number and the friend and enemy marks, and binding,
 * drawing and comparing all branch on it. A cell may start without a fighter; it then draws
 * nothing and ignores taps until setRoleInfo() brings one.
 */
#include "Game/pvp/tournament/TournamentPlayerCell.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/tournament/ServerNumber.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

// Only a reference to the kind is kept, so it must live longer than the cell.
TournamentPlayerCell::TournamentPlayerCell(const PlayerCellKind& kind, std::optional<Vey_RaceFighter> fighter)
    : kind_(kind), fighter_(std::move(fighter)) {
    loadLayout(kind_.layout);
}

void TournamentPlayerCell::bind(LayoutBinder& layout) {
    layout.member("ttf_rolelevel", level_);
    layout.member("ttf_power", power_);
    layout.member("ttf_rolename", name_);
    layout.member("sp_roleicon", icon_);
    layout.member("cellSize", cellSize_);
    // Just one of the two sets is bound, so code that uses these members has to test the same flag
    // first.
    if (kind_.showsServer) {
        layout.member("ServerID", server_);
    } else {
        layout.member("node_friend", friend_);
        layout.member("node_enemy", enemy_);
    }
    layout.button("onCheckClicked", &TournamentPlayerCell::onCompare);
    layout.button("onIconClick", &TournamentPlayerCell::onCompare);
}

void TournamentPlayerCell::setRoleInfo(Vey_RaceFighter fighter) {
    fighter_ = std::move(fighter);
    dirty();
}

Size TournamentPlayerCell::getCellSize() const {
    if (cellSize_) return cellSize_->getContentSize();
    logInfo("Vey_NodePerfectRacePlayer m_pCellSize is null");
    return {};
}

void TournamentPlayerCell::onResetWnd() {
    if (!fighter_) return;
    const Zan_RoleData& self = *Zan_RoleData::getInstance();
    // The player may have changed his head since the server made the list.
    const uint32_t head = fighter_->roleId == self.getUID() ? self.getHead() : fighter_->head;
    NSGameHelper::setRoleIcon(icon_, fighter_->isMale, head, fighter_->title);
    power_->setText(shown::count(static_cast<unsigned long long>(fighter_->fightPower)));
    level_->setText(std::string("Lv.") + shown::level(fighter_->roleLevel));
    name_->setText(fighter_->roleName);
    // Leaves here because friend_ and enemy_ are not bound in this kind of cell.
    if (kind_.showsServer) return server_->setText(serverTextOf(fighter_->roleId));
    const Zan_FriendManager& people = *Zan_FriendManager::getInstance();
    const bool isFriend = people.queryFriendDataByRoleID(fighter_->roleId) != nullptr;
    // Both marks are set on each refresh, so a cell given another fighter drops the old one's. A
    // friend who is also an enemy shows only the friend mark.
    friend_->setVisible(isFriend);
    enemy_->setVisible(!isFriend && people.isEnemy(fighter_->roleId));
}

void TournamentPlayerCell::onCompare() {
    if (!fighter_) return;
    // compareWithPlayer() does its own check for the player himself and picks the server to ask.
    if (kind_.showsServer) return compareWithPlayer(fighter_->roleId);
    // The race is of one server.
    if (fighter_->roleId == Zan_RoleData::getInstance()->getUID())
        return Zan_Message::showMessage("不能对比自己");
    Zan_Message::showWait();
    // The 0 stands for the player's own server, as it does in compareWithPlayer().
    Zan_TeamData::getInstance()->cs_ger_view_other(fighter_->roleId, 0);
}
