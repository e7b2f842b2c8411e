// A war of the Karos raid on the virtual clock: five mines between the two camps' bases, invented players
// of both camps whose aircraft fly between them, take the mines that only their camp sits in and draw gas
// from those they hold; attacks between players that return real fights and send the loser back to be
// reborn; claims granted and refused; the score, the statistics and the war's end.
#include <cmath>
#include <span>

#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/RaidTables.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/raids/CarlosFlights.h"
#include "sandbox/raids/RaidState.h"

namespace sandbox {
namespace {

constexpr int32_t warSeconds = 1800;
constexpr float turnSeconds = 6;
constexpr float pushDelay = 0.1f;
constexpr int32_t captureSeconds = 60;
constexpr int32_t rebornSeconds = 30;
constexpr int32_t gasPerTurn = 40;
/// The statistics' points: a mine taken, an enemy beaten, and one for every ten gas drawn.
constexpr int16_t capturePoints = 20, killPoints = 10, gasPerPoint = 10;
constexpr int32_t rebornPrice = 20;
constexpr int turnsAtRest = 3;
constexpr Point attackersBase{320, 110};
constexpr Point defendersBase{320, 1090};
// Symmetric about the middle, so that the map turned round for the second camp looks the same.
constexpr Point minePlaces[] = {{150, 330}, {490, 330}, {320, 600}, {150, 870}, {490, 870}};

enum : uint8_t { attackRefused = 0, attacked = 1, attackerGone = 3, attackerDown = 4, targetDown = 5 };
enum : uint8_t { claimed = 1, enemiesInside = 2, capturing = 3, heldAlready = 4, notInside = 5 };

struct FoughtRecord {
    RaidPlayerKey attacker = 0;
    RaidPlayerKey defender = 0;
    Vey_Carlos_Replay_Dtl fight;
    uint32_t seed = 0;

    void fields(auto& io) { io(attacker, defender, fight, seed); }
};

struct Tally {
    RaidPlayerKey key = 0;
    int16_t gas = 0;
    int16_t score = 0;
    int16_t kills = 0;
    /// Turns spent resting at the same mine.
    int16_t rest = 0;

    void fields(auto& io) { io(key, gas, score, kills, rest); }
};

struct KarosWar {
    static constexpr auto name = "karosWar";

    bool running = false;
    int32_t endTime = 0;
    std::vector<Vey_Carlos_Mine> mines;
    /// The player's own aircraft first.
    std::vector<Vey_Carlos_Player> players;
    std::vector<Tally> tallies;
    std::vector<FoughtRecord> fights;
    uint64_t nextReplay = 0x4b00;
    /// The enemy whom the player cannot beat.
    RaidPlayerKey captain = 0;
    /// The enemy who waits with the captain in the middle mine.
    RaidPlayerKey guard = 0;
    /// Counts the war, so that work scheduled for an earlier one stops.
    uint32_t number = 0;

    void fields(auto& io) {
        io(running, endTime, mines, players, tallies, fights, nextReplay, captain, guard, number);
    }

