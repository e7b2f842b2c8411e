/*
 * Sends the requests of the 3v3 match and merges the replies into one shared state. Requests for
 * the standing, a new team, the ranking and the records put up the wait box, which their handlers
 * take down. A fight and both kinds of replay share one pending wait instead, which decides
 * whether a reply may still start a battle. Moves wait in a queue, where each reply settles the
 * oldest.
 */
#include "Game/pvp/data/Vey_3v3MatchInterface.h"

#include "Game/pvp/data/startTeamBattle.h"
#include "Game/ui/Zan_Message.h"

namespace {

template <class Request>
void sendAndWait(const Request& request, MessageId id = Request::id) {
    Zan_Message::showWait();
    send(id, request);
}

template <class T>
void replaceUnlessEmpty(std::vector<T>& list, const std::vector<T>& arrived) {
    if (!arrived.empty()) list = arrived;
}

// The count is unsigned, so going below 0 would wrap to 255: 2 becomes 1, but 0 stays 0.
void useFreeDraw(uint8_t& left) {
    if (left > 0) --left;
}

}  // namespace

Vey_3v3MatchInterface::Vey_3v3MatchInterface() : CCFunctionInterface(FunctionType::match3v3) {
    listen(&Vey_3v3MatchInterface::sc_team_pk_open);
    listen(&Vey_3v3MatchInterface::sc_team_pk_close);
    listen(&Vey_3v3MatchInterface::sc_team_pk_not_open);
    listen(&Vey_3v3MatchInterface::sc_team_refresh);
    listen(&Vey_3v3MatchInterface::sc_team_fight_result);
    listen(&Vey_3v3MatchInterface::sc_team_fight_error);
    listen(&Vey_3v3MatchInterface::sc_team_rank);
    listen(&Vey_3v3MatchInterface::sc_team_record);
    listen(&Vey_3v3MatchInterface::sc_team_self_record);
    listen(&Vey_3v3MatchInterface::sc_team_fight_replay);
    // The reply about one of the player's own fights has the same body under another id, so this
    // second entry is what brings it to the handler.
    listen(TeamPkFightReplayResult::selfId, &Vey_3v3MatchInterface::sc_team_fight_replay);
    listen(&Vey_3v3MatchInterface::sc_team_new_status);
    listen(&Vey_3v3MatchInterface::sc_team_move);
}

// The standing.

void Vey_3v3MatchInterface::cs_team_pk_info() {
    sendAndWait(TeamPkInfo{});
}

void Vey_3v3MatchInterface::sc_team_pk_open(const TeamPkOpen& reply) {
    Zan_Message::removeALLMessage();
    open_ = true;
    data_.selfFightPower = reply.fightPower;
    data_.selfRank = reply.rank;
    data_.selfScore = reply.score;
    data_.refreshSelf = reply.refreshSelf;
    data_.refreshOther = reply.refreshOther;
    data_.colosTime = reply.closeTime;
    replaceUnlessEmpty(selfTeam_, reply.selfTeam);
    replaceUnlessEmpty(otherTeam_, reply.otherTeam);
}

// The closing time, the free draws and the own team keep their last values, as this reply doesn't
// bring them.
void Vey_3v3MatchInterface::sc_team_pk_close(const TeamPkClose& reply) {
    Zan_Message::removeALLMessage();
    open_ = false;
    data_.selfFightPower = reply.fightPower;
    data_.selfRank = reply.rank;
    data_.selfScore = reply.score;
    data_.nextTimeTamp = reply.nextOpenTime;
    replaceUnlessEmpty(otherTeam_, reply.featured);
}

void Vey_3v3MatchInterface::sc_team_pk_not_open(const TeamPkNotOpen& reply) {
    Zan_Message::removeALLMessage();
    notOpenValue_ = reply.value;
}

// The teams.

void Vey_3v3MatchInterface::cs_team_refresh(TeamPkSide side) {
    sendAndWait(TeamPkRefresh{side});
}

void Vey_3v3MatchInterface::sc_team_refresh(const TeamPkRefreshResult& reply) {
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(teamPkRefreshFailures, reply.result);
    // A refusal comes without a team, so this return keeps the old teams and uses up no free draw.
    if (reply.team.empty()) return;
    if (reply.side == TeamPkSide::self) {
        selfTeam_ = reply.team;
        // The reply doesn't tell how many free draws remain, so they are counted down here until
        // the next open or fight reply sets them.
        useFreeDraw(data_.refreshSelf);
    } else if (reply.side == TeamPkSide::other) {
        otherTeam_ = reply.team;
        useFreeDraw(data_.refreshOther);
    }
}

