// A war of the Galactica raid on the virtual clock: ships that stand in the field until a camp boards
// them and then sail to that camp's nearest home, invented players of both camps whose aircraft chase the
// ships, wait beside them and take their seats, gas that a landed ship brings its camp, fights between
// those on board, and the war's end when a camp has gathered enough or the time is up.
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/RaidTables.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/raids/RaidState.h"

namespace sandbox {
namespace {

constexpr int32_t winGas = 5000;
constexpr float turn = 0.5f;
/// An aircraft that has come to a ship waits this long beside it before it boards.
constexpr float boardingSeconds = 1.5f;
constexpr int32_t rebornSeconds = 30;
constexpr uint8_t fought = 1;
constexpr uint8_t notAboard = 3;
/// An attack after the war is over.
constexpr uint8_t attackRefused = 0;
constexpr uint8_t seated = 1;

constexpr Point attackersBase{480, 60};
constexpr Point defendersBase{480, 1380};
/// Homes 1 to 5 are the attackers', along the bottom; 6 to 10 the defenders', along the top.
constexpr float homeXs[] = {160, 320, 480, 640, 800};
constexpr float attackersHomeY = 160, defendersHomeY = 1280;

struct ShipPlan {
    int8_t id;
    int8_t seats;
    Point at;
    int32_t value;
};
constexpr ShipPlan ships[] = {
    {1, 5, {480, 880}, 3000}, {2, 3, {240, 700}, 1500}, {3, 1, {640, 420}, 600}, {4, 3, {800, 1000}, 1500}};

/// What an invented player does: the ship that he sets off for, and when.
struct Plan {
    size_t townsperson;
    int8_t camp;
    int8_t ship;
    float setsOff;
};
constexpr Plan plans[] = {{21, RaidCamp::defenders, 4, 0},
                          {22, RaidCamp::defenders, 1, 2},
                          {23, RaidCamp::attackers, 3, 0},
                          {24, RaidCamp::attackers, 1, 6},
                          {25, RaidCamp::attackers, 0, 0}};

/// Where an aircraft is now, which its record tells only at the start of a flight.
struct Place {
    Point at;
    void fields(auto& io) { io(wire::mapPoint(at)); }
};

/// The statistics' points: an enemy beaten, and one for every ten gas that a ship brings home.
constexpr int16_t killPoints = 100, gasPerPoint = 10;

/// What a player has done in the war, for its statistics.
struct Tally {
    RaidPlayerKey key = 0;
    int16_t score = 0;
    int16_t kills = 0;

    void fields(auto& io) { io(key, score, kills); }
};

/// A fight of the war, for the reports of its two players and its replay.
struct FoughtRecord {
    RaidPlayerKey attacker = 0;
    RaidPlayerKey defender = 0;
    Vey_Carlos_Replay_Dtl fight;

    void fields(auto& io) { io(attacker, defender, fight); }
};

struct GalacticaWar {
    static constexpr auto name = "galacticaWar";

    bool running = false;
    int32_t endTime = 0;
    std::vector<Vey_GalacticaRes> ships;
    std::vector<Vey_Galactica_Player> players;
    std::vector<Vey_Galactica_Home> homes;
    /// Per player, in the order of `players`: where his aircraft is now.
    std::vector<Place> places;
    GalaticaGas gas;
    std::vector<Tally> tallies;
    std::vector<FoughtRecord> fights;
    uint64_t nextReplay = 1;
    uint32_t number = 0;

    void fields(auto& io) {
        io(running, endTime, ships, players, homes, places, gas, tallies, fights, nextReplay, number);
    }

