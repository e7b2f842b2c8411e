/*
 * Sends the finals' requests and files the replies, the lists under a key made from type and
 * group. The info reply drives the rest: by comparing the phase and round before and after it, its
 * handler decides which player lists to ask for. Each request puts up the wait box, and the
 * handlers here take it down before they look at the content.
 */
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"

std::vector<p_alien_finals_record> p_alien_finals_round_record::lines() const {
    std::vector<p_alien_finals_record> all;
    // Round 2 with three fights gives four lines, round 0 with three fights gives three.
    if (round != 0) all.push_back({.dataType = p_alien_finals_record::roundHeader, .round = round});
    all.insert(all.end(), fights.begin(), fights.end());
    return all;
}

// The reply to cs_alien_finals_fight_replay has no handler among these, so its receiver has to
// close the wait box.
Vey_LastAlienWarDataManager::Vey_LastAlienWarDataManager() {
    listen(&Vey_LastAlienWarDataManager::sc_alien_finals_records);
    listen(&Vey_LastAlienWarDataManager::sc_alien_finals_list);
    listen(&Vey_LastAlienWarDataManager::sc_alien_finals_guess);
    listen(&Vey_LastAlienWarDataManager::sc_alien_finals_info);
    listen(&Vey_LastAlienWarDataManager::sc_alien_finals_stake_list);
    listen(&Vey_LastAlienWarDataManager::sc_alien_finals_self_info);
}

// An empty reply is not stored, so null can also mean that the server had no fighters to send.
FinalsPlayers Vey_LastAlienWarDataManager::playerList(int key) const {
    const auto found = players_.find(key);
    return found == players_.end() ? nullptr : found->second;
}

FinalsRecords Vey_LastAlienWarDataManager::recordList(int key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : found->second;
}

// Requests

void Vey_LastAlienWarDataManager::cs_alien_finals_records(int type, int group) {
    Zan_Message::showWait();
    send(AlienFinalsRecords{static_cast<int8_t>(type), static_cast<int8_t>(group)});
}

void Vey_LastAlienWarDataManager::cs_alien_finals_list(int type, int group) {
    Zan_Message::showWait();
    send(AlienFinalsList{static_cast<int8_t>(type), static_cast<int8_t>(group)});
}

void Vey_LastAlienWarDataManager::cs_alien_finals_guess(uint32_t roleID, int stakeLevel) {
    Zan_Message::showWait();
    send(AlienFinalsGuess{roleID, static_cast<int8_t>(stakeLevel)});
}

void Vey_LastAlienWarDataManager::cs_alien_finals_fight_replay(uint64_t replayID) {
    Zan_Message::showWait();
    // The wire field is signed; the conversion keeps all 64 bits of the ID.
    send(AlienFinalsFightReplay{static_cast<int64_t>(replayID)});
}

void Vey_LastAlienWarDataManager::cs_alien_finals_info() {
    Zan_Message::showWait();
    send(AlienFinalsInfo{});
}

void Vey_LastAlienWarDataManager::cs_alien_finals_stake_list() {
    Zan_Message::showWait();
    send(AlienFinalsStakeList{});
}

void Vey_LastAlienWarDataManager::cs_alien_finals_self_info() {
    Zan_Message::showWait();
    send(AlienFinalsSelfInfo{});
}

// Only the lists go. The phase, round, bet and stakes stay until a reply replaces them.
void Vey_LastAlienWarDataManager::cleandata() {
    players_.clear();
    records_.clear();
}

// Replies

