/*
 * Builds the two kinds of row in the double battle's lists: a player on the ladder and the record
 * of a match. Each row keeps its own copy of the data it was built from, so its buttons can use
 * that data long after the constructor has returned. Both kinds look up a tier's pictures through
 * the manager and open a player's line-up through viewLineUp. Their getSize functions measure one
 * blank row and remember the result.
 */
#include "Game/pvp/view/doublebattle/DoubleBattleCells.h"

#include "Common/GameHooks.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/DoubleBattleRules.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/view/doublebattle/Vey_NodeDoubleBattleRankIcon.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

// The first three places have layouts of their own and all other values share the fourth: 2 gives
// obj_newpvp_rank02, while 0, -1 and 12 give obj_newpvp_rank04.
std::string rowLayoutOf(int16_t position) {
    return format("ccbfiles/obj_newpvp_rank0%d.ccbi", position >= 1 && position <= 3 ? position : 4);
}

// A player is named by role ID and server together, since the lists can hold players of other
// servers.
void viewLineUp(const Vey_DoubleBattleRole& role) {
    Zan_TeamData::getInstance()->cs_ger_view_other(static_cast<uint32_t>(role.roleID),
                                                   static_cast<uint16_t>(role.serverID));
}

}  // namespace

int32_t currentServer() {
    return hooks::playerFacts().serverId;
}

// A player on the ladder

Vey_NodeDoubleBattleRank::Vey_NodeDoubleBattleRank(const Vey_DoubleBattleRole& role, Row row, Server server)
    : role_(role) {
    // The player's own row takes the shared layout even in the first three places, as only the
    // others' rows are chosen by place.
    loadLayout(rowLayoutOf(row == Row::own ? 4 : role.rankNum));
    added_->setVisible(false);
    loadDoubleBattlePictures();
    // An unknown tier has no template, and the picture from the layout is then left as it is.
    if (const auto* tier = Vey_DoubleBattleManager::getInstance()->getRankTempleteByType(role.rankType))
        tierName_->setPicture(tier->wordIcon);
    const std::string level = format("pic_word_0%d.png", role.rankLevel);
    // A level is shown only if its picture exists and the tier is divided into levels. Level 2
    // looks for pic_word_02.png; with no such picture the sprite is hidden, not left with a wrong
    // one.
    const bool hasLevel = engine::hasPicture(level) && tierHasLevels(role.rankType);
    if (engine::hasPicture(level)) tierLevel_->setPicture(level);
    tierLevel_->setVisible(hasLevel);
    level_->setText(std::string("Lv.") + shown::level(role.level));
    score_->setText(shown::count(role.score));

    // The own row takes face, name and server from the player's own data, and only the level,
    // score, tier and place from the role passed in. It returns early, so the server argument has
    // no effect on it.
    if (row == Row::own) {
        const Zan_RoleData& player = *Zan_RoleData::getInstance();
        NSGameHelper::setRoleIcon(head_, player.getSex() == 1, player.getHead(), player.getTitle());
        name_->setText(player.getName());
        // Both 0 and -1 stand for having no place on the ladder.
        showPosition(role.rankNum != 0 && role.rankNum != -1);
        // A tier type of 0 means no tier yet, and exactly one of the two nodes is visible.
        tier_->setVisible(role.rankType != 0);
        noTier_->setVisible(role.rankType == 0);
        server_->setText(format("[%s区]", shown::level(currentServer())));
        return;
    }
    NSGameHelper::setRoleIcon(head_, role.sex == 1, static_cast<uint32_t>(role.head), role.title);
    name_->setText(role.name);
    // The caller decides whether the row names the player's current server or the one stored in
    // the role.
    server_->setText(
        format("[%s区]", shown::level(server == Server::current ? currentServer() : role.serverID)));
    // The first three rows carry their place in their own layout.
    if (role.rankNum == 0) showPosition(false);
    // From the fourth place on, the shared layout needs the number written in: 12 shows the plate
    // with 12. Places 1 to 3 call showPosition in neither case.
    if (role.rankNum >= 4) showPosition(true);
}

