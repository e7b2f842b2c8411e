// A war of the Dragon raid on the virtual clock: five islands whose bosses the party fights, four invented
// players whose aircraft fly between them and add their damage, the big boss who wakes once every island is
// activated, and the end: boxes for a victory, nothing for a time-out.
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/RaidTables.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/raids/CarlosFlights.h"
#include "sandbox/raids/RaidState.h"

namespace sandbox {
namespace {

using enum DragonIslandState;

constexpr int32_t warSeconds = DragonTables::warSeconds;
/// The bosses of the five islands differ in strength, and so does what each player does to them.
constexpr int64_t smallBossHps[] = {2000, 2100, 1600, 1900, 1800};
constexpr int64_t bigBossHp = 6000;
constexpr int64_t playerHarm = 2000;
/// What an invented player does to an island's boss each turn: slow enough that a player who sets out for
/// the farthest island when the war begins still finds its boss alive.
constexpr int64_t helperHarm = 200;
/// And to the big boss, whom they wear down for the player to fell.
constexpr int64_t helperHarmToBigBoss = 700;
constexpr float helperTurn = 6;
constexpr float eggSeconds = 8;
constexpr int32_t bigBossSeconds = 300;
constexpr float endDelay = 1;
constexpr float pushDelay = 0.1f;
constexpr int8_t playerNature = 1;
constexpr DragonIslandState bigEmpty{4};
constexpr DragonIslandState bigEgg{5};
constexpr Point islandPlaces[] = {{140, 1100}, {620, 1040}, {130, 560}, {630, 520}, {380, 230}};
constexpr Point bigIsland{380, 820};
constexpr Point startPlace{380, 1000};
constexpr size_t helpers = 4;
constexpr uint8_t attacked = 1;

struct DragonWar {
    static constexpr auto name = "dragonWar";

    bool running = false;
    int32_t endTime = 0;
    std::vector<Vey_Dragon_island> islands;
    std::vector<Vey_Carlos_Player> players;
    std::vector<Vey_Dragon_Role> roles;
    int32_t bigBossEndTime = 0;
    std::vector<uint8_t> boxesOpen;
    /// The stage of the clock in which the last victory fell, which names its boxes; yesterday's was the
    /// second.
    uint8_t wonStage = 2;
    /// Counts the war, so that work scheduled for an earlier one stops.
    uint32_t number = 0;

    /// The sample player has the boxes of a war that he won yesterday still to open.
    void start(Player& player) {
        if (player.isVeteran()) boxesOpen = {1, 1, 1};
    }
    void fields(auto& io) {
        io(running, endTime, islands, players, roles, bigBossEndTime, boxesOpen, wonStage, number);
    }