    Vey_Galactica_Player* player(RaidPlayerKey key) {
        for (Vey_Galactica_Player& each : players)
            if (each.key() == key) return &each;
        return nullptr;
    }
    Vey_GalacticaRes* ship(int id) {
        for (Vey_GalacticaRes& each : ships)
            if (each.resID == id) return &each;
        return nullptr;
    }
    Tally& tally(RaidPlayerKey key) {
        for (Tally& each : tallies)
            if (each.key == key) return each;
        return tallies.emplace_back(Tally{.key = key});
    }
    Vey_Galactica_Home* home(int id) {
        for (Vey_Galactica_Home& each : homes)
            if (each.homeID == id) return &each;
        return nullptr;
    }
};

GalacticaWar& war(Player& player) {
    return player.state<GalacticaWar>();
}

using Seats = std::vector<Vey_Galactica_p_s>;

Seats& aboard(Vey_GalacticaRes& ship, int8_t camp) {
    return camp == RaidCamp::attackers ? ship.attackers : ship.defenders;
}
Seats& waiting(Vey_GalacticaRes& ship, int8_t camp) {
    return camp == RaidCamp::attackers ? ship.attackersW : ship.defendersW;
}
bool holds(const Seats& seats, RaidPlayerKey key) {
    return std::ranges::any_of(seats, [&](const auto& seat) { return seat.key() == key; });
}
void leave(Vey_GalacticaRes& ship, RaidPlayerKey key) {
    for (Seats* seats : {&ship.attackers, &ship.defenders, &ship.attackersW, &ship.defendersW})
        std::erase_if(*seats, [&](const auto& seat) { return seat.key() == key; });
}

/// As fast as the client sails it: the table's row 1 is the big ship, 2 the middle one, 3 the small one.
float shipSpeed(const Vey_GalacticaRes& ship) {
    static const GalacticaTables tables = GalacticaTables::load();
    const int8_t row = ship.maxNum == 5 ? 1 : ship.maxNum == 3 ? 2 : 3;
    const auto found = tables.ships.find(row);
    return found == tables.ships.end() ? 0 : found->second.speed;
}

Point homePlace(const GalacticaWar& state, int8_t homeID) {
    for (const Vey_Galactica_Home& home : state.homes)
        if (home.homeID == homeID) return home.pos;
    return {};
}

/// Where a sailing ship is now; one that has reached its home stays there.
Point shipNow(Player& player, const GalacticaWar& state, const Vey_GalacticaRes& ship) {
    if (ship.moveTarget == 0 || ship.startSec == 0) return ship.pos;
    return raidflight::chaseFixAt(ship.pos, homePlace(state, ship.moveTarget), shipSpeed(ship), ship.startSec,
                                  player.now());
}

/// The home nearest to the ship of the camp that has more on board; on a tie the ship keeps its way.
void steer(Player& player, GalacticaWar& state, Vey_GalacticaRes& ship) {
    const size_t attackers = ship.attackers.size(), defenders = ship.defenders.size();
    if (attackers == defenders) return;
    const bool toAttackers = attackers > defenders;
    const Point here = shipNow(player, state, ship);
    int8_t nearest = 0;
    float best = 0;
    for (const Vey_Galactica_Home& home : state.homes) {
        if (home.type != (toAttackers ? RaidCamp::attackers : RaidCamp::defenders)) continue;
        const float distance = std::abs(home.pos.x - here.x);
        if (nearest == 0 || distance < best) nearest = home.homeID, best = distance;
    }
    if (nearest == ship.moveTarget) return;
    ship.pos = here;
    ship.moveTarget = nearest;
    ship.startSec = static_cast<int32_t>(player.now());
}

void push(Player& player, std::vector<Vey_Galactica_Player_s> players,
          std::vector<Vey_Galactica_Mine_s> mines) {
    player.push(GalaticaWarUpdate{std::move(players), std::move(mines)});
}

Vey_Galactica_Mine_s shipNowRecord(Player& player, const GalacticaWar& state, const Vey_GalacticaRes& ship) {
    Vey_Galactica_Mine_s record = ship;
    record.pos = shipNow(player, state, ship);
    if (record.pos != ship.pos) record.startSec = ship.startSec;
    return record;
}

/// Points of the map a second, as fast as the client flies the aircraft.
float speedOf(const Vey_Galactica_Player& flyer) {
    return 16 + 4.f * static_cast<float>(flyer.fly);
}

Point baseOf(int8_t camp) {
    return camp == RaidCamp::attackers ? attackersBase : defendersBase;
}

/// Best first; what nobody has earned yet stays 0.
std::vector<Vey_Galactica_Rank_Dtl> ranks(GalacticaWar& state) {
    std::vector<Vey_Galactica_Rank_Dtl> rows;
    for (const Vey_Galactica_Player& p : state.players) {
        const Tally& tally = state.tally(p.key());
        // The last byte is the statistics' own mark, not the camp: 0 shows the score.
        rows.push_back({{p.roleID, p.serverID}, p.level, tally.score, tally.kills, p.name, 0});
    }
    std::ranges::stable_sort(rows, std::greater{}, &Vey_Galactica_Rank_Dtl::score);
    return rows;
}

void endWar(Player& player) {
    GalacticaWar& state = war(player);
    if (!state.running) return;
    state.running = false;
    RaidStage& raid = raidOf(player, RaidKind::galactica);
    raid.atWar = raid.queued = false;
    player.push(GalaticaWarEnd{{ranks(state)}});
}

/// The ship has come home: those on board step out there, its camp gains the ship's gas.
void land(Player& player, GalacticaWar& state, Vey_GalacticaRes& ship,
          std::vector<Vey_Galactica_Player_s>& moved) {
    Vey_Galactica_Home* home = state.home(ship.moveTarget);
    if (!home) return;
    ship.pos = home->pos;
    ship.startSec = 0;
    home->mineIDs.push_back(ship.resID);
    (home->type == RaidCamp::attackers ? state.gas.attackers : state.gas.defenders) += ship.value;
    for (size_t i = 0; i < state.players.size(); ++i) {
        Vey_Galactica_Player& p = state.players[i];
        if (p.targetID != ship.resID) continue;
        if (holds(aboard(ship, p.type), p.key()))
            state.tally(p.key()).score += static_cast<int16_t>(ship.value / gasPerPoint);
        p.targetID = 0;
        p.startPos = state.places[i].at = home->pos;
        p.startSec = 0;
        moved.push_back(p);
    }
    ship.attackers.clear();
    ship.defenders.clear();
    ship.attackersW.clear();
    ship.defendersW.clear();
    player.push(GalaticaHomeMines{{{home->homeID, home->mineIDs}}});
    player.push(state.gas);
}

void board(Player& player, size_t index, uint32_t number);

/// The ships sail and the aircraft chase them; one that has caught up waits beside its ship.
void step(Player& player, uint32_t number) {
    GalacticaWar& state = war(player);
    if (!state.running || state.number != number) return;
    if (static_cast<int32_t>(player.now()) >= state.endTime) return endWar(player);
    std::vector<Vey_Galactica_Player_s> moved;
    std::vector<Vey_Galactica_Mine_s> changed;
    for (Vey_GalacticaRes& ship : state.ships) {
        if (ship.moveTarget == 0 || ship.startSec == 0) continue;
        if (shipNow(player, state, ship) != homePlace(state, ship.moveTarget)) continue;
        land(player, state, ship, moved);
        changed.push_back(ship);
    }
    for (size_t i = 0; i < state.players.size(); ++i) {
        Vey_Galactica_Player& flyer = state.players[i];
        Vey_GalacticaRes* ship = state.ship(flyer.targetID);
        if (!ship || flyer.startSec == 0) continue;
        const Point goal = shipNow(player, state, *ship);
        const raidflight::ChaseStep fix =
            raidflight::chaseStep(state.places[i].at, goal, speedOf(flyer), turn);
        state.places[i].at = fix.position;
        if (!fix.arrived) continue;
        flyer.startPos = goal;
        flyer.startSec = 0;
        waiting(*ship, flyer.type).push_back({flyer.roleID, flyer.serverID});
        moved.push_back(flyer);
        changed.push_back(shipNowRecord(player, state, *ship));
        if (i > 0) player.after(boardingSeconds, [i, number](Player& p) { board(p, i, number); });
    }
    if (!moved.empty() || !changed.empty()) push(player, moved, changed);
    if (state.gas.attackers >= winGas || state.gas.defenders >= winGas) return endWar(player);
    player.after(turn, [number](Player& p) { step(p, number); });
}

/// Takes a seat in the ship that the player waits beside; false when there is none to take.
bool takeSeat(Player& player, GalacticaWar& state, size_t index) {
    Vey_Galactica_Player& flyer = state.players[index];
    Vey_GalacticaRes* ship = state.ship(flyer.targetID);
    if (!ship || !holds(waiting(*ship, flyer.type), flyer.key())) return false;
    Seats& seats = aboard(*ship, flyer.type);
    if (std::cmp_greater_equal(seats.size(), ship->maxNum)) return false;
    leave(*ship, flyer.key());
    seats.push_back({flyer.roleID, flyer.serverID});
    steer(player, state, *ship);
    push(player, {flyer}, {shipNowRecord(player, state, *ship)});
    return true;
}

void board(Player& player, size_t index, uint32_t number) {
    GalacticaWar& state = war(player);
    if (state.running && state.number == number && index < state.players.size())
        takeSeat(player, state, index);
}

void setOff(Player& player, size_t index, int8_t shipID, uint32_t number) {
    GalacticaWar& state = war(player);
    if (!state.running || state.number != number || index >= state.players.size()) return;
    Vey_Galactica_Player& flyer = state.players[index];
    std::vector<Vey_Galactica_Mine_s> left;
    if (Vey_GalacticaRes* old = state.ship(flyer.targetID)) {
        // One who was at a ship sets off from where the ship has got to.
        if (flyer.startSec == 0) state.places[index].at = shipNow(player, state, *old);
        leave(*old, flyer.key());
        steer(player, state, *old);
        left.push_back(shipNowRecord(player, state, *old));
    }
    flyer.targetID = shipID;
    flyer.startPos = state.places[index].at;
    flyer.startSec = static_cast<int32_t>(player.now());
    push(player, {flyer}, left);
}

Vey_Galactica_Player flyerOf(const Townsperson& person, int8_t camp, int8_t aircraft) {
    Vey_Galactica_Player p;
    p.roleID = static_cast<int32_t>(person.roleId);
    p.serverID = person.server;
    p.fly = aircraft;
    p.type = camp;
    p.blood = 100;
    p.name = person.name;
    p.power = static_cast<int64_t>(person.fightPower);
    p.level = static_cast<int16_t>(person.level);
    p.startPos = baseOf(camp);
    return p;
}

/// Who flies the plans, in their order, and those besides them who wait at their bases.
struct Cast {
    std::vector<Townsperson> planned;
    std::vector<std::pair<Townsperson, int8_t>> others;
};

Cast townCast() {
    Cast cast;
    for (const Plan& plan : plans) cast.planned.push_back(townsperson(plan.townsperson));
    return cast;
}

/// The members of the war's room: each plan is flown by the next member of its camp.
Cast roomCast(Player& player) {
    const uint32_t me = asTownsperson(player).roleId;
    std::vector<std::pair<Townsperson, int8_t>> members;
    for (const Vey_MatchGroupMemberData& member : raidOf(player, RaidKind::galactica).members) {
        const Townsperson* person = member.roleID == me ? nullptr : findTownsperson(member.roleID);
        if (person) members.emplace_back(*person, member.campID);
    }
    Cast cast;
    for (const Plan& plan : plans) {
        const auto next = std::ranges::find(members, plan.camp, &std::pair<Townsperson, int8_t>::second);
        if (next == members.end()) return townCast();
        cast.planned.push_back(next->first);
        members.erase(next);
    }
    cast.others = std::move(members);
    return cast;
}

void startWar(Player& player, int32_t endTime, const Cast& cast = townCast()) {
    GalacticaWar& state = war(player);
    const uint32_t number = state.number + 1;
    state = GalacticaWar{.running = true, .endTime = endTime, .number = number};
    for (int8_t n = 1; n <= 10; ++n) {
        const bool attackers = n <= 5;
        state.homes.push_back({.homeID = n,
                               .type = attackers ? RaidCamp::attackers : RaidCamp::defenders,
                               .pos = {homeXs[(n - 1) % 5], attackers ? attackersHomeY : defendersHomeY}});
    }
    for (const ShipPlan& plan : ships) {
        Vey_GalacticaRes ship;
        ship.resID = plan.id;
        ship.maxNum = plan.seats;
        ship.pos = plan.at;
        ship.value = plan.value;
        state.ships.push_back(ship);
    }
    auto join = [&](Vey_Galactica_Player p) {
        state.places.push_back({p.startPos});
        state.players.push_back(std::move(p));
    };
    join(flyerOf(asTownsperson(player), RaidCamp::defenders, flownAircraft(player)));
    for (size_t i = 0; i < std::size(plans); ++i) {
        const Plan& plan = plans[i];
        join(flyerOf(cast.planned[i], plan.camp, static_cast<int8_t>(1 + i % 5)));
    }
    for (size_t i = 0; i < cast.others.size(); ++i) {
        const auto& [person, camp] = cast.others[i];
        join(flyerOf(person, camp, static_cast<int8_t>(1 + i % 5)));
    }
    // The mate of the far ship is on board from the start, so that it sails at once.
    state.players[1].targetID = plans[0].ship;
    state.players[1].startPos = state.places[1].at = ships[3].at;
    aboard(*state.ship(plans[0].ship), RaidCamp::defenders)
        .push_back({state.players[1].roleID, state.players[1].serverID});
    steer(player, state, *state.ship(plans[0].ship));
    for (size_t i = 1; i < std::size(plans); ++i) {
        if (plans[i].ship == 0) continue;
        player.after(plans[i].setsOff, [index = i + 1, ship = plans[i].ship, number](Player& p) {
            setOff(p, index, ship, number);
        });
    }
    player.after(turn, [number](Player& p) { step(p, number); });
}

GalaticaWarBaseInfoReply warBaseInfo(Player& player, const RaidNoFields&) {
    GalacticaWar& state = war(player);
    if (!state.running) return {};
    GalaticaWarBaseInfoReply reply{.result = raidAtWar,
                                   .endTime = state.endTime,
                                   .attackersBase = attackersBase,
                                   .defendersBase = defendersBase,
                                   .players = state.players,
                                   .homes = state.homes,
                                   .gas = state.gas};
    for (const Vey_GalacticaRes& ship : state.ships) {
        Vey_GalacticaRes now = ship;
        now.pos = shipNow(player, state, ship);
        reply.ships.push_back(now);
    }
    // A flight is told from where the aircraft is now.
    for (size_t i = 0; i < reply.players.size(); ++i) {
        if (reply.players[i].startSec == 0) continue;
        reply.players[i].startPos = state.places[i].at;
        reply.players[i].startSec = static_cast<int32_t>(player.now());
    }
    return reply;
}

Vey_Galactica_Player* self(Player& player) {
    GalacticaWar& state = war(player);
    return state.players.empty() ? nullptr : &state.players.front();
}

RaidResult move(Player& player, const RaidValue<int8_t>& request) {
    constexpr uint8_t moving = 1, noShip = 2;
    GalacticaWar& state = war(player);
    if (!state.running || !state.ship(request.value)) return {noShip};
    // The flight's update follows the reply, which has the map show the way.
    player.after(0, [ship = request.value, number = state.number](Player& p) { setOff(p, 0, ship, number); });
    return {moving};
}

GalaticaMovInResult moveIn(Player& player, const RaidValue<int8_t>& request) {
    GalacticaWar& state = war(player);
    const Vey_Galactica_Player* me = self(player);
    if (!state.running || !me || me->targetID != request.value) return {0};
    return {static_cast<uint8_t>(takeSeat(player, state, 0) ? seated : 0)};
}

RaidAttackReply attack(Player& player, const RaidAttackPlayer& request) {
    GalacticaWar& state = war(player);
    Vey_Galactica_Player* me = self(player);
    Vey_GalacticaRes* ship = state.ship(request.pointID);
    if (!state.running) return {attackRefused};
    if (!me || !ship || !holds(aboard(*ship, me->type), me->key())) return {notAboard};
    const RaidPlayerKey target = raidPlayerKey(request.target.roleID, request.target.serverID);
    for (size_t i = 0; i < state.players.size(); ++i) {
        Vey_Galactica_Player& enemy = state.players[i];
        if (enemy.key() != target || !holds(aboard(*ship, enemy.type), target)) continue;
        const uint64_t replay = state.nextReplay++;
        state.fights.push_back(
            {.attacker = me->key(), .defender = target, .fight = {true, replay, me->name, enemy.name}});
        Tally& won = state.tally(me->key());
        won.kills += 1;
        won.score += killPoints;
        // The beaten player goes down in his seat and comes round at his base.
        enemy.rebornSec = static_cast<int32_t>(player.now()) + rebornSeconds;
        enemy.blood = 0;
        const Vey_Galactica_Mine_s before = shipNowRecord(player, state, *ship);
        leave(*ship, target);
        enemy.targetID = 0;
        enemy.startSec = 0;
        enemy.startPos = state.places[i].at = baseOf(enemy.type);
        steer(player, state, *ship);
        const Vey_Galactica_Mine_s after = shipNowRecord(player, state, *ship);
        const Vey_Galactica_Player_s down = enemy;
        push(player, {down}, {before});
        player.after(3, [down, after](Player& p) { push(p, {down}, {after}); });
        return {fought, makeFight(ownSide(player), sideOfRole(player, request.target.roleID), true,
                                  static_cast<uint32_t>(replay))};
    }
    return {notAboard};
}

/// The side that a player of the war fights with: his own team, or the player's.
FightSide sideOf(Player& player, RaidPlayerKey key) {
    const Vey_Galactica_Player* flyer = war(player).player(key);
    return flyer ? sideOfRole(player, static_cast<uint32_t>(flyer->roleID)) : ownSide(player);
}

/// The player's aircraft and team, and the fights of this war in which he attacked or was attacked.
CampRaidRoleDetailReply roleDetail(Player& player, const RaidRoleDetail& request) {
    GalacticaWar& state = war(player);
    const RaidPlayerKey key = raidPlayerKey(request.roleID, request.serverID);
    const Townsperson* person = findTownsperson(static_cast<uint32_t>(request.roleID));
    const Townsperson me = asTownsperson(player);
    const Townsperson& who = person ? *person : me;
    CampRaidRoleDetailReply reply;
    bool lost = false;
    for (const FoughtRecord& fought : state.fights) {
        const bool attacked = fought.attacker == key;
        if (!attacked && fought.defender != key) continue;
        reply.fights.push_back(fought.fight);
        lost = lost || attacked != fought.fight.isAttackWin;
    }
    // As at Karos: only a lost fight leaves its marks on the team; one who has not lost is whole. One whose
    // aircraft is down lost his last fight with every monster, as its replay shows.
    const Vey_Galactica_Player* flyer = state.player(key);
    const bool down = flyer && flyer->blood <= 0;
    const int32_t hurtStep = lost ? 250 : 0;
    int32_t hurt = 0;
    for (const Vey_GerView& monster : who.team) {
        const int32_t left = down ? 0 : std::max(0, 1000 - hurt);
        reply.monsters.push_back({monster.typeID, 1000, left, static_cast<int8_t>(monster.rank)});
        hurt += hurtStep;
    }
    return reply;
}

CampRaidReplayReply replay(Player& player, const RaidValue<uint64_t>& request) {
    for (const FoughtRecord& fought : war(player).fights) {
        if (fought.fight.replayUID != request.value) continue;
        return {.fight = makeFight(sideOf(player, fought.attacker), sideOf(player, fought.defender),
                                   fought.fight.isAttackWin, static_cast<uint32_t>(request.value))};
    }
    return {.result = CampRaidReplayReply::gone};
}

/// A war read back after a restart has lost its steps, which sail the ships and end the war when its time
/// is up, so a login takes them up again.
void keepWar(Player& player) {
    GalacticaWar& state = war(player);
    if (!state.running) return;
    const uint32_t number = ++state.number;
    player.after(turn, [number](Player& p) { step(p, number); });
}

}  // namespace

void startGalacticaWar(Player& player, int32_t endTime) {
    // The room's members fight the war that it gathered them for.
    startWar(player, endTime, roomCast(player));
    player.push(warBaseInfo(player, {}));
}

void serveGalacticaWar(Server& server) {
    server.onLogin(keepWar);
    server.answer(galacticaRaid.warBaseInfo.id, warBaseInfo);
    server.answer(galacticaRaid.self.id, galacticaRaid.self.reply, [](Player& player, const RaidNoFields&) {
        const Vey_Galactica_Player* me = self(player);
        if (!me) {
            Vey_Galactica_Player_s record;
            record.roleID = static_cast<int32_t>(asTownsperson(player).roleId);
            record.serverID = asTownsperson(player).server;
            return GalaticaSelfReply{record};
        }
        return GalaticaSelfReply{*me};
    });
    server.answer(galacticaRaid.move.id, galacticaRaid.move.reply, move);
    server.answer(galacticaRaid.moveStop.id, galacticaRaid.moveStop.reply,
                  [](Player& player, const RaidNoFields&) -> RaidNoFields {
                      GalacticaWar& state = war(player);
                      Vey_Galactica_Player* me = self(player);
                      if (!me || me->startSec == 0) return {};
                      me->startPos = state.places.front().at;
                      me->startSec = 0;
                      me->targetID = 0;
                      return {};
                  });
    server.answer(GalaticaMovIn::id, GalaticaMovInResult::id, moveIn);
    server.answer(galacticaRaid.attack.id, galacticaRaid.attack.reply, attack);
    server.answer(galacticaRaid.roleDetail.id, galacticaRaid.roleDetail.reply, roleDetail);
    server.answer(galacticaRaid.replay.id, galacticaRaid.replay.reply, replay);
    server.answer(
        galacticaRaid.getRank.id, galacticaRaid.getRank.reply,
        [](Player& player, const RaidNoFields&) { return GalaticaGetRankReply{{ranks(war(player))}}; });
    server.answer(galacticaRaid.reborn.id, galacticaRaid.reborn.reply,
                  [](Player& player, const RaidNoFields&) {
                      Vey_Galactica_Player* me = self(player);
                      if (!me || me->rebornSec == 0) return RaidResult{0};
                      me->rebornSec = 0;
                      me->blood = 100;
                      return RaidResult{1};
                  });
    // The player is shot down: out of his ship and back at his base, to come round later or at a price.
    server.offerPush("galactica-shot-down", [](Player& player) {
        GalacticaWar& state = war(player);
        Vey_Galactica_Player* me = self(player);
        if (!state.running || !me) return;
        std::vector<Vey_Galactica_Mine_s> changed;
        if (Vey_GalacticaRes* ship = state.ship(me->targetID)) {
            leave(*ship, me->key());
            changed.push_back(shipNowRecord(player, state, *ship));
        }
        me->rebornSec = static_cast<int32_t>(player.now()) + rebornSeconds;
        me->targetID = 0;
        me->startSec = 0;
        me->startPos = state.places.front().at = baseOf(me->type);
        push(player, {*me}, changed);
    });
    // A war that began while the player was in town.
    server.offerPush("galactica-war", [](Player& player) {
        RaidStage& raid = raidOf(player, RaidKind::galactica);
        raid.atWar = true;
        raid.warEnd = static_cast<int32_t>(player.now()) + 1800;
        startWar(player, raid.warEnd);
    });
    server.offerPush("galactica-war-end", endWar);
}

}  // namespace sandbox
