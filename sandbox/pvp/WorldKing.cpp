// The world king's battlefield: the townsfolk, spread over three servers and four groups, fight on it with
// the player. Fights wear strength down, beaten players are protected a while, streaks earn titles, and the
// stage moves on when a journey asks.
#include "sandbox/pvp/WorldKing.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/pvp/TeamDetails.h"

namespace sandbox {
namespace {

constexpr uint8_t fightsPerPeriod = 5;
// Limits what can be bought; recovery by itself stops at fightsPerPeriod.
constexpr uint8_t mostStoredFights = 20;
constexpr int8_t pricePerFight = 10;
constexpr int16_t resetPrice = 20;
constexpr uint32_t resetCooldown = 300;
constexpr uint32_t recoverySeconds = 600;
constexpr uint32_t protectionSeconds = 90;
constexpr uint32_t stageSeconds = 2 * 3600;
constexpr int16_t groupCount = 4;
constexpr int8_t playerGroup = 2;
constexpr uint16_t coinEntry = 20007;
constexpr uint32_t opponentsShown = 5;
// The amounts that a guess may stake, sent to the client as they stand. The list repeats its three
// values, which does not matter to the check in answerGuess, since that asks just whether an
// amount is present.
constexpr std::array<uint32_t, 6> stakes{1000, 5000, 10000, 1000, 5000, 10000};

int16_t serverOf(Player& player) {
    return asTownsperson(player).server;
}

/// One of the townsfolk on the battlefield.
struct Rival {
    int8_t hp = 100;
    // A time on the player's clock, not a span; zero or any past time means that he can be
    // attacked.
    uint32_t protectedUntil = 0;
    int16_t streak = 0;
    int16_t best = 0;
    int16_t kills = 0;
    void fields(auto& io) { io(hp, protectedUntil, streak, best, kills); }
};

/// The player's place on the battlefield: each of his kills takes him a place up.
uint32_t rankAfter(int kills) {
    // Six kills give place 18, and from 23 kills on the place stays 1.
    return static_cast<uint32_t>(std::max(1, 24 - kills));
}

// All that the battlefield keeps for one player, the rivals included, so each player has a
// battlefield of his own. Fields that hold a time are compared with the player's clock, and zero
// in them means that nothing is pending.
struct WorldKingState {
    static constexpr auto name = "worldKing";
    int8_t stage = WorldKingStage::started;
    bool signedUp = false;
    uint8_t leftTimes = fightsPerPeriod;
    // When the next fight comes back. Zero while no recovery runs, which startRecovery relies on
    // to keep to one timer at a time.
    uint32_t restoreAt = 0;
    uint32_t protectedUntil = 0;
    uint32_t resetAt = 0;
    /// One short of the first title, so that the next win reaches it.
    int16_t streak = 2;
    int16_t best = 2;
    int16_t kills = 6;
    // Also tells whether a guess was made: zero is not among the stakes, so any accepted guess
    // leaves it nonzero.
    uint32_t guessCoin = 0;
    uint8_t guessSide = 0;
    // Shared by both record lists. The five records made in start take 7001 to 7005, so the first
    // fight gets 7006.
    uint32_t nextReplay = 7001;
    /// When the present stage ends: a time, not a span from each look.
    uint32_t stageEndsAt = 0;
    // Indexed as the townsfolk are, one entry for each person, filled in start and not resized
    // afterwards.
    std::vector<Rival> rivals;
    // Newest first, as is the battlefield list: fights insert at the front, and the record pages
    // count from there.
    std::vector<Vey_WorldKingRecordData> own;
    std::vector<Vey_WorldKingRecord2Data> battlefield;
    /// The places once a fight has moved them: the player's, and each townsperson's by his index. Before
    /// that the player stands where his kills put him, and the townsfolk in their order around him.
    uint32_t place = 0;
    // Either empty or as long as the town. Together with place it must give each place to one
    // holder, which takePlace keeps by swapping two of them.
    std::vector<uint32_t> places;

