// The king race on the sandbox's clock. The journey moves it a step at a time with the push "race-next":
// sign-up, the eight groups of four (one of them the player's, once he has signed up), the quarter-finals,
// the semi-finals and the final. Every fight is a fixed outcome of its two players, so a run always tells
// the same story, and each of its rounds has a replay. At its end a player who took part finds his
// place's reward in his mail.
#include "sandbox/pvp/Race.h"

#include <cstdio>

#include "Common/Lookup.h"
#include "Game/player/data/FunctionType.h"
#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/pvp/tournament/BracketRules.h"
#include "Game/rewards/data/Vey_RankRewardData.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/social/Mail.h"

namespace sandbox {
namespace {

constexpr size_t playersPerGroup = 4;
/// The player's group, once he has signed up.
constexpr uint8_t ownGroup = 3;
constexpr uint16_t signUpLevel = 30;
constexpr uint32_t stepSeconds = 2 * secondsPerHour;
constexpr std::array<uint32_t, 3> coinChoices = {10000, 50000, 100000};
constexpr uint64_t firstReplay = 7'000'000'000;
constexpr float pushSeconds = 1;

struct RaceState {
    static constexpr auto name = "race";
    uint8_t step = race::signUpStep;
    uint32_t stepEnd = 0;
    bool isSign = false;
    bool autoSign = false;
    /// Whether a whole race has been run: the bracket and the champion stay until the next sign-up.
    bool finished = false;
    uint32_t guessRoleID = 0;
    uint32_t guessCoin = 0;
    /// The champion of the race before, until this one has its own.
    std::string kingName = townsperson(0).name;
    uint32_t kingID = townsperson(0).roleId;
    /// The number of the race, one more at each sign-up.
    uint16_t session = 12;
    /// The player watches the live fights.
    bool watching = false;
    /// Each time he starts watching, so that the fights pushed for an earlier look stop.
    uint32_t watchSerial = 0;
    /// The fights of the live step pushed so far: each is fought once, however often he looks in.
    size_t livePushed = 0;