void Vey_LastAlienWarDataManager::sc_alien_finals_info(const AlienFinalsInfoReply& reply) {
    // At a login the loading scene's own wait stays.
    if (runningSceneHas(Tag::mainScene)) Zan_Message::removeALLMessage();
    // The old phase and round are kept for the comparison below. Going from phase 2, round 1 to
    // phase 4, round 0 asks for list 3 in the loop, then list 4, then list 2. On the first reply
    // after a start the old phase is 0, so phase 4 asks for lists 1 to 3.
    const auto oldStatus = static_cast<int>(std::exchange(status_, reply.status));
    const uint8_t oldRound = std::exchange(round_, reply.round);
    endTime_ = reply.endTime;
    // The new phase is already stored here, but while the function is closed nothing more is
    // requested.
    if (!Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::worldKing))
        return logError("error");
    const int status = static_cast<int>(reply.status);
    if (status == 0) return;
    cs_alien_finals_self_info();
    // The lists of the phases that ended since the last reply.
    for (int phase = oldStatus + 1; phase < status; ++phase) cs_alien_finals_list(phase, 0);
    // A phase's own list is asked for only once its fights are over.
    if (reply.round == 0) cs_alien_finals_list(status, 0);
    // The loop starts after the old phase. This covers one whose fights were still going on at the
    // last reply, when the check above held its list back.
    if (oldRound != 0 && oldStatus < status) cs_alien_finals_list(oldStatus, 0);
}

void Vey_LastAlienWarDataManager::sc_alien_finals_list(const AlienFinalsListReply& reply) {
    Zan_Message::removeALLMessage();
    if (reply.fighters.empty()) return logInfo("return fighter list length is zero");
    // Group 0 adds no digit here: type 2 gives key 2, where recordListKey would give 20.
    const int key = playerListKey(reply.type, reply.group);
    if (players_.contains(key)) {
        logInfo("exist same key playerlist type:{}  groupID:{}", reply.type, reply.group);
    }
    // A repeated key is only logged; the newer list takes the place of the older.
    players_[key] = std::make_shared<const std::vector<Vey_RaceFighter>>(reply.fighters);
}

void Vey_LastAlienWarDataManager::sc_alien_finals_records(const AlienFinalsRecordsReply& reply) {
    Zan_Message::removeALLMessage();
    if (reply.rounds.empty()) {
        logInfo("record length is zero in Vey_LastAlienWarDataManager::sc_alien_finals_records");
        // Unlike an empty player list, this is shown to the player and not just logged.
        return Zan_Message::showMessage(getText("40000063"));
    }
    for (const p_alien_finals_round_record& round : reply.rounds) {
        // A round without fights is logged but still stored with the others.
        if (round.fights.empty()) logInfo("Fight record len is zero");
    }
    const int key = recordListKey(reply.type, reply.group);
    if (records_.contains(key)) logInfo("exist same key record type:{}  groupID:{}", reply.type, reply.group);
    records_[key] = std::make_shared<const std::vector<p_alien_finals_round_record>>(reply.rounds);
}

void Vey_LastAlienWarDataManager::sc_alien_finals_stake_list(const AlienFinalsStakeListReply& reply) {
    Zan_Message::removeALLMessage();
    // Bounded by both sizes: a reply with two amounts sets levels 1 and 2 and leaves level 3 as it
    // was.
    for (size_t level = 0; level < std::min(reply.amounts.size(), stakes_.size()); ++level)
        stakes_[level] = reply.amounts[level];
}

void Vey_LastAlienWarDataManager::sc_alien_finals_self_info(const AlienFinalsSelfInfoReply& reply) {
    Zan_Message::removeALLMessage();
    // Each value is checked by itself, and one out of range keeps its old value without holding
    // back the others: rank 5 with group 2 leaves the rank alone and sets the group.
    if (reply.guessRoleID < 0) {
        logInfo("error SelfGuessRoleID : {}", reply.guessRoleID);
    } else {
        selfGuessRoleID_ = reply.guessRoleID;
    }
    if (reply.guessRank > 3) {
        logInfo("error SelfGuessRank :{}", reply.guessRank);
    } else {
        selfGuessRank_ = reply.guessRank;
    }
    if (reply.groupID > 8) {
        logInfo("error SelfGroupID : {}", reply.groupID);
    } else {
        selfGroupID_ = reply.groupID;
    }
}

void Vey_LastAlienWarDataManager::sc_alien_finals_guess(const AlienFinalsGuessResult& reply) {
    Zan_Message::removeALLMessage();
    // The guess is not stored when it is sent, so an accepted bet reaches the state only through
    // the reply to this request.
    if (reply.result == 0) cs_alien_finals_self_info();
}