void Vey_NodeDoubleBattleRank::bind(LayoutBinder& layout) {
    layout.member("roleIcon", head_);
    layout.member("roleName", name_);
    layout.member("roleLevel", level_);
    layout.member("m_pRankName", tierName_);
    layout.member("m_pRankLevel", tierLevel_);
    layout.member("m_pScore", score_);
    layout.member("m_pNodeAdd", added_);
    layout.member("m_pNodeNoRank", noPosition_);
    layout.member("m_pRankNum1", numberPlate_);
    layout.member("m_pRankNum2", number_);
    layout.member("m_pRank", tier_);
    layout.member("m_pNoRank", noTier_);
    layout.member("m_pServer", server_);
    layout.button("onCheckRoleClick", &Vey_NodeDoubleBattleRank::onCheckRoleClick);
}

// Switches between the plate with its number and the node for no place. The number is read from
// role_, so role_ must be set before this is called.
void Vey_NodeDoubleBattleRank::showPosition(bool onLadder) {
    noPosition_->setVisible(!onLadder);
    numberPlate_->setVisible(onLadder);
    number_->setVisible(onLadder);
    if (onLadder) number_->setText(shown::count(role_.rankNum));
}

void Vey_NodeDoubleBattleRank::onCheckRoleClick() const {
    // Both role ID and server must match: the same ID on another server is a different player. A
    // tap on one's own row does nothing.
    const bool isPlayer = static_cast<uint32_t>(role_.roleID) == Zan_RoleData::getInstance()->getUID() &&
                          role_.serverID == currentServer();
    if (!isPlayer) viewLineUp(role_);
}

// Builds a blank row on the first call and keeps its size for all later ones, so a list can ask
// for each cell at no cost. The answer stands for all the layouts, which should therefore be kept
// equal in size.
Size Vey_NodeDoubleBattleRank::getSize() {
    static const Size size =
        make<Vey_NodeDoubleBattleRank>(Vey_DoubleBattleRole{}, Row::other, Server::current)->getContentSize();
    return size;
}

// The record of a match

Vey_NodeDoubleBattleReport::Vey_NodeDoubleBattleReport(const Vey_DoubleBattleMacthUnit& record)
    : record_(record) {
    loadLayout("ccbfiles/obj_newpvp_report.ccbi");
    loadDoubleBattlePictures();
    const auto* manager = Vey_DoubleBattleManager::getInstance();
    // A server may send fewer than four: the places of those missing stay blank.
    for (size_t index = 0; index < std::min(players, record.players.size()); ++index) {
        const Vey_DoubleBattleRole& player = record.players[index];
        if (const auto* tier = manager->getRankTempleteByType(player.rankType))
            badges_[index]->setPicture(tier->icon);
        NSGameHelper::setRoleIcon(heads_[index], player.sex == 1, static_cast<uint32_t>(player.head),
                                  player.title);
        names_[index]->setText(player.name);
        servers_[index]->setText(format("[%s区]", shown::level(player.serverID)));
        levels_[index]->setText(std::string("Lv.") + shown::level(player.level));
        scores_[index]->setText(shown::count(player.rankNum));
    }
    // The time is read once, so the record's age and the local hour used to word it refer to the
    // same moment.
    const int64_t now = serverTime();
    time_->setText(recordAgeText(now, record.timestamp, engine::localTime(now).tm_hour));
}

// The names with braces stand for a numbered series, one for each of the four places. The arrays
// share one order, so an index means the same player in all of them and in onCheck.
void Vey_NodeDoubleBattleReport::bind(LayoutBinder& layout) {
    layout.members("m_pRank{}", badges_);
    layout.members("roleIcon{}", heads_);
    layout.members("roleName{}", names_);
    layout.members("m_pServer{}", servers_);
    layout.members("roleLevel{}", levels_);
    layout.members("m_pScore{}", scores_);
    layout.member("m_pTime", time_);
    layout.buttons("onCheck{}Click", static_cast<int>(players), &Vey_NodeDoubleBattleReport::onCheck);
    // The replay is asked for with the address of the row's own copy of the record.
    layout.button("onLookClick",
                  [this] { Vey_DoubleBattleManager::getInstance()->cs_doublematch_replay(&record_); });
}

void Vey_NodeDoubleBattleReport::onCheck(int player) const {
    // The layout has four buttons whatever the record holds. One whose place has no player finds
    // no role here, and nothing is sent.
    if (const Vey_DoubleBattleRole* role = elementAt(record_.players, player)) viewLineUp(*role);
}

// Measured once from an empty record, as the number of players only fills places and adds none.
Size Vey_NodeDoubleBattleReport::getSize() {
    static const Size size = make<Vey_NodeDoubleBattleReport>(Vey_DoubleBattleMacthUnit{})->getContentSize();
    return size;
}