    void start(Player& player) { stepEnd = player.now() + 2 * secondsPerDay + stepSeconds; }
    void fields(auto& io) {
        io(step, stepEnd, isSign, autoSign, finished, guessRoleID, guessCoin, kingName, kingID);
    }
};

struct Racer {
    uint32_t roleId = 0;
    std::string name;
    bool isMale = false;
    uint8_t title = 0;
    uint32_t head = 0;
    uint16_t level = 0;
    uint64_t fightPower = 0;
};

Racer racerOf(const Townsperson& person) {
    return {person.roleId, person.name,  person.isMale,    person.title,
            person.head,   person.level, person.fightPower};
}

/// The players of a group 1 to 8, the player at the head of his own.
std::vector<Racer> groupPlayers(Player& player, uint8_t group) {
    std::vector<Racer> players;
    for (size_t index = 0; index < playersPerGroup; ++index)
        players.push_back(racerOf(townsperson((group - 1u) * playersPerGroup + index)));
    if (group == ownGroup && player.state<RaceState>().isSign)
        players.front() = racerOf(asTownsperson(player));
    return players;
}

/// The player wins his group and loses his first fight of the finals; otherwise the sum of the two ids
/// decides.
bool firstWins(Player& player, const Racer& first, const Racer& second, bool finals) {
    const uint32_t own = asTownsperson(player).roleId;
    if (first.roleId == own || second.roleId == own) return (first.roleId == own) != finals;
    return (first.roleId + second.roleId) % 3 != 0;
}

/// A fight of two or three rounds; the second side attacks in the odd ones.
Vey_RaceRecord fightOf(const Racer& atk, const Racer& def, bool atkWins, uint8_t step, uint8_t group,
                       uint64_t replayBase) {
    const bool close = (atk.roleId + def.roleId) % 2 == 0;
    std::vector<uint8_t> results;
    if (atkWins)
        results = close ? std::vector<uint8_t>{1, 1, 1} : std::vector<uint8_t>{1, 0};
    else
        results = close ? std::vector<uint8_t>{1, 1, 0} : std::vector<uint8_t>{0, 1};
    Vey_RaceRecord record{.atkName = atk.name,
                          .defName = def.name,
                          .atkRoleId = atk.roleId,
                          .defRoleId = def.roleId,
                          .atkFightPower = atk.fightPower,
                          .defFightPower = def.fightPower,
                          .step = step,
                          .groupId = group,
                          .atkIsMale = atk.isMale,
                          .defIsMale = def.isMale,
                          .atkTitle = atk.title,
                          .defTitle = def.title,
                          .atkHead = atk.head,
                          .defHead = def.head,
                          .roundResults = results};
    for (size_t round = 0; round < results.size(); ++round) record.recordUIDs.push_back(replayBase + round);
    return record;
}

struct GroupResult {
    /// The final first, then the round before it: the order in which the record list reads.
    std::vector<Vey_RaceRecord> fights;
    Racer winner;
};

GroupResult playGroup(Player& player, uint8_t group) {
    std::vector<Racer> standing = groupPlayers(player, group);
    std::vector<std::vector<Vey_RaceRecord>> rounds;
    for (uint8_t step = 2; standing.size() > 1; --step) {
        std::vector<Racer> next;
        std::vector<Vey_RaceRecord> fights;
        for (size_t index = 0; index + 1 < standing.size(); index += 2) {
            const bool wins = firstWins(player, standing[index], standing[index + 1], false);
            const uint64_t base = firstReplay + group * 1000u + step * 100u + index * 10u;
            fights.push_back(fightOf(standing[index], standing[index + 1], wins, step, group, base));
            next.push_back(wins ? standing[index] : standing[index + 1]);
        }
        rounds.push_back(std::move(fights));
        standing = std::move(next);
    }
    GroupResult result{.winner = standing.front()};
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round)
        result.fights.insert(result.fights.end(), round->begin(), round->end());
    return result;
}

bool groupPlayed(uint8_t step, uint8_t group) {
    return race::getGroupRaceStatus(step, group) == race::GroupStatus::finished;
}

Vey_RacePos placeOf(const Racer& racer, uint8_t pos) {
    return {racer.roleId, racer.name, racer.isMale, racer.title, racer.head, pos};
}

/// Every place decided by the step, and the fight of each place from 9 on.
struct Bracket {
    std::map<int, Racer> places;
    std::map<int, Vey_RaceRecord> fights;
};

/// The step from which the places that a finals round decides are known.
uint8_t knownFrom(int pos) {
    if (pos <= 8) return race::finalsStep;
    if (pos <= 12) return 20;
    return pos <= 14 ? 22 : race::lastStep + 1;
}

Bracket bracketAt(Player& player) {
    const RaceState& state = player.state<RaceState>();
    const int step = state.finished && state.step == 0 ? race::lastStep + 1 : state.step;
    Bracket bracket;
    if (step < race::finalsStep) return bracket;
    for (uint8_t group = 1; group <= race::groupCount; ++group)
        bracket.places[group] = playGroup(player, group).winner;
    for (const tournament::BracketMatch& match : tournament::raceMatches) {
        if (step < knownFrom(match.winner)) break;
        const Racer& first = bracket.places.at(match.first);
        const Racer& second = bracket.places.at(match.second);
        const bool wins = firstWins(player, first, second, true);
        const uint64_t base = firstReplay + 9000u + static_cast<uint64_t>(match.winner) * 10u;
        Vey_RaceRecord fight = fightOf(first, second, wins, 0, 0, base);
        bracket.fights[match.winner] = fight;
        bracket.places[match.winner] = wins ? first : second;
    }
    return bracket;
}

std::vector<Vey_RacePos> raceList(Player& player) {
    std::vector<Vey_RacePos> list;
    for (const auto& [pos, racer] : bracketAt(player).places)
        list.push_back(placeOf(racer, static_cast<uint8_t>(pos)));
    return list;
}

RaceInfoReply infoOf(Player& player) {
    const RaceState& state = player.state<RaceState>();
    RaceInfoReply reply{.step = state.step,
                        .timeStap = state.stepEnd,
                        .sessionId = state.session,
                        .isSign = state.isSign,
                        .raceList = raceList(player),
                        .kingName = state.kingName,
                        .kingID = state.kingID,
                        .groupId = state.isSign && state.step >= 2 ? ownGroup : uint8_t{0},
                        .autoSign = state.autoSign};
    if (const Vey_RacePos* champion = findBy(reply.raceList, &Vey_RacePos::pos, uint8_t{race::championPos})) {
        reply.kingName = champion->roleName;
        reply.kingID = champion->roleId;
    }
    return reply;
}

/// The fights that the live step plays: a group's, or a finals round's.
std::vector<Vey_RaceRecord> liveFights(Player& player) {
    const uint8_t step = player.state<RaceState>().step;
    if (!race::getIsLiving(step)) return {};
    if (step < race::finalsStep) {
        // Played from the first round on, which the record list reads last.
        std::vector<Vey_RaceRecord> fights = playGroup(player, static_cast<uint8_t>((step - 1) / 2)).fights;
        std::ranges::stable_sort(fights, std::greater{}, &Vey_RaceRecord::step);
        return fights;
    }
    // The round's fights are those decided at the next step, which the bracket of this one lacks.
    RaceState& state = player.state<RaceState>();
    ++state.step;
    std::vector<Vey_RaceRecord> fights;
    for (auto& [pos, fight] : bracketAt(player).fights) {
        if (knownFrom(pos) == state.step || (state.step > race::lastStep && pos == race::championPos))
            fights.push_back(fight);
    }
    --state.step;
    return fights;
}

/// Every fight of the race so far, for its replays: those being played live too, whose rows offer theirs.
std::vector<Vey_RaceRecord> allFights(Player& player) {
    const RaceState& state = player.state<RaceState>();
    std::vector<Vey_RaceRecord> fights;
    for (uint8_t group = 1; group <= race::groupCount; ++group) {
        if (!groupPlayed(state.step, group) && !state.finished) continue;
        for (Vey_RaceRecord& fight : playGroup(player, group).fights) fights.push_back(std::move(fight));
    }
    for (auto& [pos, fight] : bracketAt(player).fights) fights.push_back(fight);
    for (Vey_RaceRecord& fight : liveFights(player)) fights.push_back(std::move(fight));
    return fights;
}

/// The live step's fights not yet fought, one at a time, while the player watches.
void pushLive(Player& player, std::vector<Vey_RaceRecord> fights, uint32_t serial) {
    RaceState& state = player.state<RaceState>();
    if (!state.watching || serial != state.watchSerial || state.livePushed >= fights.size()) return;
    player.push(RaceNewFight{fights[state.livePushed++]});
    player.after(pushSeconds,
                 [fights = std::move(fights), serial](Player& later) { pushLive(later, fights, serial); });
}

/// Of "email_content.xml": the race's reward, with its page's title and the band of places.
constexpr uint16_t rewardMail = 1005;

/// The place that the player's last fight leaves him, shared with everyone out in the same round: 1, 2, 3,
/// 5, 9 or 17.
int finalPlace(Player& player) {
    const uint32_t own = asTownsperson(player).roleId;
    const Bracket bracket = bracketAt(player);
    const auto reached = [&](int first, int last) {
        return std::ranges::any_of(bracket.places, [&](const auto& place) {
            return place.first >= first && place.first <= last && place.second.roleId == own;
        });
    };
    if (reached(race::championPos, race::championPos)) return 1;
    if (reached(13, 14)) return 2;
    if (reached(9, 12)) return 3;
    if (reached(1, 8)) return 5;
    // A group's final is its last round, step 1.
    const std::vector<Vey_RaceRecord> fights = playGroup(player, ownGroup).fights;
    const bool inFinal = std::ranges::any_of(fights, [&](const Vey_RaceRecord& fight) {
        return fight.step == 1 && (fight.atkRoleId == own || fight.defRoleId == own);
    });
    return inFinal ? 9 : 17;
}

/// Whether a band's text ("第1名", "第4-10名") takes in the place; one without a number ("参与奖") takes in
/// every place that no band before it did.
bool bandTakesIn(const std::string& band, int place) {
    int first = 0, last = 0;
    if (std::sscanf(band.c_str(), "第%d-%d名", &first, &last) == 2) return place >= first && place <= last;
    if (std::sscanf(band.c_str(), "第%d名", &first) == 1) return place == first;
    return true;
}

/// The page of the reward table that a trainer's level plays in: the newcomers', the elite's or the masters'.
int rewardPage(uint16_t level) {
    return level < 50 ? 0 : level < 70 ? 1 : 2;
}

/// At the race's end the player who took part finds his place's reward in his mail, as the reward window
/// lists it.
void payPlace(Player& player) {
    const std::optional<Vey_RankRewardData> table =
        Vey_RankRewardData::readRewardByType(FunctionType::kingRace);
    if (!table) return;
    const int page = rewardPage(trainer(player).level);
    const int place = finalPlace(player);
    for (const RankReward& band : table->rewardsOnPage(page)) {
        if (!bandTakesIn(band.rank, place)) continue;
        sMailReward reward;
        for (const PropInfo& item : band.items) {
            const auto id = static_cast<uint16_t>(item.templateId);
            const bool monster = !itemTables().findTemplete(id) && gerTables().templates.contains(id);
            (monster ? reward.monsters : reward.items)[id] += item.count;
        }
        mailReward(player, rewardMail,
                   {ParamString{table->markTitles[static_cast<size_t>(page)]}, ParamString{band.rank}},
                   std::move(reward));
        return;
    }
}

void nextStep(Player& player) {
    RaceState& state = player.state<RaceState>();
    const std::vector<Vey_RacePos> before = raceList(player);
    if (state.step == race::lastStep) {
        state.step = 0;
        state.finished = true;
        if (state.isSign) payPlace(player);
    } else if (state.step == 0) {
        if (const Vey_RacePos* champion = findBy(before, &Vey_RacePos::pos, uint8_t{race::championPos}))
            std::tie(state.kingName, state.kingID) = std::pair(champion->roleName, champion->roleId);
        state = RaceState{.autoSign = state.autoSign,
                          .kingName = state.kingName,
                          .kingID = state.kingID,
                          .session = static_cast<uint16_t>(state.session + 1),
                          .watching = state.watching,
                          .watchSerial = state.watchSerial};
        state.isSign = state.autoSign;
    } else {
        ++state.step;
    }
    state.stepEnd = player.now() + stepSeconds;
    state.livePushed = 0;
    player.push(RaceNewStatus{state.step, state.stepEnd});
    for (const Vey_RacePos& place : raceList(player)) {
        if (!findBy(before, &Vey_RacePos::pos, place.pos)) player.push(RaceNewPos{place});
    }
    // One who still watches sees the next fights as they are fought.
    if (state.watching) pushLive(player, liveFights(player), ++state.watchSerial);
}

RaceGuessReply guess(Player& player, const RaceGuess& request) {
    RaceState& state = player.state<RaceState>();
    if (state.step < race::finalsStep || race::getIsLiving(state.step)) return {2};
    if (state.guessRoleID != 0) return {3};
    const std::vector<Vey_RacePos> places = raceList(player);
    const bool finalist = std::ranges::any_of(
        places, [&](const Vey_RacePos& place) { return place.pos <= 8 && place.roleId == request.roleID; });
    if (!finalist) return {4};
    if (std::ranges::find(coinChoices, request.coin) == coinChoices.end()) return {5};
    if (!spend(player, Currency::coins, request.coin)) return {1};
    state.guessRoleID = request.roleID;
    state.guessCoin = request.coin;
    return {0};
}

}  // namespace