    void start(Player& player) {
        for (size_t index = 0; index < townsfolk().size(); ++index) {
            // Varied by index without dice, so each start gives the same field. Index 20 has 140 %
            // 95 = 45 taken off and stands at 55 strength, with streak 6, best 6 and 20 kills.
            // Strength stays between 6 and 100, and the best is at least the streak.
            rivals.push_back({.hp = static_cast<int8_t>(100 - index * 7 % 95),
                              .streak = static_cast<int16_t>(index % 7),
                              .best = static_cast<int16_t>(index % 7 + index % 5),
                              .kills = static_cast<int16_t>(30 - index / 2)});
        }
        // The second opponent holds a titled streak, which a win ends.
        rivals[opponentIndex(1)].streak = 5;
        // His latest win took him to the place that he holds; the defence that he lost before left him one
        // place lower.
        const uint32_t now = player.now();
        own.push_back({.atkOrDef = 1,
                       .isWin = 1,
                       .enemyName = townsperson(14).name,
                       .newRank = static_cast<int16_t>(rankAfter(kills)),
                       .replayUID = nextReplay++,
                       .timestamp = now - 3600});
        own.push_back({.atkOrDef = 0,
                       .isWin = 0,
                       .enemyName = townsperson(3).name,
                       .newRank = static_cast<int16_t>(rankAfter(kills - 1)),
                       .replayUID = nextReplay++,
                       .timestamp = now - 30 * 3600});
        battlefield.push_back(streakRecord(0, 3, 10, 5000, now - 600));
        battlefield.push_back(streakRecord(1, 7, 0, 0, now - 1800));
        battlefield.push_back(streakRecord(2, 5, 12, 8000, now - 2 * 86400));
    }

    /// The player's opponents are those ranked around him.
    static size_t opponentIndex(size_t place) { return (place * 3 + 10) % townsfolk().size(); }

    // The attacker wins in each of these records. A streak above zero makes type 0 and its absence
    // type 1, and each call uses up a replay id.
    Vey_WorldKingRecord2Data streakRecord(size_t attacker, size_t defender, int16_t streak, uint32_t coins,
                                          uint32_t time) {
        Vey_WorldKingRecord2Data record{.type = static_cast<int8_t>(streak > 0 ? 0 : 1),
                                        .winIsAtk = 1,
                                        .atkName = townsperson(attacker).name,
                                        .defName = townsperson(defender).name,
                                        .muiltKillCount = streak,
                                        .killCount = streak,
                                        .replayUID = nextReplay++,
                                        .timestamp = time};
        record.coins.push_back({coinEntry, coins});
        return record;
    }

