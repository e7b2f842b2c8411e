#include "sandbox/pvp/Arena.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/social/data/sMailCell.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/social/Mail.h"

namespace sandbox {
namespace {

constexpr uint32_t freeFightLevel = 20;
/// The top ten, then as many again of those directly above the player.
constexpr int topRows = 10;

struct ArenaState {
    static constexpr auto name = "arena";
    uint16_t rank = 0;

    void start(Player& player) { rank = player.isVeteran() ? 18 : 41; }
    void fields(auto& io) { io(rank); }
};

Zan_DataPVPRank ladderRow(int rank) {
    const Townsperson& person = townsperson(static_cast<size_t>(rank - 1));
    return {person.roleId,
            person.isMale,
            person.level,
            person.title,
            person.name,
            person.fightPower,
            static_cast<uint16_t>(rank),
            person.head};
}

PvpGetListReply listOpponents(Player& player, const PvpGetList&) {
    PvpGetListReply reply{player.state<ArenaState>().rank};
    for (int rank = 1; rank < reply.ownRank; ++rank) {
        if (rank <= topRows || rank >= reply.ownRank - topRows) reply.opponents.push_back(ladderRow(rank));
    }
    return reply;
}

const std::vector<Vey_GerView>& teamOf(const Townsperson& person) {
    return person.team;
}

/// Where the trainer stands on the ladder; 0 for one who is not on it.
uint16_t rankOf(uint32_t roleID) {
    const std::span<const Townsperson> people = townsfolk();
    const auto found = std::ranges::find(people, roleID, &Townsperson::roleId);
    return found == people.end() ? 0 : static_cast<uint16_t>(found - people.begin() + 1);
}

/// A challenger wins against anyone not far stronger than himself. A challenge from the ladder goes up to
/// the rank it names; a counter-attack from a report names no rank, and a win takes the opponent's rank
/// only when it lies above the player's own.
PvpFightResult challenge(Player& player, const PvpFight& request) {
    constexpr uint32_t coinPerFight = 3000, reputationPerFight = 30;
    auto& state = player.state<ArenaState>();
    const bool fromLadder = request.rank != PvpFight::unknownRank;
    const uint16_t rank = fromLadder ? request.rank : rankOf(request.roleID);
    if (rank == 0 || (fromLadder && rank >= state.rank) || ladderRow(rank).roleID != request.roleID)
        return {PvpFightResult::rankChanged};
    if (!spendTries(player, kBuyTimesType::pvp)) return {PvpFightResult::noTriesLeft};
    const Townsperson& opponent = townsperson(rank - 1u);
    const Townsperson self = asTownsperson(player);
    const bool win = opponent.fightPower <= self.fightPower + self.fightPower / 4;
    PvpFightResult reply{PvpFightResult::fought, 1};
    if (win) state.rank = reply.newRank = std::min(state.rank, rank);
    countForTasks(player, TaskCount::arenaFights);
    if (win) countForTasks(player, TaskCount::arenaWins);
    const uint8_t flags = ReportFlag::ranked | (win ? ReportFlag::attackerWon : 0);
    reply.fight = reportLadderFight(player, opponent, flags, state.rank);
    reply.coin = coinPerFight;
    reply.reputation = reputationPerFight;
    gain(player, Currency::coins, coinPerFight);
    gain(player, Currency::reputation, reputationPerFight);
    return reply;
}

/// The eight latest fights at the top, newest first. The third one's replay has been lost.
constexpr uint64_t firstTopReplay = 880001;
constexpr int topReplays = 8;

/// A fight between two neighbours of the ladder's first eight places, and the place that its winner
/// took. The four pairs fought each other twice, the newer fight giving back the place of the older, so
/// that the ladder shows each pair as its newest fight left it.
struct TopFight {
    const Townsperson& winner;
    const Townsperson& loser;
    uint16_t winnerRank;
};

TopFight topFight(int daysAgo) {
    constexpr int pairs = topReplays / 2;
    const auto higher = static_cast<uint16_t>(2 * (daysAgo % pairs) + 1);
    const Townsperson& holder = townsperson(higher - 1u);
    const Townsperson& next = townsperson(higher);
    if (daysAgo < pairs) return {holder, next, higher};
    return {next, holder, higher};
}

PvpGetFirstEightReplaysReply topFights(Player& player, const PvpGetFirstEightReplays&) {
    constexpr uint32_t secondsApart = 24 * 3600;
    PvpGetFirstEightReplaysReply reply;
    for (int index = 0; index < topReplays; ++index) {
        const TopFight fight = topFight(index);
        reply.replays.push_back({fight.winner.name, fight.loser.name, fight.winnerRank,
                                 static_cast<uint16_t>(fight.winnerRank + 1),
                                 firstTopReplay + static_cast<uint64_t>(index),
                                 player.now() - static_cast<uint32_t>(index) * secondsApart});
    }
    return reply;
}

PvpEightReplayResult topReplay(Player&, const PvpEightReplay& request) {
    const uint64_t index = request.replayID - firstTopReplay;
    constexpr uint64_t lost = 2;
    if (request.replayID < firstTopReplay || index >= topReplays || index == lost)
        return {PvpEightReplayResult::expired};
    const TopFight fight = topFight(static_cast<int>(index));
    return {1, makeFight(sideOf(teamOf(fight.winner)), sideOf(teamOf(fight.loser)), true,
                         static_cast<uint32_t>(index))};
}

}  // namespace

uint16_t arenaRank(Player& player) {
    return player.state<ArenaState>().rank;
}

void serveArena(Server& server) {
    server.answer(listOpponents);
    server.answer(challenge);
    server.answer(topFights);
    server.answer(topReplay);
    // A player asked for by name fights with the line-up that a comparison shows of him.
    server.answer([](Player& player, const PvpFreeFight& request) {
        return PvpFreeFightResult{1, makeFight(ownSide(player), sideOfRole(player, request.roleID), true)};
    });
    // A free fight that a journey pushes.
    static const FightSide partners = sideOf({1010, 2010, 1020, 4010, 3020, 2010});
    server.offerPush("sparring", [](Player& player) {
        player.push(PvpFreeFightResult{1, makeFight(ownSide(player), partners, true)});
    });
    // Someone beats the player on the ladder while he plays, and takes his place: the ladder shows him
    // there, and the player one place below.
    server.offerPush("attacked", [](Player& player) {
        auto& state = player.state<ArenaState>();
        const Townsperson& attacker = townsperson(state.rank - 1u);
        ++state.rank;
        reportLadderFight(player, attacker,
                          ReportFlag::ranked | ReportFlag::defended | ReportFlag::attackerWon, state.rank);
    });
    server.answer(
        [](Player&, const PvpGetFreeFightLevel&) { return PvpGetFreeFightLevelReply{freeFightLevel}; });
}

}  // namespace sandbox