std::string raceKingName(Player& player) {
    return infoOf(player).kingName;
}

void serveRace(Server& server) {
    server.answer([](Player&, const RaceIsOpen&) { return RaceIsOpenReply{true}; });
    server.answer([](Player& player, const RaceInfo&) { return infoOf(player); });
    server.answer([](Player& player, const RaceSign&) {
        RaceState& state = player.state<RaceState>();
        if (state.step != race::signUpStep) return RaceSignReply{1};
        if (trainer(player).level < signUpLevel) return RaceSignReply{2};
        if (state.isSign) return RaceSignReply{3};
        state.isSign = true;
        return RaceSignReply{0};
    });
    server.answer([](Player& player, const RaceAutoSign&) {
        player.state<RaceState>().autoSign = true;
        return RaceAutoSignReply{0};
    });
    server.answer([](Player& player, const RaceAutoUnsign&) {
        player.state<RaceState>().autoSign = false;
        return RaceAutoUnsignReply{0};
    });
    server.answer([](Player& player, const RaceFightList& request) {
        RaceFightListReply reply{request.value};
        if (!race::isGroup(request.value)) return reply;
        for (const Racer& racer : groupPlayers(player, request.value))
            reply.fighters.push_back({racer.roleId, racer.name, racer.fightPower, racer.level, racer.isMale,
                                      racer.title, racer.head});
        return reply;
    });
    server.answer([](Player& player, const RaceHistory& request) {
        RaceHistoryReply reply{.group = request.group};
        const RaceState& state = player.state<RaceState>();
        if (!race::isGroup(request.group) || !(groupPlayed(state.step, request.group) || state.finished))
            return reply;
        const std::vector<Vey_RaceRecord> fights = playGroup(player, request.group).fights;
        const size_t first = std::min<size_t>(request.firstIndex, fights.size());
        const size_t end = std::min<size_t>(first + request.count, fights.size());
        if (first > 0) reply.lastStep = fights[first - 1].step;
        reply.records.assign(fights.begin() + static_cast<std::ptrdiff_t>(first),
                             fights.begin() + static_cast<std::ptrdiff_t>(end));
        return reply;
    });
    server.answer([](Player& player, const RaceReplay& request) {
        for (const Vey_RaceRecord& fight : allFights(player)) {
            const auto round = std::ranges::find(fight.recordUIDs, request.value);
            if (round == fight.recordUIDs.end()) continue;
            const size_t index = static_cast<size_t>(round - fight.recordUIDs.begin());
            const bool attackerWon = fight.roundWon(index);
            // The two take turns to attack, the record's attacker first.
            const bool swapped = index % 2 == 1;
            const uint32_t attacker = swapped ? fight.defRoleId : fight.atkRoleId;
            const uint32_t defender = swapped ? fight.atkRoleId : fight.defRoleId;
            return RaceReplayReply{0, makeFight(sideOfRole(player, attacker), sideOfRole(player, defender),
                                                attackerWon, static_cast<uint32_t>(request.value))};
        }
        return RaceReplayReply{RaceReplayReply::expired};
    });
    server.answer([](Player& player, const RacePosHistory& request) {
        const Bracket bracket = bracketAt(player);
        const auto fight = bracket.fights.find(request.value);
        return RacePosHistoryReply{request.value,
                                   fight == bracket.fights.end() ? Vey_RaceRecord{} : fight->second};
    });
    server.answer([](Player& player, const RaceSelfRecord&) {
        const uint32_t own = asTownsperson(player).roleId;
        RaceSelfRecordReply reply;
        for (const Vey_RaceRecord& fight : allFights(player)) {
            if (fight.atkRoleId == own || fight.defRoleId == own) reply.records.push_back(fight);
        }
        return reply;
    });
    server.answer([](Player& player, const RaceGuessInfo&) {
        const RaceState& state = player.state<RaceState>();
        return RaceGuessInfoReply{
            state.guessCoin, state.guessRoleID, {coinChoices.begin(), coinChoices.end()}};
    });
    server.answer(guess);
    server.answer([](Player& player, const RaceEnter&) {
        RaceState& state = player.state<RaceState>();
        state.watching = true;
        pushLive(player, liveFights(player), ++state.watchSerial);
    });
    server.answer([](Player& player, const RaceLeave&) { player.state<RaceState>().watching = false; });
    server.offerPush("race-next", nextStep);
}

}  // namespace sandbox