    // Names each data member of the state; a new member has to be added here as well to be carried
    // along with the others.
    void fields(auto& io) {
        io(stage, signedUp, leftTimes, restoreAt, protectedUntil, resetAt, streak, best, kills, guessCoin);
        io(guessSide, nextReplay, rivals, own, battlefield, stageEndsAt, place, places);
    }
};

WorldKingState& stateOf(Player& player) {
    return player.state<WorldKingState>();
}

// Once a place is set, further kills no longer move the player; from then on takePlace alone
// changes his rank.
uint32_t ownRank(const WorldKingState& state) {
    return state.place != 0 ? state.place : rankAfter(state.kills);
}

/// The townsfolk hold the places by their order, leaving the player's to him, until a fight moves them.
uint32_t rankOfRival(const WorldKingState& state, size_t index) {
    // With the player at 18, index 16 holds place 17 while index 17 would fall on 18 and moves to
    // 19. Before the first swap a change in the player's kills therefore shifts the townsfolk
    // around him too.
    if (index < state.places.size()) return state.places[index];
    const auto place = static_cast<uint32_t>(index + 1);
    return place < ownRank(state) ? place : place + 1;
}

/// The townsperson at a place other than the player's.
size_t rivalAt(const WorldKingState& state, uint32_t place) {
    // The scan ends at the last index without testing it, so a place that nobody holds, the
    // player's included, yields the last townsperson. Callers have to sort out the player's own
    // place first.
    size_t index = 0;
    while (index + 1 < townsfolk().size() && rankOfRival(state, index) != place) ++index;
    return index;
}

/// A win over one placed above takes his place, and he the winner's.
void takePlace(WorldKingState& state, size_t beaten) {
    // Both ranks are read before anything is written, since each is worked out from the state that
    // the swap changes.
    const uint32_t theirs = rankOfRival(state, beaten), mine = ownRank(state);
    // A win over someone placed lower swaps nothing. While no places are fixed, the extra kill
    // still lifts the player by one.
    if (theirs >= mine) return;
    if (state.places.empty()) {
        // The whole order is written down before the swap, because rankOfRival stops using its
        // formula for each index that the list covers. If the player at 18 beats index 10, who
        // holds 11, that entry becomes 18 and the player's place 11.
        for (size_t index = 0; index < townsfolk().size(); ++index)
            state.places.push_back(rankOfRival(state, index));
    }
    state.places[beaten] = mine;
    state.place = theirs;
}

Vey_WorldKingFighter fighterOf(WorldKingState& state, size_t index) {
    const Townsperson& person = townsperson(index);
    // The remainder keeps the lookup inside the list for indexes past the end of the town, which
    // the first five of other groups may ask for.
    const Rival& rival = state.rivals[index % state.rivals.size()];
    Vey_WorldKingFighter fighter;
    // Assigns the shared base part as a whole; the three fields below belong to the fighter alone
    // and are set one by one.
    static_cast<WorldKingPlayer&>(fighter) = {person.roleId, person.fightPower,
                                              person.isMale, static_cast<int8_t>(person.title),
                                              person.head,   static_cast<int16_t>(person.level),
                                              person.name,   rankOfRival(state, index),
                                              person.server};
    fighter.hpPercent = rival.hp;
    fighter.canBeAtkTime = rival.protectedUntil;
    fighter.killContinuousNum = rival.streak;
    return fighter;
}

Vey_WorldKingFighter ownFighter(Player& player) {
    WorldKingState& state = stateOf(player);
    const Townsperson self = asTownsperson(player);
    Vey_WorldKingFighter fighter;
    static_cast<WorldKingPlayer&>(fighter) = {self.roleId,     self.fightPower,
                                              self.isMale,     static_cast<int8_t>(self.title),
                                              self.head,       static_cast<int16_t>(self.level),
                                              self.name,       ownRank(state),
                                              serverOf(player)};
    // The player's strength is not worn down: the state holds no strength for him, just for the
    // rivals.
    fighter.hpPercent = 100;
    fighter.canBeAtkTime = state.protectedUntil;
    fighter.killContinuousNum = state.streak;
    return fighter;
}

WorldKingFighters opponentsOf(Player& player) {
    WorldKingState& state = stateOf(player);
    WorldKingFighters fighters;
    // The indexes are 10, 13, 16, 19 and 22, wrapped round the town's size. They do not depend on
    // rank, so the same five return with their present strength and protection.
    for (uint32_t place = 0; place < opponentsShown; ++place)
        fighters.push_back(fighterOf(state, state.opponentIndex(place)));
    // The player stands third among six, after two opponents. The insertion needs at least two
    // fighters in the list already.
    fighters.insert(fighters.begin() + 2, ownFighter(player));
    return fighters;
}

/// Fixed the first time that someone asks for it, and again after a stage has ended or changed.
uint32_t stageEnd(Player& player) {
    WorldKingState& state = stateOf(player);
    // Asking can change the state. Asked at 1000 it fixes 8200 and repeats that until the clock
    // reaches 8200, when a new span starts; the stage itself does not move on here.
    if (state.stageEndsAt <= player.now())
        state.stageEndsAt = static_cast<uint32_t>(player.now() + stageSeconds);
    return state.stageEndsAt;
}

// Sent once the player has signed up, which is why the sign flag is fixed at 1.
WorldKingInfoReply infoOf(Player& player) {
    WorldKingState& state = stateOf(player);
    return {.isOpen = state.stage,
            .endTimestamp = stageEnd(player),
            .groupID = playerGroup,
            .signFlag = 1,
            .leftTimes = state.leftTimes,
            .fighters = opponentsOf(player),
            .resetTimestamp = state.resetAt,
            .resetNeedGold = resetPrice,
            .totalTimes = fightsPerPeriod,
            .price = pricePerFight,
            .groupNum = groupCount};
}

/// The gold of the title that a streak has just reached, and of the title of a streak that a win ended.
uint32_t streakCoins(int16_t streak, int16_t ended) {
    // Read once, at the first call, and kept for the life of the program.
    static const std::vector<Vey_WorldKingTitle> titles =
        readTable("xml/worldekill.xml").rows<Vey_WorldKingTitle>("Titles|Title");
    // Takes the last matching row, not the largest number, so the table has to list its titles in
    // rising order. Rows with a negative number are passed over, and a length below every title
    // gives null.
    const auto held = [](int16_t length) -> const Vey_WorldKingTitle* {
        const Vey_WorldKingTitle* title = nullptr;
        for (const Vey_WorldKingTitle& each : titles)
            if (each.number >= 0 && each.number <= length) title = &each;
        return title;
    };
    const Vey_WorldKingTitle* reached = held(streak);
    const Vey_WorldKingTitle* broken = held(ended);
    // Reaching pays on the exact number alone, while ending pays for whatever title was held. With
    // titles at 3 and 6, a streak of 3 pays its kill reward and one of 4 pays nothing, yet ending
    // a streak of 4 still pays the stop reward of the title at 3.
    return static_cast<uint32_t>((reached && reached->number == streak ? reached->killReward : 0) +
                                 (broken ? broken->stopReward : 0));
}

/// A fight comes back after a while, until the period's number is there again.
void startRecovery(Player& player) {
    WorldKingState& state = stateOf(player);
    // A time still ahead means that a timer is already running; a second one would give fights
    // back twice as fast.
    if (state.leftTimes >= fightsPerPeriod || state.restoreAt > player.now()) return;
    state.restoreAt = player.now() + recoverySeconds;
    // The state is fetched again from the player handed to the callback, so no reference is held
    // over the ten minutes.
    player.after(recoverySeconds, [](Player& later) {
        WorldKingState& again = stateOf(later);
        // Cleared before the next call, so that a player who is full again is told zero and not a
        // time gone by.
        again.restoreAt = 0;
        // Tested again because fights may have been bought meanwhile; at five or more the timer
        // adds nothing and the chain ends. From 3 left, one comes back after 600 seconds and the
        // other after 1200.
        if (again.leftTimes < fightsPerPeriod) ++again.leftTimes;
        startRecovery(later);
        later.push(WorldKingTimesUpdate{again.leftTimes, again.restoreAt});
    });
}

// An id that no townsperson has gives an empty team.
std::vector<Vey_GerView> teamOf(uint32_t roleID) {
    const Townsperson* person = findTownsperson(roleID);
    return person ? person->team : std::vector<Vey_GerView>{};
}

const Townsperson* townspersonNamed(const std::string& name) {
    const std::span<const Townsperson> people = townsfolk();
    // Records keep names and not ids, so the first person of that name is taken; null when there
    // is none.
    const auto found = std::ranges::find(people, name, &Townsperson::name);
    return found == people.end() ? nullptr : &*found;
}

/// The team of one whom a record names: the player or one of the town.
FightSide sideNamed(Player& player, const std::string& name) {
    // The player's name is tried first, so he wins over a townsperson who shares it.
    if (name == trainer(player).name) return ownSide(player);
    const Townsperson* person = townspersonNamed(name);
    return sideOf(person ? person->team : std::vector<Vey_GerView>{});
}

/// A replay is the fight of its record, between the two whom it names and with the outcome that it tells:
/// the attacker first for the player's own, the winner first on the battlefield, as the client names them.
/// The player's attack is fought again as it was.
sc_fight replayOf(Player& player, uint64_t replayUID) {
    const WorldKingState& state = stateOf(player);
    // The player's own records are searched first. A won attack stands in both lists under one
    // replay id, and here the enemy's role id is at hand to serve as the seed.
    if (const auto* own = findBy(state.own, &Vey_WorldKingRecordData::replayUID, replayUID)) {
        const Townsperson* enemy = townspersonNamed(own->enemyName);
        const FightSide theirs = sideOf(enemy ? enemy->team : std::vector<Vey_GerView>{});
        // The same seed that fight passes, the opponent's role id; with another one the replay
        // could run differently.
        const uint32_t seed = enemy ? enemy->roleId : static_cast<uint32_t>(replayUID);
        if (own->atkOrDef != 0) return makeFight(ownSide(player), theirs, own->isWin != 0, seed);
        // The outcome passed to makeFight is that of the first side, here the enemy, so the
        // player's result is turned round.
        return makeFight(theirs, ownSide(player), own->isWin == 0, seed);
    }
    if (const auto* fight = findBy(state.battlefield, &Vey_WorldKingRecord2Data::replayUID, replayUID)) {
        const bool atkWon = fight->winIsAtk != 0;
        return makeFight(sideNamed(player, atkWon ? fight->atkName : fight->defName),
                         sideNamed(player, atkWon ? fight->defName : fight->atkName), true,
                         static_cast<uint32_t>(replayUID));
    }
    // An id that no record has still gets a fight: the remainder picks the opponent, and the
    // player wins on odd ids.
    const Townsperson& other = townsperson(static_cast<size_t>(replayUID % townsfolk().size()));
    return makeFight(ownSide(player), sideOf(teamOf(other.roleId)), replayUID % 2 == 1,
                     static_cast<uint32_t>(replayUID));
}

// Every refusal returns before anything changes, so a refused attack costs no fight. After them
// the fight is used up, the outcome settled, and both lists of records and the reply are written
// from the new state.
WorldKingFightResult fight(Player& player, const WorldKingFight& request) {
    WorldKingState& state = stateOf(player);
    if (!state.signedUp) return {.result = 9};
    if (state.stage == WorldKingStage::closed) return {.result = 8};
    if (state.leftTimes == 0) return {.result = 5};
    size_t index = 0;
    while (index < townsfolk().size() && townsperson(index).roleId != request.roleID) ++index;
    if (index == townsfolk().size()) return {.result = 12};
    Rival& rival = state.rivals[index];
    if (rival.protectedUntil > player.now()) return {.result = 3};
    if (state.protectedUntil > player.now()) return {.result = 4};

    // Taken off before recovery starts, because startRecovery does nothing while the count is
    // still five.
    --state.leftTimes;
    startRecovery(player);
    player.push(WorldKingTimesUpdate{state.leftTimes, state.restoreAt});
    // The strongest of the battlefield, its first, holds every fight.
    const bool win = index != 0;
    WorldKingFightResult reply{.result = WorldKingFightResult::fought, .fightCount = 1};
    reply.fight = makeFight(ownSide(player), sideOf(teamOf(request.roleID)), win, request.roleID);
    const uint32_t oldRank = ownRank(state);
    // Kept before the win sets it to zero; the reward and the reply both need the old length.
    const int16_t ended = rival.streak;
    if (win) {
        // Has to come before the kill is counted: until places are fixed the player's rank follows
        // from his kills, and the swap must use the rank he fought from.
        takePlace(state, index);
        ++state.kills;
        // The streak goes up inside the comparison, so the best already includes this win, and
        // streakCoins below sees the new length.
        state.best = std::max(state.best, ++state.streak);
        rival.streak = 0;
        // Strength falls by 45 a win and stops at 5: from 55 to 10, then to 5.
        rival.hp = static_cast<int8_t>(std::max(5, rival.hp - 45));
        rival.protectedUntil = player.now() + protectionSeconds;
        // What the result window shows is credited: the badges of a win, and the gold of the title that
        // the streak reached and of the one that it ended.
        constexpr uint32_t badgesPerWin = 2000;
        const uint32_t coins = streakCoins(state.streak, ended);
        gain(player, Currency::reputation, badgesPerWin);
        if (coins > 0) gain(player, Currency::coins, coins);
        reply.reputation = badgesPerWin;
        // Takes the replay id without moving it on; the player's own record below uses the same id
        // and then advances it. Swapping the two would give them different ids.
        state.battlefield.insert(state.battlefield.begin(), {.type = 0,
                                                             .winIsAtk = 1,
                                                             .atkName = trainer(player).name,
                                                             .defName = townsperson(index).name,
                                                             .muiltKillCount = state.streak,
                                                             .killCount = state.kills,
                                                             .replayUID = state.nextReplay,
                                                             .timestamp = player.now(),
                                                             .coins = {{coinEntry, coins}}});
    } else {
        // A loss costs the streak and the fight but no place or kills, and it leaves no record on
        // the battlefield.
        state.streak = 0;
    }
    state.own.insert(state.own.begin(), {.atkOrDef = 1,
                                         .isWin = static_cast<int8_t>(win),
                                         .enemyName = townsperson(index).name,
                                         .newRank = static_cast<int16_t>(ownRank(state)),
                                         .replayUID = state.nextReplay++,
                                         .timestamp = player.now()});
    // Nothing on the losing path moves a place, so the old rank is still the present one there.
    reply.newRank = static_cast<int16_t>(win ? ownRank(state) : oldRank);
    reply.fighters = opponentsOf(player);
    reply.streak = state.streak;
    reply.endedStreak = win ? ended : int16_t{0};
    return reply;
}

// Sorts the townsfolk by the number that fill reads from a rival, highest first, and cuts out one
// page. The player is not among them. Row must derive from WorldKingPlayer, and its own count is
// left for the caller to fill.
template <class Row>
std::vector<Row> rankPage(Player& player, uint8_t start, uint8_t count, auto fill) {
    WorldKingState& state = stateOf(player);
    std::vector<size_t> order(townsfolk().size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = index;
    // Stable, so that equals keep the town's order and do not change places between two pages.
    std::ranges::stable_sort(
        order, [&](size_t a, size_t b) { return fill(state.rivals[a]) > fill(state.rivals[b]); });
    std::vector<Row> rows;
    // The start counts from zero: a start of 10 with a count of 10 gives ranks 11 to 20, and a
    // start past the end gives an empty page.
    for (size_t place = start; place < order.size() && rows.size() < count; ++place) {
        Row row;
        static_cast<WorldKingPlayer&>(row) = fighterOf(state, order[place]);
        // Replaces the battlefield place that fighterOf filled in with the place in this ranking.
        row.rank = static_cast<uint32_t>(place + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

void answerRankings(Server& server) {
    server.answer([](Player& player, const WorldKingKillRank& request) {
        Vey_WorldKingKillRank page;
        page.fighters = rankPage<Vey_WorldKingFighter2>(player, request.start, request.count,
                                                        [](const Rival& r) { return r.kills; });
        WorldKingState& state = stateOf(player);
        // Gets back from a row to its rival by the distance of his role id from the first one's.
        // This relies on the town's ids running on without gaps in the order of the list.
        for (Vey_WorldKingFighter2& row : page.fighters)
            row.killCount = state
                                .rivals[static_cast<size_t>(row.roleID - townsfolk().front().roleId) %
                                        state.rivals.size()]
                                .kills;
        return page;
    });
    server.answer([](Player& player, const WorldKingStreakRank& request) {
        Vey_WorldKingMuiltKillRank page;
        page.fighters = rankPage<Vey_WorldKingFighter3>(player, request.start, request.count,
                                                        [](const Rival& r) { return r.best; });
        WorldKingState& state = stateOf(player);
        for (Vey_WorldKingFighter3& row : page.fighters) {
            const Rival& rival = state.rivals[static_cast<size_t>(row.roleID - townsfolk().front().roleId) %
                                              state.rivals.size()];
            row.muiltKillCount = rival.best;
            // Marks a row whose best streak is the one still running: a streak of 5 with a best of
            // 9 gives 0.
            row.isInContinuous = rival.streak == rival.best ? 1 : 0;
        }
        return page;
    });
    server.answer([](Player& player, const WorldKingSelfRankRequest&) {
        WorldKingState& state = stateOf(player);
        // Zero ranks stand for a player who has not signed up. The kill rank follows his kills
        // alone, whatever place he has taken on the battlefield.
        return WorldKingSelfRank{.selfIsSign = static_cast<int8_t>(state.signedUp),
                                 .continuousRank = state.signedUp ? 8u : 0u,
                                 .selfKillNumRank = state.signedUp ? rankAfter(state.kills) : 0u};
    });
}

void answerGuess(Server& server) {
    server.answer([](Player& player, const WorldKingGuessInfo&) {
        WorldKingState& state = stateOf(player);
        // Side 0 counts as odd and side 1 as even. The player's own guess is added to the fixed
        // number of its side, so a guess on odd shows 24 against 17.
        return Vey_WorldKingGuessInfo{
            .guessCoin = state.guessCoin,
            .guessType = state.guessSide != 0,
            .guessOddNum = 23 + (state.guessCoin && state.guessSide == 0 ? 1u : 0u),
            .guessEvenNum = 17 + (state.guessCoin && state.guessSide != 0 ? 1u : 0u),
            .stakes = {stakes.begin(), stakes.end()}};
    });
    server.answer([](Player& player, const WorldKingGuess& request) {
        WorldKingState& state = stateOf(player);
        if (!std::ranges::count(stakes, request.coins) || request.side > 1) return WorldKingGuessResult{{1}};
        if (state.stage == WorldKingStage::closed) return WorldKingGuessResult{{3}};
        if (state.guessCoin != 0) return WorldKingGuessResult{{5}};
        // The payment comes last, after every other ground for refusal, so coins leave the player
        // just when the guess is then stored.
        if (!spend(player, Currency::coins, request.coins)) return WorldKingGuessResult{{2}};
        state.guessCoin = request.coins;
        state.guessSide = request.side;
        return WorldKingGuessResult{{0}};
    });
}

void answerRecords(Server& server) {
    server.answer([](Player& player, const WorldKingSelfRecordRequest& request) {
        const auto& all = stateOf(player).own;
        Vey_WorldKingSelfRecord reply;
        // Start is an offset from the newest record; one past the end gives an empty reply.
        for (size_t index = request.start; index < all.size() && reply.records.size() < request.count;
             ++index)
            reply.records.push_back(all[index]);
        return reply;
    });
    server.answer([](Player& player, const WorldKingRecordRequest& request) {
        const auto& all = stateOf(player).battlefield;
        Vey_WorldKingRecord reply;
        for (size_t index = request.start; index < all.size() && reply.records.size() < request.count;
             ++index)
            reply.records.push_back(all[index]);
        return reply;
    });
    server.answer([](Player& player, const WorldKingSelfReplay& request) {
        return WorldKingSelfReplayReply{replayOf(player, request.replayUID)};
    });
    server.answer([](Player& player, const WorldKingReplay& request) {
        return WorldKingReplayReplyAll{replayOf(player, request.replayUID)};
    });
}

// The stage is captured by value, since the push runs long after this call has returned. Clearing
// the end time lets the next look give the new stage its full two hours.
void offerStage(Server& server, int8_t stage) {
    server.offerPush(format("worldking-stage-%d", stage), [stage](Player& player) {
        stateOf(player).stage = stage;
        stateOf(player).stageEndsAt = 0;
        player.push(WorldKingStageReply{stage});
    });
}

}  // namespace

// Gives the fights left and the time when the next comes back, zero if none is on its way.
std::pair<uint8_t, uint32_t> worldKingTimes(Player& player) {
    const WorldKingState& state = stateOf(player);
    return {state.leftTimes, state.restoreAt};
}

void serveWorldKing(Server& server) {
    server.answer([](Player& player, const WorldKingInfo&) {
        WorldKingState& state = stateOf(player);
        if (!state.signedUp) {
            // The same bounds are tested again when the player signs up, so a change here needs
            // one there too.
            player.push(Vey_WorldKingSignInfo{
                .needVipLevel = 6, .needLevel = 40, .isSign = false, .signEndTimestamp = stageEnd(player)});
            return;
        }
        player.push(infoOf(player));
    });
    server.answer([](Player& player, const WorldKingSign&) {
        WorldKingState& state = stateOf(player);
        const RoleRecord& role = trainer(player);
        // Level is checked before VIP level, so a player short of both hears of the level. Signing
        // up costs nothing and does not depend on the stage.
        if (role.level < 40) return WorldKingSignResult{{1}};
        if (role.vipLevel < 6) return WorldKingSignResult{{2}};
        if (state.signedUp) return WorldKingSignResult{{4}};
        state.signedUp = true;
        return WorldKingSignResult{{0}};
    });
    // A group's first five places: in the player's own group the townsfolk and he himself at the places
    // that his opponents show, in another group others at that group's places.
    server.answer([](Player& player, const WorldKingFirstFive& request) {
        WorldKingState& state = stateOf(player);
        Vey_WorldKingTopFive reply;
        constexpr uint32_t shown = 5;
        if (request.group == playerGroup) {
            for (uint32_t place = 1; place <= shown; ++place) {
                const uint32_t own = ownRank(state);
                // The player's place is taken out before rivalAt is asked, as that function needs.
                // If he stands below fifth, all five are townsfolk.
                reply.fighters.push_back(place == own ? ownFighter(player)
                                                      : fighterOf(state, rivalAt(state, place)));
            }
            return reply;
        }
        // Group 1 starts at index 10, group 3 at 20 and group 4 at 25, five people each; a group
        // below 1 is treated as 1.
        const size_t first =
            opponentsShown * 2 + static_cast<size_t>(std::max<int>(request.group - 1, 0)) * shown;
        for (uint32_t place = 1; place <= shown; ++place) {
            Vey_WorldKingFighter fighter = fighterOf(state, first + place - 1);
            // The place in the other group replaces the rank that the person has on the player's
            // battlefield.
            fighter.rank = place;
            reply.fighters.push_back(fighter);
        }
        return reply;
    });
    server.answer(fight);
    server.answer([](Player& player, const WorldKingReset&) {
        WorldKingState& state = stateOf(player);
        if (state.stage == WorldKingStage::closed) return WorldKingResetResult{.result = 1};
        if (state.resetAt > player.now()) return WorldKingResetResult{.result = 3};
        // Paid for after the stage and the cooldown have been checked; a refusal for lack of
        // diamonds leaves the cooldown as it was.
        if (!spend(player, Currency::diamonds, resetPrice)) return WorldKingResetResult{.result = 2};
        state.resetAt = player.now() + resetCooldown;
        return WorldKingResetResult{
            .result = 0, .resetTimestamp = state.resetAt, .fighters = opponentsOf(player)};
    });
    server.answer([](Player& player, const WorldKingBuyTimes& request) {
        WorldKingState& state = stateOf(player);
        if (request.count == 0) return WorldKingBuyTimesResult{.result = 2};
        // Compared before paying, so the sum stored below fits its type. With 5 left, 15 more cost
        // 150 diamonds, and 16 are refused with 3.
        if (state.leftTimes + request.count > mostStoredFights) return WorldKingBuyTimesResult{.result = 3};
        if (!spend(player, Currency::diamonds, int64_t{pricePerFight} * request.count))
            return WorldKingBuyTimesResult{.result = 1};
        state.leftTimes = static_cast<uint8_t>(state.leftTimes + request.count);
        return WorldKingBuyTimesResult{.result = 0, .leftTimes = state.leftTimes};
    });
    // No presence is kept for the player, so leaving changes nothing and sends nothing.
    server.answer([](Player&, const WorldKingLeave&) {});
    server.answer([](Player& player, const WorldKingViewOther& request) {
        // An unknown id gets an empty comparison here, whereas the detailed view below answers
        // with somebody's team.
        const Townsperson* other = findTownsperson(request.roleID);
        return WorldKingViewOtherReply{asTownsperson(player).teamView(),
                                       other ? other->teamView() : Zan_DataTeamCompare{}};
    });
    // Answered as the plain detail request is.
    server.answer([](Player& player, const WorldKingViewOtherDetail& request) {
        return GerViewOtherDtlReply{teamDetailOf(player, request.roleID)};
    });
    server.answer(
        [](Player& player, const WorldKingActive&) { return WorldKingStageReply{stateOf(player).stage}; });
    answerRankings(server);
    answerGuess(server);
    answerRecords(server);

    // Offers one push for each stage from 0 up to and including the finals, so the stage values
    // have to be consecutive.
    for (int8_t stage = 0; stage <= WorldKingStage::finals; ++stage) offerStage(server, stage);
    // Another player beats the player: he is protected a while, and has a record more.
    server.offerPush("worldking-beaten", [](Player& player) {
        WorldKingState& state = stateOf(player);
        // For 90 seconds the player cannot attack either: fight refuses him with 4 while this time
        // lies ahead.
        state.protectedUntil = player.now() + protectionSeconds;
        // Just the running streak ends; his best, his kills and his place stay, so the record
        // shows an unchanged rank.
        state.streak = 0;
        state.own.insert(state.own.begin(), {.atkOrDef = 0,
                                             .isWin = 0,
                                             .enemyName = townsperson(0).name,
                                             .newRank = static_cast<int16_t>(ownRank(state)),
                                             .replayUID = state.nextReplay++,
                                             .timestamp = player.now()});
        player.push(WorldKingFightersUpdate{opponentsOf(player)});
        // An empty body: the message id by itself says that there is a new record, which the
        // client can then ask for.
        player.pushBytes(worldKingNewSelfRecordId, {});
    });
    // Out of its season the server leaves the battlefield out of the player's settings.
    server.offerPush("worldking-off-season",
                     [](Player& player) { player.push(RoleSettingReply{{6, 7, 3}}); });
}

}  // namespace sandbox