    Vey_Carlos_Mine* mine(int id) {
        for (Vey_Carlos_Mine& each : mines)
            if (each.targID == id) return &each;
        return nullptr;
    }
    Vey_Carlos_Player* player(RaidPlayerKey key) {
        for (Vey_Carlos_Player& each : players)
            if (each.key() == key) return &each;
        return nullptr;
    }
    Tally& tally(RaidPlayerKey key) {
        for (Tally& each : tallies)
            if (each.key == key) return each;
        return tallies.emplace_back(Tally{.key = key});
    }
};

KarosWar& war(Player& player) {
    return player.state<KarosWar>();
}

/// The player's own aircraft; only a war that has him (see `atWar`) has one.
Vey_Carlos_Player& self(Player& player) {
    return war(player).players.front();
}

/// A request of a player who was never placed in a running war is refused, as one out of a war is.
bool atWar(const KarosWar& state) {
    return state.running && !state.players.empty();
}

float speedOf(int fly) {
    static const KarosTables tables = KarosTables::load();
    const auto found = tables.aircraft.find(static_cast<uint16_t>(fly));
    return found == tables.aircraft.end() ? 20 : found->second.speed;
}

Point baseOf(int8_t camp) {
    return camp == RaidCamp::attackers ? attackersBase : defendersBase;
}

Point whereNow(Player& player, Vey_Carlos_Player& flyer) {
    return sandbox::whereNow(player, flyer, speedOf);
}

void flyTo(Player& player, Vey_Carlos_Player& flyer, const Vey_Carlos_Mine& mine) {
    sandbox::flyTo(player, flyer, mine.pos, mine.targID, speedOf);
}

bool isDown(Player& player, const Vey_Carlos_Player& flyer) {
    return flyer.rebornSec > static_cast<int32_t>(player.now());
}

bool sitsIn(const Vey_Carlos_Player& flyer, const Vey_Carlos_Mine& mine) {
    return flyer.targetID == mine.targID && flyer.startPos == mine.pos && flyer.endPos == mine.pos;
}

/// Counts the aircraft standing in each mine again; the players' positions must be up to date.
void countInside(Player& player) {
    KarosWar& state = war(player);
    for (Vey_Carlos_Mine& mine : state.mines) {
        mine.attackerNum = mine.defenderNum = 0;
        for (const Vey_Carlos_Player& flyer : state.players) {
            if (!sitsIn(flyer, mine) || isDown(player, flyer)) continue;
            ++(flyer.type == RaidCamp::attackers ? mine.attackerNum : mine.defenderNum);
        }
    }
}

void catchUp(Player& player) {
    for (Vey_Carlos_Player& flyer : war(player).players) whereNow(player, flyer);
    countInside(player);
}

void pushUpdate(Player& player, std::vector<Vey_Carlos_Player> players, std::vector<Vey_Carlos_Mine> mines) {
    player.push(CarlosUpdate{std::move(players), std::move(mines)});
}

/// Tells the game when an invented aircraft lands in its mine. A window seats only players who stand
/// still, so one that the game last saw in flight would sit in the mine unseen: not to be fought, and
/// keeping the player from claiming it.
void announceLanding(Player& player, const Vey_Carlos_Player& flyer) {
    const raidflight::LineFix fix = raidflight::lineFixAt(
        {flyer.startPos, flyer.endPos, speedOf(flyer.fly), flyer.startSec}, player.now());
    if (!fix.flying) return;
    const uint32_t number = war(player).number;
    const RaidPlayerKey key = flyer.key();
    const int8_t goal = flyer.targetID;
    // The clock counts whole seconds: by then it has landed.
    player.after(std::ceil(fix.secondsLeft) + 1, [number, key, goal](Player& p) {
        KarosWar& state = war(p);
        if (!state.running || state.number != number) return;
        catchUp(p);
        const Vey_Carlos_Player* landed = state.player(key);
        const Vey_Carlos_Mine* mine = state.mine(goal);
        // Gone on elsewhere, stopped or shot down meanwhile: the game has heard of that instead.
        if (!landed || !mine || !sitsIn(*landed, *mine) || isDown(p, *landed)) return;
        std::vector<Vey_Carlos_Mine> mines{*mine};
        pushUpdate(p, {*landed}, std::move(mines));
    });
}

Vey_Carlos_Player flyerOf(const Townsperson& person, int8_t fly, int8_t camp) {
    Vey_Carlos_Player flyer;
    flyer.roleID = static_cast<int32_t>(person.roleId);
    flyer.serverID = person.server;
    flyer.startPos = flyer.endPos = baseOf(camp);
    flyer.fly = fly;
    flyer.type = camp;
    flyer.blood = 100;
    flyer.name = person.name;
    flyer.power = static_cast<int64_t>(person.fightPower);
    flyer.level = static_cast<int16_t>(person.level);
    return flyer;
}

const Townsperson* personOf(Player& player, const Vey_Carlos_Player& flyer) {
    if (&flyer == &self(player)) return nullptr;
    return findTownsperson(static_cast<uint32_t>(flyer.roleID));
}

FightSide sideOf(Player& player, const Vey_Carlos_Player& flyer) {
    const Townsperson* person = personOf(player, flyer);
    if (!person) return ownSide(player);
    return sandbox::sideOf(person->team);
}

FoughtRecord& record(Player& player, const Vey_Carlos_Player& attacker, const Vey_Carlos_Player& defender,
                     bool attackerWon) {
    KarosWar& state = war(player);
    const uint64_t replay = state.nextReplay++;
    return state.fights.emplace_back(
        FoughtRecord{.attacker = attacker.key(),
                     .defender = defender.key(),
                     .fight = {attackerWon, replay, attacker.name, defender.name},
                     .seed = static_cast<uint32_t>(replay)});
}

/// Back to its camp's base, down until it is reborn.
void shootDown(Player& player, Vey_Carlos_Player& loser) {
    loser.startPos = loser.endPos = baseOf(loser.type);
    loser.startSec = 0;
    loser.targetID = 0;
    loser.rebornSec = static_cast<int32_t>(player.now()) + rebornSeconds;
}

void endWar(Player& player);
void turn(Player& player, uint32_t number);

/// Who flies beside the player and against him.
struct Cast {
    std::vector<Townsperson> mates;
    std::vector<Townsperson> enemies;
};

/// Those of the town who fight a war that began while the player was away.
Cast townCast() {
    Cast cast;
    for (size_t index : {20u, 21u, 22u}) cast.mates.push_back(townsperson(index));
    for (size_t index : {27u, 30u, 24u, 26u}) cast.enemies.push_back(townsperson(index));
    return cast;
}

/// The player's camp: the attackers from the south, or the defenders from the north. The fighting begins
/// after `preparation` seconds.
void startWar(Player& player, int8_t camp, int32_t preparation = 0, const Cast& cast = townCast()) {
    KarosWar& state = war(player);
    const uint32_t number = state.number + 1;
    state = KarosWar{.running = true,
                     .endTime = static_cast<int32_t>(player.now()) + preparation + warSeconds,
                     .number = number};
    RaidStage& stage = raidOf(player, RaidKind::karos);
    stage.atWar = true;
    stage.queued = false;
    stage.warEnd = state.endTime;
    const int8_t enemy = camp == RaidCamp::attackers ? RaidCamp::defenders : RaidCamp::attackers;
    for (int id = 1; id <= 5; ++id) {
        state.mines.push_back(
            {.targID = static_cast<int8_t>(id), .gas = 3000, .nowGas = 3000, .pos = minePlaces[id - 1]});
    }
    // The mine nearest each base is its camp's from the start; the middle one is fought over.
    state.mine(camp == RaidCamp::attackers ? 1 : 4)->owner = camp;
    state.mine(camp == RaidCamp::attackers ? 5 : 2)->owner = enemy;
    const Townsperson me = asTownsperson(player);
    state.players.push_back(flyerOf(me, flownAircraft(player), camp));
    // Mates, then enemies: the first two enemies wait in the middle mine, one whom the player beats and
    // their captain, who beats him.
    for (size_t i = 0; i < cast.mates.size(); ++i)
        state.players.push_back(flyerOf(cast.mates[i], static_cast<int8_t>(2 + i % 3), camp));
    const size_t firstEnemy = state.players.size();
    for (size_t i = 0; i < cast.enemies.size(); ++i)
        state.players.push_back(flyerOf(cast.enemies[i], static_cast<int8_t>(1 + i % 4), enemy));
    for (size_t i : {firstEnemy, firstEnemy + 1}) {
        Vey_Carlos_Player& waiting = state.players[i];
        waiting.targetID = 3;
        waiting.startPos = waiting.endPos = state.mine(3)->pos;
    }
    state.guard = state.players[firstEnemy].key();
    state.captain = state.players[firstEnemy + 1].key();
    Vey_Carlos_Player& mate = state.players[1];
    mate.targetID = state.mine(camp == RaidCamp::attackers ? 1 : 4)->targID;
    mate.startPos = mate.endPos = state.mine(mate.targetID)->pos;
    // Two fights from before, for the players' reports.
    record(player, state.players[firstEnemy + 1], state.players[2], true);
    record(player, state.players[1], state.players[firstEnemy], false);
    countInside(player);
    player.push(CarlosWarBaseInfoReply{raidAtWar, state.endTime, baseOf(RaidCamp::attackers),
                                       baseOf(RaidCamp::defenders), state.mines, state.players});
    // Nobody takes off while the war is still being prepared, the player no more than the others.
    player.after(static_cast<float>(preparation) + turnSeconds, [number](Player& p) { turn(p, number); });
    player.after(static_cast<float>(preparation + warSeconds), [number](Player& p) {
        if (war(p).running && war(p).number == number) endWar(p);
    });
}

int32_t gasOf(const KarosWar& state, int8_t camp) {
    int32_t gas = 0;
    for (const Vey_Carlos_Mine& mine : state.mines)
        gas += camp == RaidCamp::attackers ? mine.aGas : mine.dGas;
    return gas;
}

bool someCampHasWon(const KarosWar& state) {
    return gasOf(state, RaidCamp::attackers) >= karosWinGas ||
           gasOf(state, RaidCamp::defenders) >= karosWinGas;
}

/// A camp that sits alone in a mine takes it; held mines yield their gas, until a camp has what wins.
std::vector<Vey_Carlos_Mine> captures(Player& player) {
    KarosWar& state = war(player);
    const int32_t now = static_cast<int32_t>(player.now());
    std::vector<Vey_Carlos_Mine> changed;
    for (Vey_Carlos_Mine& mine : state.mines) {
        const int8_t alone = mine.attackerNum > 0 && mine.defenderNum == 0   ? RaidCamp::attackers
                             : mine.defenderNum > 0 && mine.attackerNum == 0 ? RaidCamp::defenders
                                                                             : int8_t{0};
        bool change = false;
        // Only the invented players take mines by sitting in them; the player claims his.
        const bool playerInside = sitsIn(self(player), mine);
        if (alone != 0 && alone != mine.owner && !playerInside) {
            mine.owner = alone;
            mine.ownSec = now + captureSeconds;
            change = true;
            // They earn for the mine what the player earns for one that he claims.
            for (const Vey_Carlos_Player& flyer : state.players)
                if (flyer.type == alone && sitsIn(flyer, mine))
                    state.tally(flyer.key()).score += capturePoints;
        }
        const bool counts = mine.ownSec == 0 || mine.ownSec <= now;
        if ((mine.owner == RaidCamp::attackers || mine.owner == RaidCamp::defenders) && counts) {
            const int32_t drawn =
                std::min({gasPerTurn, mine.nowGas, std::max(0, karosWinGas - gasOf(state, mine.owner))});
            mine.nowGas -= drawn;
            (mine.owner == RaidCamp::attackers ? mine.aGas : mine.dGas) += drawn;
            // Those of the holding camp who sit in the mine share what it yields, so that the camp's players
            // together never show more gas than the camp has.
            std::vector<RaidPlayerKey> holders;
            for (const Vey_Carlos_Player& flyer : state.players)
                if (flyer.type == mine.owner && sitsIn(flyer, mine) && !isDown(player, flyer))
                    holders.push_back(flyer.key());
            for (size_t i = 0; i < holders.size(); ++i) {
                const auto share = static_cast<size_t>(drawn) / holders.size() +
                                   (i < static_cast<size_t>(drawn) % holders.size() ? 1 : 0);
                state.tally(holders[i]).gas += static_cast<int16_t>(share);
            }
            change = change || drawn > 0;
        }
        if (change) changed.push_back(mine);
    }
    return changed;
}

/// The mines where the invented players of a camp go. The one beside the player's base that is free at
/// the start stays free for him to take.
std::span<const int8_t> haunts(int8_t camp, int8_t playerCamp) {
    static constexpr int8_t southMates[] = {1, 3}, southEnemies[] = {3, 4, 5};
    static constexpr int8_t northMates[] = {4, 3}, northEnemies[] = {3, 2, 1};
    const bool south = playerCamp == RaidCamp::attackers;
    if (camp == playerCamp) return south ? std::span<const int8_t>(southMates) : northMates;
    return south ? std::span<const int8_t>(southEnemies) : northEnemies;
}

/// The invented players rest a while in a mine, then set off for another.
void turn(Player& player, uint32_t number) {
    KarosWar& state = war(player);
    if (!state.running || state.number != number) return;
    catchUp(player);
    std::vector<Vey_Carlos_Player> moved;
    for (size_t i = 1; i < state.players.size(); ++i) {
        Vey_Carlos_Player& flyer = state.players[i];
        // The two enemies in the middle mine stay for the player to fight.
        if (isDown(player, flyer) || flyer.startSec != 0) continue;
        if (flyer.key() == state.guard || flyer.key() == state.captain) continue;
        Tally& tally = state.tally(flyer.key());
        if (flyer.targetID != 0 && ++tally.rest < turnsAtRest) continue;
        tally.rest = 0;
        const std::span<const int8_t> places = haunts(flyer.type, self(player).type);
        const int8_t next = places[(i + static_cast<size_t>(player.now() / turnSeconds)) % places.size()];
        const Vey_Carlos_Mine* goal = state.mine(next);
        if (!goal || goal->targID == flyer.targetID) continue;
        flyTo(player, flyer, *goal);
        announceLanding(player, flyer);
        moved.push_back(flyer);
    }
    if (!moved.empty()) player.push(CarlosWarUpdate{moved});
    std::vector<Vey_Carlos_Mine> changed = captures(player);
    if (!changed.empty()) pushUpdate(player, {}, std::move(changed));
    if (someCampHasWon(state)) return endWar(player);
    player.after(turnSeconds, [number](Player& p) { turn(p, number); });
}

std::vector<Vey_Carlos_Rank_Dtl> ranksOf(Player& player) {
    KarosWar& state = war(player);
    std::vector<Vey_Carlos_Rank_Dtl> ranks;
    for (const Vey_Carlos_Player& flyer : state.players) {
        const Tally& tally = state.tally(flyer.key());
        ranks.push_back({{flyer.roleID, flyer.serverID},
                         flyer.level,
                         tally.gas,
                         static_cast<int16_t>(tally.score + tally.gas / gasPerPoint),
                         tally.kills,
                         flyer.name,
                         // A 1 here would hide the score behind a text on the statistics page.
                         0});
    }
    return ranks;
}

/// The season's standing takes the war as its report shows it: the player's points, and a win, a loss or a
/// draw for his camp.
void creditSeason(Player& player) {
    KarosWar& state = war(player);
    if (state.players.empty()) return;
    const Vey_Carlos_Player& me = state.players.front();
    const Tally& tally = state.tally(me.key());
    RaidsState& raids = player.state<RaidsState>();
    raids.karosSeasonScore += tally.score + tally.gas / gasPerPoint;
    const int8_t enemy = me.type == RaidCamp::attackers ? RaidCamp::defenders : RaidCamp::attackers;
    const int32_t ours = gasOf(state, me.type), theirs = gasOf(state, enemy);
    ++(ours > theirs   ? raids.karosSeasonWins
       : ours < theirs ? raids.karosSeasonLosses
                       : raids.karosSeasonDraws);
}

void endWar(Player& player) {
    KarosWar& state = war(player);
    if (!state.running) return;
    state.running = false;
    RaidStage& stage = raidOf(player, RaidKind::karos);
    stage.atWar = false;
    stage.warEnd = 0;
    creditSeason(player);
    player.push(CarlosWarEnd{{ranksOf(player)}});
}

// The requests

CarlosWarBaseInfoReply warBaseInfo(Player& player, const RaidNoFields&) {
    KarosWar& state = war(player);
    if (!state.running) return {};
    catchUp(player);
    return {raidAtWar,   state.endTime, baseOf(RaidCamp::attackers), baseOf(RaidCamp::defenders),
            state.mines, state.players};
}

RaidResult move(Player& player, const RaidValue<int8_t>& request) {
    KarosWar& state = war(player);
    const Vey_Carlos_Mine* mine = state.mine(request.value);
    if (!atWar(state) || !mine || isDown(player, self(player))) return {2};
    flyTo(player, self(player), *mine);
    countInside(player);
    const Vey_Carlos_Player me = self(player);
    player.after(pushDelay, [me](Player& p) { pushUpdate(p, {me}, {}); });
    return {1};
}

/// The reply says nothing; the update tells where the aircraft stopped.
RaidNoFields stop(Player& player, const RaidNoFields&) {
    KarosWar& state = war(player);
    if (!atWar(state)) return {};
    stopWhereItIs(player, self(player), speedOf);
    pushUpdate(player, {self(player)}, {});
    return {};
}

CarlosMineDetailReply mineDetail(Player& player, const RaidValue<int8_t>& request) {
    KarosWar& state = war(player);
    catchUp(player);
    const Vey_Carlos_Mine* mine = state.mine(request.value);
    if (!mine) return {.mine = {.targID = request.value}};
    CarlosMineDetailReply reply{.mine = *mine};
    for (const Vey_Carlos_Player& flyer : state.players) {
        if (!sitsIn(flyer, *mine)) continue;
        (flyer.type == RaidCamp::attackers ? reply.attackers : reply.defenders).push_back(flyer);
    }
    return reply;
}

RaidAttackReply attack(Player& player, const RaidAttackPlayer& request) {
    KarosWar& state = war(player);
    if (!atWar(state)) return {attackRefused};
    catchUp(player);
    Vey_Carlos_Player& me = self(player);
    Vey_Carlos_Player* target = state.player(request.target.key());
    Vey_Carlos_Mine* mine = state.mine(request.pointID);
    if (isDown(player, me)) return {attackerDown};
    if (!target || !mine || !sitsIn(*target, *mine) || !sitsIn(me, *mine)) return {attackerGone};
    if (isDown(player, *target)) return {targetDown};
    const bool won = target->key() != state.captain;
    FoughtRecord& fought = record(player, me, *target, won);
    RaidAttackReply reply{.result = attacked,
                          .fight = makeFight(ownSide(player), sideOf(player, *target), won, fought.seed)};
    Vey_Carlos_Player& winner = won ? me : *target;
    Vey_Carlos_Player& loser = won ? *target : me;
    state.tally(winner.key()).kills += 1;
    state.tally(winner.key()).score += killPoints;
    shootDown(player, loser);
    countInside(player);
    const Vey_Carlos_Player down = loser;
    const Vey_Carlos_Mine after = *mine;
    // The others hear of it after the attacker.
    player.after(pushDelay, [down, after](Player& p) { pushUpdate(p, {down}, {after}); });
    return reply;
}

CarlosOwnMineResult claim(Player& player, const RaidValue<int8_t>& request) {
    KarosWar& state = war(player);
    Vey_Carlos_Mine* mine = state.mine(request.value);
    if (!atWar(state)) return {notInside, mine ? mine->ownSec : 0};
    catchUp(player);
    const Vey_Carlos_Player& me = self(player);
    const int32_t now = static_cast<int32_t>(player.now());
    if (!mine || !sitsIn(me, *mine) || isDown(player, me)) return {notInside, mine ? mine->ownSec : 0};
    const int enemies = me.type == RaidCamp::attackers ? mine->defenderNum : mine->attackerNum;
    if (enemies > 0) return {enemiesInside, mine->ownSec};
    if (mine->owner == me.type) return {mine->ownSec > now ? capturing : heldAlready, mine->ownSec};
    mine->owner = me.type;
    mine->ownSec = now + captureSeconds;
    state.tally(me.key()).score += capturePoints;
    const Vey_Carlos_Mine taken = *mine;
    player.after(pushDelay, [taken](Player& p) { pushUpdate(p, {}, {taken}); });
    return {claimed, now};
}

CampRaidRoleDetailReply roleDetail(Player& player, const RaidRoleDetail& request) {
    KarosWar& state = war(player);
    CampRaidRoleDetailReply reply;
    const Vey_Carlos_Player* flyer = state.player(raidPlayerKey(request.roleID, request.serverID));
    if (!flyer) return reply;
    const Townsperson* person = personOf(player, *flyer);
    const Townsperson me = asTownsperson(player);
    if (!person) person = &me;
    bool lost = false;
    for (const FoughtRecord& fought : state.fights) {
        const bool attacked = fought.attacker == flyer->key();
        if (!attacked && fought.defender != flyer->key()) continue;
        reply.fights.push_back(fought.fight);
        lost = lost || attacked != fought.fight.isAttackWin;
    }
    // Only a lost fight leaves its marks on the team; one who has not lost is whole.
    const int32_t hurtStep = lost ? 250 : 0;
    int32_t hurt = 0;
    for (const Vey_GerView& monster : person->team) {
        reply.monsters.push_back(
            {monster.typeID, 1000, std::max(0, 1000 - hurt), static_cast<int8_t>(monster.rank)});
        hurt += hurtStep;
    }
    return reply;
}

CampRaidReplayReply replay(Player& player, const RaidValue<uint64_t>& request) {
    for (const FoughtRecord& fought : war(player).fights) {
        if (fought.fight.replayUID != request.value) continue;
        KarosWar& state = war(player);
        const Vey_Carlos_Player* attacker = state.player(fought.attacker);
        const Vey_Carlos_Player* defender = state.player(fought.defender);
        if (!attacker || !defender) break;
        return {.fight = makeFight(sideOf(player, *attacker), sideOf(player, *defender),
                                   fought.fight.isAttackWin, fought.seed)};
    }
    return {.result = CampRaidReplayReply::gone};
}

RaidResult reborn(Player& player, const RaidNoFields&) {
    KarosWar& state = war(player);
    if (!atWar(state)) return {2};
    Vey_Carlos_Player& me = self(player);
    if (!isDown(player, me) || !spend(player, Currency::diamonds, rebornPrice)) return {2};
    me.rebornSec = 0;
    const Vey_Carlos_Player revived = me;
    player.after(pushDelay, [revived](Player& p) { pushUpdate(p, {revived}, {}); });
    return {1};
}

}  // namespace

/// The war of a room is fought by those whom the room gathered, each in his camp.
void startKarosWar(Player& player) {
    const uint32_t me = asTownsperson(player).roleId;
    const auto& members = raidOf(player, RaidKind::karos).members;
    const auto own = std::ranges::find_if(members, [me](const auto& member) { return member.roleID == me; });
    const int8_t camp = own == members.end() ? RaidCamp::defenders : own->campID;
    Cast cast;
    for (const Vey_MatchGroupMemberData& member : members) {
        const Townsperson* person = member.roleID == me ? nullptr : findTownsperson(member.roleID);
        if (person) (member.campID == camp ? cast.mates : cast.enemies).push_back(*person);
    }
    // Two mates and two enemies at least, for the mines that they hold at the start.
    if (cast.mates.size() < 2 || cast.enemies.size() < 2) cast = townCast();
    startWar(player, camp, 0, cast);
}

namespace {

/// The turns and the end of a running war. A war read back after a restart has lost them, so a login calls
/// this again; a war whose time ran out while nobody kept it has ended.
void keepWar(Player& player) {
    KarosWar& state = war(player);
    if (!state.running) return;
    const int32_t left = state.endTime - static_cast<int32_t>(player.now());
    if (left <= 0) return endWar(player);
    const uint32_t number = ++state.number;
    const float preparation = static_cast<float>(std::max(0, left - warSeconds));
    player.after(preparation + turnSeconds, [number](Player& p) { turn(p, number); });
    player.after(static_cast<float>(left), [number](Player& p) {
        if (war(p).running && war(p).number == number) endWar(p);
    });
}

}  // namespace

void serveKarosWar(Server& server) {
    server.onLogin(keepWar);
    server.answer(karosRaid.warBaseInfo.id, karosRaid.warBaseInfo.reply, warBaseInfo);
    server.answer(karosRaid.self.id, karosRaid.self.reply, [](Player& player, const RaidNoFields&) {
        KarosWar& state = war(player);
        if (state.players.empty()) {
            return flyerOf(asTownsperson(player), flownAircraft(player), RaidCamp::defenders);
        }
        whereNow(player, self(player));
        return self(player);
    });
    server.answer(karosRaid.move.id, karosRaid.move.reply, move);
    server.answer(karosRaid.moveStop.id, karosRaid.moveStop.reply, stop);
    server.answer(CarlosMineDetail::id, mineDetail);
    server.answer(karosRaid.attack.id, karosRaid.attack.reply, attack);
    server.answer(CarlosOwnMine::id, claim);
    server.answer(karosRaid.roleDetail.id, karosRaid.roleDetail.reply, roleDetail);
    server.answer(karosRaid.replay.id, karosRaid.replay.reply, replay);
    server.answer(karosRaid.reborn.id, karosRaid.reborn.reply, reborn);
    server.answer(karosRaid.getRank.id, karosRaid.getRank.reply,
                  [](Player& player, const RaidNoFields&) { return CarlosGetRankReply{{ranksOf(player)}}; });
    server.offerPush("karos-war", [](Player& player) { startWar(player, RaidCamp::attackers); });
    server.offerPush("karos-war-turned", [](Player& player) {
        constexpr int32_t preparation = 12;
        startWar(player, RaidCamp::defenders, preparation);
    });
    server.offerPush("karos-war-end", endWar);
}

}  // namespace sandbox
