// The finals of the world king's battlefield: eight groups of trainers from other servers, the group
// winners' knockout, a final of three rounds and the bet on a quarter-finalist. The phases follow each
// other by the hour of the game's clock; a journey moves on to the next with the push "finals-next".
#include "Common/Lookup.h"
#include "Game/pvp/finals/data/AlienFinalsMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr size_t groupCount = 8;
constexpr size_t groupSize = 4;
/// The group that the player fights in, which he does not win.
constexpr uint8_t ownGroup = 3;
constexpr std::array<uint32_t, 3> stakes{5000, 20000, 50000};
constexpr uint32_t phaseSeconds = secondsPerHour;

struct Phase {
    FinalsStatus status;
    uint8_t round;
};
constexpr Phase phases[] = {
    {FinalsStatus::allocation, 0},    {FinalsStatus::groups, 1},     {FinalsStatus::groups, 0},
    {FinalsStatus::quarterFinals, 0}, {FinalsStatus::semiFinals, 0}, {FinalsStatus::final, 1},
    {FinalsStatus::final, 0},
};
constexpr size_t lastPhase = std::size(phases) - 1;

struct FinalsState {
    static constexpr auto name = "alienFinals";
    uint8_t phase = 0;
    uint32_t phaseEnd = 0;
    uint32_t guessRoleID = 0;
    uint8_t guessRank = 0;

    void fields(auto& io) { io(phase, phaseEnd, guessRoleID, guessRank); }
};

/// Seen from another server: the townsfolk in their order, each with the id that names his own server, which
/// the finals show less one.
Vey_RaceFighter finalist(size_t index) {
    const Townsperson& person = townsperson(index);
    const auto server = static_cast<uint32_t>(person.server + 1);
    return {.roleId = person.roleId % 1'000'000 + server * 1'000'000,
            .roleName = person.name,
            .fightPower = person.fightPower,
            .roleLevel = person.level,
            .isMale = person.isMale,
            .title = person.title,
            .head = person.head};
}

/// Group g (from 1) holds the players g-1, g+7, g+15 and g+23; its first player wins it.
std::vector<Vey_RaceFighter> groupOf(Player& player, uint8_t group) {
    std::vector<Vey_RaceFighter> fighters;
    for (size_t slot = 0; slot < groupSize; ++slot)
        fighters.push_back(finalist(group - 1u + slot * groupCount));
    if (group == ownGroup) {
        const Townsperson self = asTownsperson(player);
        fighters.back() = {self.roleId, self.name,  self.fightPower, self.level,
                           self.isMale, self.title, self.head};
    }
    return fighters;
}

/// The quarter-finalists, and then who went on from each knockout round; the stronger always does.
std::vector<Vey_RaceFighter> knockoutList(int type) {
    std::vector<Vey_RaceFighter> fighters;
    for (uint8_t group = 1; group <= groupCount; ++group) fighters.push_back(finalist(group - 1u));
    for (int round = 2; round < type; ++round) {
        std::vector<Vey_RaceFighter> winners;
        for (size_t pair = 0; pair + 1 < fighters.size(); pair += 2) winners.push_back(fighters[pair]);
        fighters = std::move(winners);
    }
    return fighters;
}

/// Whether a list has been decided by this phase.
bool hasList(const Phase& now, int type) {
    const int status = static_cast<int>(now.status);
    if (type == 1) return status >= 1;
    return status > type - 1 || (status == type - 1 && now.round == 0);
}

p_alien_finals_record fightOf(const Vey_RaceFighter& attacker, const Vey_RaceFighter& defender, bool won,
                              uint64_t replayID) {
    return {.atkName = attacker.roleName,
            .atkRoleID = attacker.roleId,
            .defName = defender.roleName,
            .defRoleID = defender.roleId,
            .isAtkWin = won,
            .replayUID = replayID};
}

/// Replay ids name their list and fight: key × 100 + the fight's place.
std::vector<p_alien_finals_round_record> recordsOf(Player& player, int key) {
    const int type = key / 10, match = key % 10;
    std::vector<p_alien_finals_round_record> rounds;
    const auto replay = [key](size_t index) { return static_cast<uint64_t>(key) * 100 + index; };
    if (type == 1) {
        const std::vector<Vey_RaceFighter> group = groupOf(player, static_cast<uint8_t>(match));
        rounds.push_back(
            {1,
             {fightOf(group[0], group[1], true, replay(0)), fightOf(group[3], group[2], false, replay(1))}});
        rounds.push_back({2, {fightOf(group[0], group[2], true, replay(2))}});
        return rounds;
    }
    const std::vector<Vey_RaceFighter> seats = knockoutList(type - 1);
    const size_t first = 2 * static_cast<size_t>(match - 1);
    if (first + 1 >= seats.size()) return rounds;
    const Vey_RaceFighter& a = seats[first];
    const Vey_RaceFighter& b = seats[first + 1];
    // The final is fought over three rounds, the matches before it in one.
    const size_t roundCount = type == 5 ? 3 : 1;
    for (size_t round = 0; round < roundCount; ++round) {
        const bool attackerWon = round != 1;
        rounds.push_back({static_cast<uint8_t>(round + 1), {fightOf(a, b, attackerWon, replay(round))}});
    }
    return rounds;
}

