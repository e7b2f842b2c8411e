/*
 * Keeps the player's state in the double battle: the sign-up, the tries, the standing, the rank
 * lists, the records and the last match. A standing reply empties the rank lists, which later rank
 * replies fill again piece by piece. Entering the hub and watching a replay each have their own
 * pending wait, so a late reply opens nothing. A replay of a last match that isn't known yet takes
 * two round trips, first the records and then the replay itself.
 */
#include "Game/pvp/data/Vey_DoubleBattleManager.h"

#include "Common/GameHooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/openDoubleBattle.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// The player, before any standing is known.
Vey_DoubleBattleRole selfAsRole() {
    // The rank fields are left at their defaults; sc_doublematch_roleinfo fills them in after
    // calling this.
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return {.roleID = static_cast<int32_t>(role->getUID()),
            .name = role->getName(),
            .sex = static_cast<int8_t>(role->getSex()),
            .title = static_cast<int8_t>(role->getTitle()),
            .head = static_cast<int32_t>(role->getHead()),
            .level = static_cast<int16_t>(role->getLevel()),
            .serverID = hooks::playerFacts().serverId};
}

/// The list runs from the worst to the best: those without a position by score, then the others.
void insertFriend(std::vector<Vey_DoubleBattleRole>& friends, const Vey_DoubleBattleRole& role) {
    const auto staysAbove = [&](const Vey_DoubleBattleRole& other) {
        // A position of 0 means none, and a smaller position is better. Into scores 10 and 30
        // followed by positions 5 and 2, a new position 3 goes between 5 and 2.
        if (role.rankNum != 0) return other.rankNum != 0 && other.rankNum < role.rankNum;
        // A role without a position stays below all that have one. In the same list a score of 20
        // goes between 10 and 30; an equal score goes in before the one already there.
        return other.rankNum != 0 || other.score >= role.score;
    };
    // The list must already be in order, since the role goes before the first entry that stays
    // above it. If none does, it is appended as the best.
    friends.insert(std::ranges::find_if(friends, staysAbove), role);
}

void nameTrainers(DoubleBattleSetup& battle, const auto& roles) {
    // Bounded by both sizes: surplus roles are ignored, and trainers without a role stay blank.
    for (size_t i = 0; i < std::min(roles.size(), battle.trainers.size()); ++i) {
        battle.trainers[i] = {roles[i].name, roles[i].level};
    }
}

}  // namespace

DoubleBattleSetup doubleBattleOf(const DoubleMatchFight& match) {
    DoubleBattleSetup battle{match.fight, match.startEffects, {}, match.scoreChange};
    nameTrainers(battle, match.roles);
    return battle;
}

DoubleBattleSetup doubleBattleOf(const DoubleMatchReplayResult& replay,
                                 const Vey_DoubleBattleMacthUnit* record) {
    // A replay's reply has no score change to hand over, so the fight's own result takes that
    // place. The trainers' names come from the record, and without one they stay blank.
    DoubleBattleSetup battle{replay.fight, replay.startEffects, {}, replay.fight.result};
    if (record) nameTrainers(battle, record->players);
    return battle;
}

Vey_DoubleBattleManager::Vey_DoubleBattleManager() : selfRank_(selfAsRole()) {
    listen(&Vey_DoubleBattleManager::sc_doublematch_sign);
    listen(&Vey_DoubleBattleManager::sc_doublematch_cancel);
    listen(&Vey_DoubleBattleManager::sc_doublematch_times_buy);
    listen(&Vey_DoubleBattleManager::sc_doublematch_roleinfo);
    listen(&Vey_DoubleBattleManager::sc_doublematch_rankinfo);
    listen(&Vey_DoubleBattleManager::sc_doublematch_record_list);
    listen(&Vey_DoubleBattleManager::sc_doublematch_replay);
    listen(&Vey_DoubleBattleManager::sc_doublematch_fight);
}

// Signing up.

void Vey_DoubleBattleManager::sc_doublematch_sign(const DoubleMatchSignResult& reply) {
    Zan_Message::removeALLMessage();
    // Only a new sign-up sets the time. When the server says the player was already signed up, the
    // earlier time stays, though the flag below is set in both cases.
    if (reply.result == reply.signedUp) lastSignTime_ = serverTime();
    if (reply.result == reply.signedUp || reply.result == reply.alreadySignedUp) isSign_ = true;
    Zan_Message::showResult(doubleMatchSignFailures, reply.result);
}

void Vey_DoubleBattleManager::sc_doublematch_cancel(const DoubleMatchCancelResult& reply) {
    Zan_Message::removeALLMessage();
    // Not being signed up ends in the same state as a successful cancel, so either answer corrects
    // the flag.
    if (reply.result == reply.cancelled || reply.result == reply.notSignedUp) isSign_ = false;
    Zan_Message::showResult(doubleMatchCancelTexts, reply.result);
}

// The hub plays the fight, if it is open.
void Vey_DoubleBattleManager::sc_doublematch_fight(const DoubleMatchFight& match) {
    Zan_Message::removeALLMessage();
    // Being matched ends the sign-up, so no cancel is needed afterwards.
    isSign_ = false;
    Vey_DoubleBattleMacthUnit& played = lastMatch_.emplace();
    const Vey_DoubleBattleRole self = selfAsRole();
    for (const DoubleMatchFight::Role& role : match.roles) {
        const auto roleID = static_cast<int32_t>(role.roleID);
        // The match tells only the id, name and level of each role. The player's own entry is
        // taken from the role data instead, which adds the sex, title, head and server.
        played.players.push_back(roleID == self.roleID
                                     ? self
                                     : Vey_DoubleBattleRole{.roleID = roleID,
                                                            .name = role.name,
                                                            .level = static_cast<int16_t>(role.level)});
    }
}

