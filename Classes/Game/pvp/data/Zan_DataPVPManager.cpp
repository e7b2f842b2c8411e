/*
 * Sends the arena's requests and turns the replies into ladder state and battles. A fight request
 * starts a wait, and its reply ends that wait first; whether it was still running decides what the
 * player sees. A list reply sets the rank, marks the rows that may be challenged and may add the
 * player's own row; a won ranked fight moves the rank.
 */
#include "Game/pvp/data/Zan_DataPVPManager.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// The summit fights among itself. The climbers below it reach a few ranks up, and everyone else
/// reaches any rank outside the top ten.
constexpr int lastSummitRank = 6;
constexpr int lastClimberRank = 15;
constexpr int climberReach = 5;
constexpr int topTen = 10;
constexpr float freeFightWaitSeconds = 10;

// Rank 11 and ranks from 16 on get a row of their own; 1 to 10 and 12 to 15 do not.
bool needsOwnRow(uint16_t rank) {
    return rank == topTen + 1 || rank > lastClimberRank;
}

Zan_DataPVPRank ownRow(uint16_t rank) {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return {.roleID = role->getUID(),
            .isMale = role->isMale(),
            .roleLevel = role->getLevel(),
            .roleTitle = role->getTitle(),
            .name = role->getName(),
            .roleFightPower = Zan_TeamData::getInstance()->getFightPower(),
            .roleRank = rank};
}

}  // namespace

Zan_DataPVPManager::Zan_DataPVPManager() {
    listen(&Zan_DataPVPManager::sc_pvp_get_list);
    listen(&Zan_DataPVPManager::sc_pvp_fight);
    listen(&Zan_DataPVPManager::sc_pvp_free_fight);
    listen(&Zan_DataPVPManager::sc_pvp_get_free_fight_level);
}

// Rank 3 may challenge 1 to 6 except itself, rank 12 may challenge 7 to 11, and rank 20 anything
// from 11 down, which by this test includes 20 itself.
bool Zan_DataPVPManager::canFight(uint16_t ownRank, uint16_t targetRank) {
    if (ownRank > lastClimberRank) return targetRank > topTen;
    if (ownRank > lastSummitRank) return targetRank >= ownRank - climberReach && targetRank < ownRank;
    return targetRank <= lastSummitRank && targetRank != ownRank;
}

void Zan_DataPVPManager::setTarget(const Zan_DataPVPRank& target) {
    target_ = {target.roleID, target.name, target.roleLevel, target.roleRank};
}

void Zan_DataPVPManager::sc_pvp_get_list(const Partial<PvpGetListReply>& reply) {
    rankList_ = reply.opponents;
    // A reply too short for the rank still replaces the rows, but the old rank stands and no row
    // is marked here.
    if (reply.bytes.remaining() < sizeof reply.ownRank) return logInfo("sc_pvp_get_list myRank fail.");
    roleRank_ = reply.ownRank;
    for (Zan_DataPVPRank& row : rankList_) row.canFight = canFight(roleRank_, row.roleRank);
    if (!reply.complete) return logInfo("parse sc_pvp_fight fail.");
    // Added after the marking on purpose: from rank 16 on, canFight would accept the player's own
    // rank as a target.
    if (needsOwnRow(roleRank_)) rankList_.push_back(ownRow(roleRank_));
}

void Zan_DataPVPManager::cs_pvp_fight(uint32_t roleID, uint16_t rank, float waitSeconds, Node* window) {
    fighting_.await(waitSeconds);
    if (window) fighting_.tieTo(*window);
    send(PvpFight{roleID, rank});
}

// A reply that comes after the player has stopped waiting moves his rank, and shows nothing.
void Zan_DataPVPManager::sc_pvp_fight(const PvpFightResult& reply) {
    const bool awaited = fighting_.end();
    // A late reply leaves the boxes alone, as they may belong to something else by now.
    if (awaited) Zan_Message::removeALLMessage();
    switch (reply.result) {
        case PvpFightResult::fought:
            if (reply.fightCount == 0) break;
            // Must run before the rank moves, since it reads the old rank from roleRank_. After a
            // win that leads from 12 to 9 the result shows 12 and 9; in the other order it would
            // show 9 twice.
            if (awaited) playRankedFight(reply);
            if (reply.fight.won()) roleRank_ = reply.newRank;
            break;
        case PvpFightResult::rankChanged:
            if (!awaited) break;
            Zan_Message::showConfirm({.text = "发起决斗失败，对方训练师的排位已经变化，请重新选择。"});
            break;
        case PvpFightResult::noTriesLeft: break;  // The arena's windows offer more.
        default: logInfo("{}", format(resultText(pvpFightLogLines, reply.result), reply.result));
    }
}

void Zan_DataPVPManager::playRankedFight(const PvpFightResult& reply) {
    p_result_ranking ranking{.result = reply.fight.result, .target = target_, .oldRank = roleRank_};
    if (reply.fight.won()) ranking.newRank = reply.newRank;
    startBattle(FightKind::arena,
                {.fight = reply.fight, .ranking = ranking, .rewardNumbers = {reply.coin, reply.reputation}});
}

void Zan_DataPVPManager::cs_pvp_free_fight(int32_t roleID, std::string name) {
    // Checked while still signed: -1 would turn into 4294967295 in the cast.
    if (roleID < 1) return;
    freeOpponentID_ = static_cast<uint32_t>(roleID);
    if (!name.empty()) freeOpponentName_ = std::move(name);
    freeFighting_.await(freeFightWaitSeconds);
    ++freeFightsAsked_;
    send(PvpFreeFight{freeOpponentID_});
}

// A friendly fight changes nothing that is kept: one that answers a request after the player has stopped
// waiting for it is let go. One that answers none is the server's own, and starts.
void Zan_DataPVPManager::sc_pvp_free_fight(const PvpFreeFightResult& reply) {
    // Read before the count goes down. One request whose wait has run out gives answers true and
    // awaited false, so its reply is dropped; with the count back at 0, the next fight to arrive
    // counts as the server's own.
    const bool answers = freeFightsAsked_ > 0;
    if (answers) --freeFightsAsked_;
    const bool awaited = freeFighting_.end();
    if (answers && !awaited) return;
    if (awaited) Zan_Message::removeALLMessage();
    if (reply.result != 1) return;
    const BattleSetup::Names names{freeOpponentName_, Zan_RoleData::getInstance()->getName()};
    startBattle(FightKind::freePvp, {.fight = reply.fight, .names = names, .roleId = freeOpponentID_});
}