    Vey_Dragon_island* island(int32_t id) {
        for (Vey_Dragon_island& each : islands)
            if (each.targID == id) return &each;
        return nullptr;
    }
    Vey_Dragon_Role& role(RaidPlayerKey key) {
        for (Vey_Dragon_Role& each : roles)
            if (each.key() == key) return each;
        return roles.front();
    }
    DragonBonus bonus() const {
        const auto active =
            std::ranges::count_if(islands, [](const auto& i) { return i.islandState == activated; });
        return {static_cast<int16_t>(active * 10), static_cast<int16_t>(active * 8)};
    }
};

DragonWar& war(Player& player) {
    return player.state<DragonWar>();
}

/// The player's own aircraft; only a war that has him (see `atWar`) has one.
Vey_Carlos_Player& self(Player& player) {
    return war(player).players.front();
}

/// A request of a player who was never placed in a running war is refused, as one out of a war is.
bool atWar(const DragonWar& state) {
    return state.running && !state.players.empty();
}

// As the sample aircraft table has it: 20 points a second for the first, and 4 more for each next one.
float speedOf(int fly) {
    return 16 + 4.f * fly;
}

Point whereNow(Player& player, Vey_Carlos_Player& flyer, bool lookAhead = false) {
    return sandbox::whereNow(player, flyer, speedOf, lookAhead);
}

void flyTo(Player& player, Vey_Carlos_Player& flyer, const Vey_Dragon_island& island) {
    sandbox::flyTo(player, flyer, island.pos, static_cast<int8_t>(island.targID), speedOf);
}

void pushUpdate(Player& player, std::vector<Vey_Carlos_Player> players,
                std::vector<Vey_Dragon_island> islands) {
    DragonWar& state = war(player);
    player.push(
        CarlosRelicUpdate{std::move(players), std::move(islands), state.bigBossEndTime, state.bonus()});
}

Vey_Carlos_Player flyerOf(const Townsperson& person, int8_t fly, int8_t nature, Point at) {
    return {{static_cast<int32_t>(person.roleId), person.server},
            at,
            at,
            fly,
            nature,
            0,
            100,
            0,
            person.name,
            0,
            static_cast<int64_t>(person.fightPower),
            static_cast<int16_t>(person.level)};
}

Vey_Dragon_Role roleOf(const Townsperson& person) {
    return {{static_cast<int32_t>(person.roleId), person.server},
            static_cast<int64_t>(person.fightPower),
            static_cast<int16_t>(person.level),
            person.isMale,
            static_cast<int8_t>(person.title),
            static_cast<int32_t>(person.head),
            0};
}

void endWar(Player& player, bool victory);
void helpersTurn(Player& player, uint32_t number);
void hatch(Player& player);
void wakeUp(Player& player, uint32_t number);

/// Those of the town who help in a war that began without a room.
std::vector<Townsperson> townHelpers() {
    std::vector<Townsperson> people;
    for (size_t i = 0; i < helpers; ++i) people.push_back(townsperson(4 + i * 3));
    return people;
}

/// The others whom the war's room gathered, so that the map flies the team the room showed, or the town's
/// helpers when there was no room.
std::vector<Townsperson> roomHelpers(Player& player) {
    std::vector<Townsperson> people = roomMembers(player, RaidKind::dragon, helpers);
    return people.empty() ? townHelpers() : people;
}

/// `crowd` invented players more, all on their way from the start, for a map full of aircraft. The war
/// proper begins `preparation` seconds after its base info; until then the map counts down.
void startWar(Player& player, size_t crowd = 0, int32_t preparation = 0,
              const std::vector<Townsperson>& others = townHelpers()) {
    DragonWar& state = war(player);
    const uint32_t number = state.number + 1;
    state = DragonWar{.running = true,
                      .endTime = static_cast<int32_t>(player.now()) + preparation + warSeconds,
                      .number = number};
    for (int id = 1; id <= 5; ++id) {
        const int64_t hp = smallBossHps[id - 1];
        state.islands.push_back({id, bossAlive, static_cast<int8_t>(id), hp, hp, islandPlaces[id - 1]});
    }
    state.islands.push_back({Vey_Dragon_island::bigBossID, bigEmpty, 9, bigBossHp, bigBossHp, bigIsland});
    const Townsperson me = asTownsperson(player);
    state.players.push_back(flyerOf(me, flownAircraft(player), playerNature, startPlace));
    state.roles.push_back(roleOf(me));
    for (size_t i = 0; i < others.size(); ++i) {
        const Townsperson& helper = others[i];
        state.players.push_back(flyerOf(helper, static_cast<int8_t>(1 + i), static_cast<int8_t>(2 + i),
                                        startPlace + Point{static_cast<float>(i) * 60 - 90, -40}));
        state.roles.push_back(roleOf(helper));
    }
    for (size_t i = 0; i < crowd; ++i) {
        const Townsperson& person = townsperson(10 + i);
        state.players.push_back(flyerOf(person, static_cast<int8_t>(1 + i % 5),
                                        static_cast<int8_t>(1 + i % 5), islandPlaces[i % 5]));
        flyTo(player, state.players.back(), state.islands[(i + 2) % 5]);
        state.roles.push_back(roleOf(person));
    }
    player.push(CarlosRelicWarBaseInfoReply{raidAtWar, state.endTime, state.islands, state.players,
                                            state.roles, bigBossSeconds, state.bonus()});
    player.after(static_cast<float>(preparation) + helperTurn,
                 [number](Player& p) { helpersTurn(p, number); });
    player.after(static_cast<float>(preparation + warSeconds), [number](Player& p) {
        if (war(p).running && war(p).number == number) endWar(p, false);
    });
}

/// What is due in a running war: the invented players' turns, the big boss's waking and the end. A war read
/// back after a restart has lost them, so a login calls this again; a war whose time ran out while nobody
/// kept it has ended without a victory.
void keepWar(Player& player) {
    DragonWar& state = war(player);
    if (!state.running) return;
    const int32_t left = state.endTime - static_cast<int32_t>(player.now());
    if (left <= 0) {
        state.running = false;
        return;
    }
    const uint32_t number = ++state.number;
    const float preparation = static_cast<float>(std::max(0, left - warSeconds));
    player.after(preparation + helperTurn, [number](Player& p) { helpersTurn(p, number); });
    player.after(static_cast<float>(left), [number](Player& p) {
        if (war(p).running && war(p).number == number) endWar(p, false);
    });
    const Vey_Dragon_island* big = state.island(Vey_Dragon_island::bigBossID);
    if (big && big->islandState == bigEgg) hatch(player);
}

/// Wakes the big boss once every small island is activated.
void wakeBigBoss(Player& player) {
    DragonWar& state = war(player);
    Vey_Dragon_island& big = *state.island(Vey_Dragon_island::bigBossID);
    const bool allActive = std::ranges::all_of(state.islands, [](const auto& island) {
        return island.targID == Vey_Dragon_island::bigBossID || island.islandState == activated;
    });
    if (!allActive || big.islandState != bigEmpty) return;
    big.islandState = bigEgg;
    hatch(player);
    pushUpdate(player, {}, {big});
}

/// The egg hatches `eggSeconds` on: the time the map counts down to, which has passed once he is awake.
void hatch(Player& player) {
    DragonWar& state = war(player);
    state.bigBossEndTime = static_cast<int32_t>(player.now()) + static_cast<int32_t>(eggSeconds);
    const uint32_t number = state.number;
    player.after(eggSeconds, [number](Player& p) { wakeUp(p, number); });
}

void wakeUp(Player& player, uint32_t number) {
    DragonWar& state = war(player);
    if (!state.running || state.number != number) return;
    Vey_Dragon_island& boss = *state.island(Vey_Dragon_island::bigBossID);
    boss.islandState = bigBossOpen;
    pushUpdate(player, {}, {boss});
}

/// The invented players fly to the islands of their natures, fight their bosses and activate them.
void helpersTurn(Player& player, uint32_t number) {
    DragonWar& state = war(player);
    if (!state.running || state.number != number) return;
    std::vector<Vey_Carlos_Player> moved;
    std::vector<Vey_Dragon_island> changed;
    for (size_t i = 1; i < state.players.size(); ++i) {
        Vey_Carlos_Player& helper = state.players[i];
        Vey_Dragon_island* home = state.island(helper.type);
        Vey_Dragon_island* big = state.island(Vey_Dragon_island::bigBossID);
        Vey_Dragon_island* goal = big->islandState == bigBossOpen ? big : home;
        if (!goal) continue;
        whereNow(player, helper);
        if (helper.targetID != goal->targID || helper.startPos != goal->pos) {
            if (helper.startSec == 0) {
                flyTo(player, helper, *goal);
                moved.push_back(helper);
            }
            continue;
        }
        if (goal->islandState == bossAlive || goal->islandState == bigBossOpen) {
            // The big boss is left for the player to fell.
            const int64_t spared = goal == big ? playerHarm / 2 : 0;
            const int64_t harm =
                std::clamp(goal->nowHp - spared, int64_t{0}, goal == big ? helperHarmToBigBoss : helperHarm);
            goal->nowHp -= harm;
            state.role(helper.key()).damageScore += harm;
            if (goal->nowHp <= 0 && goal->islandState == bossAlive) goal->islandState = bossDefeated;
            if (harm > 0) changed.push_back(*goal);
        } else if (goal->islandState == bossDefeated) {
            const bool bossesBeaten = std::ranges::none_of(
                state.islands, [](const auto& island) { return island.islandState == bossAlive; });
            if (bossesBeaten) {
                goal->islandState = activated;
                changed.push_back(*goal);
            }
        }
    }
    if (!moved.empty() || !changed.empty()) pushUpdate(player, moved, changed);
    wakeBigBoss(player);
    player.after(helperTurn, [number](Player& p) { helpersTurn(p, number); });
}

void endWar(Player& player, bool victory) {
    DragonWar& state = war(player);
    state.running = false;
    CarlosRelicWarEnd end{.result = victory ? CarlosRelicWarEnd::victory : uint8_t{0}};
    if (victory) {
        // The client's clock: the stages run from the start of the raid's last 2400 seconds.
        static const DragonTables tables = DragonTables::load();
        const std::optional<DragonStage> stage =
            tables.stageAt(state.endTime - static_cast<int32_t>(player.now()));
        state.wonStage = stage && stage->box ? stage->box->boxID : tables.boxes.rbegin()->first;
        end.boxes = dragonVictoryBoxes(player);
        end.roles = state.roles;
        state.boxesOpen = {1, 1, 1};
    }
    player.push(end);
}

CarlosRelicWarBaseInfoReply warBaseInfo(Player& player, const RaidNoFields&) {
    DragonWar& state = war(player);
    if (!state.running) return {};
    for (Vey_Carlos_Player& flyer : state.players) whereNow(player, flyer);
    return {raidAtWar,   state.endTime,  state.islands, state.players,
            state.roles, bigBossSeconds, state.bonus()};
}

RaidResult move(Player& player, const RaidValue<int32_t>& request) {
    DragonWar& state = war(player);
    const Vey_Dragon_island* island = state.island(request.value);
    if (!atWar(state) || !island) return {2};
    flyTo(player, self(player), *island);
    pushUpdate(player, {self(player)}, {});
    return {1};
}

/// The reply says nothing; the war's update of the aircraft tells where it stopped.
RaidNoFields stop(Player& player, const RaidNoFields&) {
    DragonWar& state = war(player);
    if (!atWar(state)) return {};
    stopWhereItIs(player, self(player), speedOf);
    player.push(CarlosRelicWarUpdate{{self(player)}, state.bonus()});
    return {};
}

CarlosRelicIslandDetailReply islandDetail(Player& player, const RaidValue<int32_t>& request) {
    DragonWar& state = war(player);
    const Vey_Dragon_island* island = state.island(request.value);
    if (!island) return {};
    CarlosRelicIslandDetailReply reply{.island = *island};
    // The game asks as its aircraft lands.
    for (Vey_Carlos_Player& flyer : state.players) {
        whereNow(player, flyer, true);
        if (flyer.targetID == island->targID) reply.players.push_back(flyer);
    }
    return reply;
}

CarlosRelicAttackReply attack(Player& player, const RaidValue<int32_t>& request) {
    DragonWar& state = war(player);
    Vey_Dragon_island* island = state.island(request.value);
    const bool fightable = island && (island->islandState == bossAlive || island->islandState == bigBossOpen);
    if (!atWar(state) || !fightable || island->nowHp <= 0) return {{.result = 3}};
    BossTarget boss = raidBoss(island->natureType);
    boss.hpMax = island->maxHp;
    boss.hp = island->nowHp;
    boss.harm = std::min(island->nowHp, playerHarm);
    const int64_t harm = boss.harm;
    CarlosRelicAttackReply reply{{.result = attacked, .fight = makeBossFight(ownSide(player), boss)}};
    island->nowHp -= harm;
    state.role(self(player).key()).damageScore += harm;
    if (island->nowHp <= 0 && island->islandState == bossAlive) island->islandState = bossDefeated;
    reply.island = *island;
    reply.reward = {.coin = 2000, .reputation = 50, .items = {{.typeID = 22501, .count = 2}}};
    // What the result shows is paid.
    grant(player, reply.reward);
    const bool bigBossDown = island->targID == Vey_Dragon_island::bigBossID && island->nowHp <= 0;
    reply.endWar = bigBossDown;
    // The others hear of it after the attacker.
    const Vey_Dragon_island changed = *island;
    player.after(pushDelay, [changed](Player& p) { pushUpdate(p, {}, {changed}); });
    if (bigBossDown) player.after(endDelay, [](Player& p) { endWar(p, true); });
    return reply;
}

CarlosRelicActiveResult activate(Player& player, const RaidValue<int32_t>& request) {
    DragonWar& state = war(player);
    Vey_Dragon_island* island = state.island(request.value);
    if (!island || state.players.empty()) return {4};
    if (island->islandState == bossAlive) return {2};
    if (island->islandState == activated) return {3};
    if (std::ranges::any_of(state.islands, [](const auto& i) { return i.islandState == bossAlive; }))
        return {5};
    if (island->natureType != self(player).type) return {6};
    island->islandState = activated;
    pushUpdate(player, {}, {*island});
    wakeBigBoss(player);
    return {CarlosRelicActiveResult::activated, *island};
}

BossRaidRoleDetailReply roleDetail(Player& player, const RaidRoleDetail& request) {
    const Townsperson* person = findTownsperson(static_cast<uint32_t>(request.roleID));
    const Townsperson me = asTownsperson(player);
    if (!person) person = &me;
    BossRaidRoleDetailReply reply;
    for (const Vey_GerView& monster : person->team)
        reply.monsters.push_back({monster.typeID, 1000, 800, static_cast<int8_t>(monster.rank)});
    return reply;
}

BossRaidOpenBoxReply openBox(Player& player, const RaidValue<uint8_t>& request) {
    DragonWar& state = war(player);
    const size_t box = request.value;
    if (box < 1 || box > state.boxesOpen.size() || !state.boxesOpen[box - 1]) return {2};
    if (!spend(player, Currency::diamonds, dragonBoxCosts.at(box - 1))) return {3};
    state.boxesOpen[box - 1] = 0;
    // What the box shows is the player's.
    BossRaidOpenBoxReply reply{BossRaidOpenBoxReply::opened,
                               {{.coin = 5000, .items = {{.typeID = 22502, .count = 1}}}}};
    for (const Zan_RewardData& reward : reply.rewards) grant(player, reward);
    return reply;
}

}  // namespace

std::vector<uint8_t> dragonBoxesToOpen(Player& player) {
    return war(player).boxesOpen;
}

DragonBoxLists dragonVictoryBoxes(Player& player) {
    static const DragonTables tables = DragonTables::load();
    const auto found = tables.boxes.find(war(player).wonStage);
    const Vey_DragonBoxTemplete& box =
        found != tables.boxes.end() ? found->second : tables.boxes.begin()->second;
    return {.rank = static_cast<uint8_t>(box.quality),
            .texts = {box.name, box.name, box.name},
            .costs = {dragonBoxCosts.begin(), dragonBoxCosts.end()}};
}

/// A war that a room begins waits as long as the camp raids' wars do.
void startDragonWar(Player& player) {
    constexpr int32_t preparation = 12;
    startWar(player, 0, preparation, roomHelpers(player));
}

void serveDragonWar(Server& server) {
    server.answer(dragonRaid.warBaseInfo.id, warBaseInfo);
    server.answer(dragonRaid.self.id, dragonRaid.self.reply, [](Player& player, const RaidNoFields&) {
        DragonWar& state = war(player);
        if (state.players.empty())
            return flyerOf(asTownsperson(player), flownAircraft(player), playerNature, startPlace);
        whereNow(player, self(player));
        return self(player);
    });
    server.answer(dragonRaid.move.id, dragonRaid.move.reply, move);
    server.answer(dragonRaid.moveStop.id, dragonRaid.moveStop.reply, stop);
    server.answer(CarlosRelicIslandDetail::id, islandDetail);
    server.answer(dragonRaid.attack.id, attack);
    server.answer(CarlosRelicActive::id, activate);
    server.answer(dragonRaid.roleDetail.id, dragonRaid.roleDetail.reply, roleDetail);
    server.answer(dragonRaid.openRewardBox.id, dragonRaid.openRewardBox.reply, openBox);
    server.onLogin(keepWar);
    server.offerPush("dragon-war", [](Player& player) { startWar(player); });
    server.offerPush("dragon-war-crowd", [](Player& player) { startWar(player, 16); });
    server.offerPush("dragon-war-timeout", [](Player& player) {
        if (war(player).running) endWar(player, false);
    });
}

}  // namespace sandbox