// The player's standing.

void Vey_DoubleBattleManager::cs_doublematch_times_buy() {
    Zan_Message::showWait();
    send(DoubleMatchTimesBuy{});
}

void Vey_DoubleBattleManager::sc_doublematch_times_buy(const DoubleMatchTimesBuyResult& reply) {
    Zan_Message::removeALLMessage();
    // A refused purchase leaves the tries and the next price as they were.
    if (reply.result != 1) return Zan_Message::showResult(doubleMatchBuyFailures, reply.result);
    canBattleTime_ = reply.triesLeft;
    nextBuyCost_ = reply.nextBuyCost;
}

void Vey_DoubleBattleManager::enterHub() {
    // This wait is what makes the reply open the hub; a standing that arrives without it only
    // refreshes the state.
    enteringHub_.await(Zan_Message::usualWaitSeconds);
    cs_doublematch_roleinfo();
}

// The hub opens only while the player waits for it to.
void Vey_DoubleBattleManager::sc_doublematch_roleinfo(const DoubleMatchRoleInfoReply& reply) {
    const bool entering = enteringHub_.end();
    if (entering) Zan_Message::removeALLMessage();
    if (reply.result != 1) {
        if (entering) Zan_Message::showMessage("未开放");
        return;
    }
    // Replaces the whole role, so it has to come before the rank fields are filled in. It also
    // picks up a name or level that has changed since.
    selfRank_ = selfAsRole();
    selfRank_.rankType = reply.rankType;
    selfRank_.rankLevel = reply.rankLevel;
    selfRank_.score = reply.score;
    selfRank_.rankNum = reply.rankNum;
    canBattleTime_ = reply.triesLeft;
    maxTime_ = reply.maxTries;
    nextBuyCost_ = reply.nextBuyCost;
    seasonTime_ = reply.seasonEnd;
    // Rank replies add to these lists, so without clearing them the same roles would appear twice
    // when the ranks are asked for again.
    allRank_.clear();
    startPos_ = 0;
    friendRank_.clear();
    if (entering) openDoubleBattleHub();
}

// The rank lists, the records and their replays.

void Vey_DoubleBattleManager::cs_doublematch_rankinfo(DoubleMatchList list, int32_t start) {
    Zan_Message::showWait();
    send(DoubleMatchRankInfo{list, start});
}

void Vey_DoubleBattleManager::sc_doublematch_rankinfo(const DoubleMatchRankInfoReply& reply) {
    Zan_Message::removeALLMessage();
    if (reply.list == DoubleMatchList::friends) {
        for (const Vey_DoubleBattleRole& role : reply.roles) insertFriend(friendRank_, role);
    } else {
        // Appended as they come, so the order of this list follows the order of the replies; only
        // friends are sorted in.
        allRank_.insert(allRank_.end(), reply.roles.begin(), reply.roles.end());
    }
}

void Vey_DoubleBattleManager::cs_doublematch_record_list() {
    Zan_Message::showWait();
    // The reply appends, so the old records go first. Clearing the flag below keeps a plain look
    // at the records from starting a replay.
    records_.clear();
    replaysNewestRecord_ = false;
    send(DoubleMatchRecordList{});
}

void Vey_DoubleBattleManager::sc_doublematch_record_list(const DoubleMatchRecordListReply& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == 1) records_.insert(records_.end(), reply.records.begin(), reply.records.end());
    // Reads the flag and clears it in one step, so a further reply counts as a plain list.
    if (std::exchange(replaysNewestRecord_, false)) {
        // The last match is the newest record, which names the four; without one, the server says why there
        // is nothing to watch. A match played later in this login takes its place.
        if (!records_.empty()) lastMatch_ = records_.back();
        // The player may have stopped waiting while the records were under way. The match found is
        // kept, but no replay is asked for.
        if (!replaying_) return;
        // Starts the wait afresh, as the replay needs a round trip of its own.
        replaying_.await(Zan_Message::usualWaitSeconds);
        return send(DoubleMatchReplay{0});
    }
    if (reply.result != 1) Zan_Message::showMessage("暂无战报");
}

void Vey_DoubleBattleManager::cs_doublematch_replay(const Vey_DoubleBattleMacthUnit* record) {
    // Keeps a copy, because the records the pointer may lead into are cleared by the next request
    // for them. The same record again leaves the copy alone.
    if (record && (!lastReplay_ || lastReplay_->recordID != record->recordID)) lastReplay_ = *record;
    // The last match of an earlier login is known only by its record, which names and shows the four: the
    // records are asked for first, so that the replay and its result have them.
    if (!record && !getReplayedMatch()) {
        cs_doublematch_record_list();
        // Must follow the call above, which clears this flag; set earlier, it would be lost and
        // the reply would only list the records.
        replaysNewestRecord_ = true;
        replaying_.hold(Zan_Message::usualWaitSeconds);
        return;
    }
    replaying_.await(Zan_Message::usualWaitSeconds);
    // Sends the id of the record chosen last, or 0 for the last match when none has been chosen.
    send(DoubleMatchReplay{lastReplay_ ? lastReplay_->recordID : 0});
}

// A replay starts only while the player waits for it.
void Vey_DoubleBattleManager::sc_doublematch_replay(const DoubleMatchReplayResult& reply) {
    if (!replaying_.end()) return;
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(doubleMatchReplayFailures, reply.result);
    startDoubleBattle(FightKind::doubleBattleReplay, doubleBattleOf(reply, getReplayedMatch()));
}