void Vey_3v3MatchInterface::cs_team_move(uint8_t from, uint8_t to) {
    // The reply carries only a result, so the move is remembered before it is sent. With 1 to 2
    // and then 2 to 3 under way, the first reply settles 1 to 2. This relies on replies coming in
    // the order of the requests.
    moves_.push_back({from, to});
    send(moves_.back());
}

void Vey_3v3MatchInterface::sc_team_move(const TeamPkMoveResult& reply) {
    if (moves_.empty()) return;
    const TeamPkMove move = moves_.front();
    // The move leaves the queue even when it was refused; otherwise the next reply would be
    // applied to the wrong one.
    moves_.pop_front();
    if (reply.result == 0) swapSelfTeam(move.from, move.to);
}

void Vey_3v3MatchInterface::swapSelfTeam(int from, int to) {
    Vey_3v3MatchMember* first = elementAt(selfTeam_, from - 1);
    Vey_3v3MatchMember* second = elementAt(selfTeam_, to - 1);
    // Places 1 and 3 swap elements 0 and 2. If either place has no member, nothing changes.
    if (first && second) std::swap(*first, *second);
}

// Fighting.

void Vey_3v3MatchInterface::cs_team_fight() {
    fighting_.await(Zan_Message::usualWaitSeconds);
    send(TeamPkFight{});
}

// A fight or a replay starts only while the player waits for it; what a fight changed is kept either way.
void Vey_3v3MatchInterface::sc_team_fight_result(const TeamPkFightResult& reply) {
    // Ending the wait also tells whether it was still on. It is asked once, up front, because both
    // the wait box and the start of the battle depend on it.
    const bool awaited = fighting_.end();
    if (awaited) Zan_Message::removeALLMessage();
    data_.selfRank = reply.gain.newRank;
    // The rank and the draws arrive as totals, the score as a gain: 1200 with a gain of 25 becomes
    // 1225.
    data_.selfScore += reply.gain.addScore;
    data_.refreshSelf = reply.gain.refreshSelf;
    data_.refreshOther = reply.gain.refreshOther;
    selfTeam_ = reply.newSelfTeam;
    otherTeam_ = reply.newOtherTeam;
    if (awaited) startGroupBattle({reply.fights, reply.gain, reply.selfSide, reply.otherSide});
}

void Vey_3v3MatchInterface::sc_team_fight_error(const TeamPkFightError& reply) {
    // Once the player has stopped waiting, a refusal is dropped without a message.
    if (!fighting_.end()) return;
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(teamPkFightFailures, reply.result);
}

// The ranking, the records and their replays.

void Vey_3v3MatchInterface::cs_team_rank() {
    sendAndWait(TeamPkRank{});
}

void Vey_3v3MatchInterface::sc_team_rank(const TeamPkRankReply& reply) {
    Zan_Message::removeALLMessage();
    data_.selfRank = reply.selfRank;
    // The rows arrive with the best last and are turned round: ranks 3, 2, 1 are kept as 1, 2, 3.
    // An empty reply keeps the old list, though the player's own rank above is still updated.
    if (!reply.rows.empty()) rankList_.assign(reply.rows.rbegin(), reply.rows.rend());
}

void Vey_3v3MatchInterface::cs_team_record() {
    sendAndWait(TeamPkRecord{});
}

void Vey_3v3MatchInterface::sc_team_record(const TeamPkRecordReply& reply) {
    Zan_Message::removeALLMessage();
    replaceUnlessEmpty(highlights_, reply.records);
}

void Vey_3v3MatchInterface::cs_team_self_record() {
    sendAndWait(TeamPkSelfRecord{});
}

void Vey_3v3MatchInterface::sc_team_self_record(const TeamPkSelfRecordReply& reply) {
    Zan_Message::removeALLMessage();
    replaceUnlessEmpty(selfRecords_, reply.records);
}

void Vey_3v3MatchInterface::cs_team_fight_replay(std::vector<uint64_t> replayIDs) {
    fighting_.await(Zan_Message::usualWaitSeconds);
    send(TeamPkFightReplay{std::move(replayIDs)});
}

void Vey_3v3MatchInterface::cs_team_self_fight_replay(std::vector<uint64_t> replayIDs) {
    fighting_.await(Zan_Message::usualWaitSeconds);
    send(TeamPkFightReplay::selfId, TeamPkFightReplay{std::move(replayIDs)});
}

void Vey_3v3MatchInterface::sc_team_fight_replay(const TeamPkFightReplayResult& reply) {
    if (!fighting_.end()) return;
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(teamPkReplayFailures, reply.result);
    // A replay has no gain, so that member keeps its defaults, and the standing and the teams stay
    // untouched.
    startGroupBattle({.fights = reply.fights, .selfSide = reply.selfSide, .otherSide = reply.otherSide});
}