FinalsState& finals(Player& player) {
    FinalsState& state = player.state<FinalsState>();
    if (state.phaseEnd == 0) state.phaseEnd = player.now() + phaseSeconds;
    // The phases that have ended on the game's clock.
    while (state.phase < lastPhase && player.now() >= state.phaseEnd) {
        ++state.phase;
        state.phaseEnd += phaseSeconds;
    }
    return state;
}

Phase phaseOf(Player& player) {
    return phases[finals(player).phase];
}

AlienFinalsInfoReply infoOf(Player& player) {
    const FinalsState& state = finals(player);
    const Phase now = phases[state.phase];
    return {now.status, now.round, state.phase == lastPhase ? 0 : state.phaseEnd};
}

AlienFinalsGuessResult guess(Player& player, const AlienFinalsGuess& request) {
    FinalsState& state = finals(player);
    if (!hasList(phaseOf(player), 2) || static_cast<int>(phaseOf(player).status) > 2) return {2};
    if (state.guessRoleID != 0) return {3};
    const std::vector<Vey_RaceFighter> eight = knockoutList(2);
    if (!findBy(eight, &Vey_RaceFighter::roleId, request.roleID)) return {4};
    if (request.stakeLevel < 1 || request.stakeLevel > 3) return {5};
    if (!spend(player, Currency::coins, stakes[static_cast<size_t>(request.stakeLevel - 1)])) return {1};
    state.guessRoleID = request.roleID;
    state.guessRank = static_cast<uint8_t>(request.stakeLevel);
    return {0};
}

sc_fight replayOf(Player& player, uint64_t replayID) {
    const int key = static_cast<int>(replayID / 100);
    const size_t index = replayID % 100;
    std::vector<p_alien_finals_record> fights;
    for (const p_alien_finals_round_record& round : recordsOf(player, key))
        fights.insert(fights.end(), round.fights.begin(), round.fights.end());
    const p_alien_finals_record* fight = index < fights.size() ? &fights[index] : nullptr;
    if (!fight) return makeFight(sideOf({4010, 3020}), sideOf({2010, 2020}), true);
    // Each side is the team that his line-up comparison shows, the player's own among them.
    return makeFight(sideOfRole(player, fight->atkRoleID), sideOfRole(player, fight->defRoleID),
                     fight->isAtkWin, static_cast<uint32_t>(replayID));
}

}  // namespace

void serveAlienFinals(Server& server) {
    server.answer([](Player& player, const AlienFinalsInfo&) { return infoOf(player); });
    server.answer([](Player& player, const AlienFinalsSelfInfo&) {
        const FinalsState& state = finals(player);
        return AlienFinalsSelfInfoReply{static_cast<int32_t>(state.guessRoleID), state.guessRank, ownGroup};
    });
    server.answer([](Player& player, const AlienFinalsList& request) {
        AlienFinalsListReply reply{static_cast<uint8_t>(request.type), static_cast<uint8_t>(request.group)};
        if (!hasList(phaseOf(player), request.type)) return reply;
        if (request.type == 1 && request.group >= 1 && request.group <= static_cast<int>(groupCount)) {
            reply.fighters = groupOf(player, static_cast<uint8_t>(request.group));
        } else if (request.type >= 2 && request.type <= 5 && request.group == 0) {
            reply.fighters = knockoutList(request.type);
        }
        return reply;
    });
    server.answer([](Player& player, const AlienFinalsRecords& request) {
        AlienFinalsRecordsReply reply{static_cast<uint8_t>(request.type),
                                      static_cast<uint8_t>(request.group)};
        const int decidedBy = request.type == 1 ? 2 : request.type;
        if (hasList(phaseOf(player), decidedBy + 1) && request.group >= 1)
            reply.rounds = recordsOf(player, recordListKey(request.type, request.group));
        return reply;
    });
    server.answer([](Player& player, const AlienFinalsStakeList&) {
        finals(player);
        return AlienFinalsStakeListReply{{stakes.begin(), stakes.end()}};
    });
    server.answer(guess);
    server.answer([](Player& player, const AlienFinalsFightReplay& request) {
        return AlienFinalsFightReplayReply{replayOf(player, static_cast<uint64_t>(request.replayID))};
    });
    server.offerPush("finals-next", [](Player& player) {
        FinalsState& state = finals(player);
        if (state.phase < lastPhase) ++state.phase;
        state.phaseEnd = player.now() + phaseSeconds;
        player.push(infoOf(player));
    });
}

}  // namespace sandbox
