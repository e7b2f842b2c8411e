// A war of the Twins raid on the virtual clock: four bosses that wander between the homes of the field and
// two big ones that stand, invented players beside the player, aircraft that catch up with the bosses,
// attacks that return real fights, and a victory that leaves a box.
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/TwinsMessages.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/raids/RaidState.h"

namespace sandbox {
namespace {

using enum TwinsBossState;

constexpr int32_t warSeconds = 2400;
constexpr int64_t smallBossHp = 3000;
constexpr int64_t bigBossHp = 9000;
constexpr int64_t playerHarm = 1200;
constexpr float bossSpeed = 6;
constexpr float turn = 0.5f;
constexpr int16_t playerNature = 21;
constexpr float pushDelay = 0.1f;
// The map's field is 580 by 676 points, and the map shows it whole. The guardians go round a diamond in its
// upper part, each a leg behind the next; a leg takes a whole number of seconds, and the diamond is wide and
// tall enough that no two islands ever meet, at a corner or across it. The big ones stand at either side
// below it, clear of every guardian, felled or not, with room under them for their panels; between them the
// aircraft wait, where no island passes over them.
constexpr Point homes[] = {{290, 598}, {449.6f, 471}, {290, 344}, {130.4f, 471}};
constexpr Point bigPlaces[] = {{118, 136}, {462, 136}};
constexpr Point startPlace{290, 136};
constexpr size_t helpers = 3;
constexpr uint8_t attacked = 1;
constexpr uint8_t notInside = 3;
constexpr int8_t boxLevel = 2;
constexpr uint8_t bossInvincible = 4;
/// The others strike the boss that they sit in this often, each for this much: one of them alone takes
/// about four minutes over a guardian, so that a player who sets out for any of them when the war begins,
/// flies there and fights by hand still finds it standing, and a big one some six minutes for two of them;
/// the war is still over within twenty minutes though the player fights little.
constexpr float blowSeconds = 5;
constexpr int64_t helperHarm = 60;
/// How long the two big ones stay invincible once the four guardians have fallen.
constexpr int32_t invincibleSeconds = 10;

struct TwinsWar {
    static constexpr auto name = "twinsWar";

    bool running = false;
    int32_t endTime = 0;
    std::vector<Vey_Twins_Mine> bosses;
    std::vector<Vey_Twins_Player> players;
    bool boxOpen = false;
    uint32_t number = 0;
    /// When the others last struck; a war read back strikes anew.
    double lastBlow = 0;

    void fields(auto& io) { io(running, endTime, bosses, players, boxOpen, number); }

    Vey_Twins_Mine* boss(int id) {
        for (Vey_Twins_Mine& each : bosses)
            if (each.mineID == id) return &each;
        return nullptr;
    }
    /// Each at his own level, as every other list shows him.
    std::vector<Vey_Twins_Rank_Del> ranks(Player& player) const {
        std::vector<Vey_Twins_Rank_Del> rows;
        for (const Vey_Twins_Player& p : players) {
            const Townsperson* person = findTownsperson(static_cast<uint32_t>(p.roleID));
            const uint16_t level = person ? person->level : asTownsperson(player).level;
            rows.push_back({{p.roleID, p.serverID},
                            static_cast<int16_t>(level),
                            p.name,
                            p.score,
                            static_cast<int8_t>(p.attr)});
        }
        return rows;
    }
};

TwinsWar& war(Player& player) {
    return player.state<TwinsWar>();
}

std::vector<Vey_Twins_Home> homeList() {
    std::vector<Vey_Twins_Home> list;
    for (size_t i = 0; i < std::size(homes); ++i) list.push_back({static_cast<int8_t>(i + 1), homes[i]});
    return list;
}

/// Where the boss is now; one that has reached its home sets off for the next at the second it arrived, so
/// that the four keep their distances however late the step that sees it.
Point bossNow(Player& player, Vey_Twins_Mine& boss, bool& turned) {
    if (boss.mineID > 4 || boss.moveTarget < 1) return boss.pos;
    for (;;) {
        const Point home = homes[boss.moveTarget - 1];
        const Point now = raidflight::chaseFixAt(boss.pos, home, boss.speed, boss.startSec, player.now());
        if (now != home || boss.startSec < 1) return now;
        boss.startSec += static_cast<int32_t>(std::lround((home - boss.pos).length() / boss.speed));
        boss.pos = home;
        boss.moveTarget = static_cast<int8_t>(boss.moveTarget % 4 + 1);
        turned = true;
    }
}

void push(Player& player, std::vector<Vey_Twins_Player_S> players, std::vector<Vey_Twins_Mine_s> bosses) {
    player.push(TwinsUpdate{std::move(players), std::move(bosses)});
}

bool inside(const Vey_Twins_Mine& boss, RaidPlayerKey key) {
    return std::ranges::any_of(boss.occupants, [&](const auto& seat) { return seat.key() == key; });
}

/// The first boss still standing, the guardians before the big ones.
Vey_Twins_Mine* nextBoss(TwinsWar& state, size_t helper) {
    std::vector<Vey_Twins_Mine*> standing;
    for (Vey_Twins_Mine& boss : state.bosses)
        if (boss.state == alive || boss.state == invincible) standing.push_back(&boss);
    if (standing.empty()) return nullptr;
    return standing[helper % standing.size()];
}

void fell(Player& player, Vey_Twins_Mine& boss, std::vector<Vey_Twins_Player_S>& moved) {
    TwinsWar& state = war(player);
    boss.nowBlood = boss.blood = 0;
    boss.state = destroyed;
    boss.occupants.clear();
    // The others set off for another boss; the player chooses his own.
    for (size_t i = 1; i < state.players.size(); ++i) {
        Vey_Twins_Player& flyer = state.players[i];
        if (flyer.mineID != boss.mineID) continue;
        const Vey_Twins_Mine* next = nextBoss(state, i);
        flyer.mineID = next ? next->mineID : int8_t{0};
        flyer.startSec = next ? static_cast<int32_t>(player.now()) : 0;
        moved.push_back(flyer);
    }
    if (state.players.empty() || state.players.front().mineID != boss.mineID) return;
    // The player is told too, whoever struck the last blow: else his aircraft stays hidden in a boss that has
    // gone.
    Vey_Twins_Player& me = state.players.front();
    me.mineID = 0;
    if (std::ranges::none_of(moved, [&](const Vey_Twins_Player_S& p) { return p.key() == me.key(); }))
        moved.push_back(me);
}

/// The others wear down the bosses that they sit in, as the player does with his attacks.
void strike(Player& player, std::vector<Vey_Twins_Player_S>& moved, std::vector<Vey_Twins_Mine_s>& changed) {
    TwinsWar& state = war(player);
    for (size_t i = 1; i < state.players.size(); ++i) {
        Vey_Twins_Player& flyer = state.players[i];
        Vey_Twins_Mine* boss = state.boss(flyer.mineID);
        if (!boss || boss->state == destroyed) {
            // One whose boss fell before another stood sets off once the big ones are out.
            const Vey_Twins_Mine* next = nextBoss(state, i);
            if (!next) continue;
            flyer.mineID = next->mineID;
            flyer.startSec = static_cast<int32_t>(player.now());
            moved.push_back(flyer);
            continue;
        }
        if (boss->state != alive || !inside(*boss, flyer.key())) continue;
        const int64_t harm = std::min(boss->nowBlood, helperHarm);
        boss->nowBlood -= harm;
        boss->blood = static_cast<int8_t>(boss->nowBlood * 100 / boss->maxBlood);
        flyer.score += harm;
        // The map hears of each blow, so that its bars go down as the boss's own window does.
        if (boss->nowBlood <= 0) fell(player, *boss, moved);
        changed.push_back(*boss);
    }
}

/// Once the four guardians are down, the two big ones come out, invincible for a while.
void bringOutTheBigOnes(Player& player, std::vector<Vey_Twins_Mine_s>& changed) {
    TwinsWar& state = war(player);
    const auto now = static_cast<int32_t>(player.now());
    const bool guardiansDown =
        std::ranges::all_of(state.bosses, [](const auto& b) { return b.mineID > 4 || b.state == destroyed; });
    for (Vey_Twins_Mine& boss : state.bosses) {
        if (boss.mineID <= 4) continue;
        if (boss.state == absent && guardiansDown) {
            boss.state = invincible;
            boss.startSec = now;
            changed.push_back(boss);
        } else if (boss.state == invincible && now - boss.startSec >= invincibleSeconds) {
            boss.state = alive;
            boss.startSec = 0;
            changed.push_back(boss);
        }
    }
}

/// A victory leaves a box and a ranking; a war whose time ran out leaves neither.
void endWar(Player& player, bool won) {
    TwinsWar& state = war(player);
    if (!state.running) return;
    state.running = false;
    state.boxOpen = won;
    RaidStage& raid = raidOf(player, RaidKind::twins);
    raid.atWar = raid.queued = false;
    player.push(won ? TwinsWarEnd{TwinsWarEnd::victory, boxLevel, state.ranks(player)}
                    : TwinsWarEnd{.result = 0});
}

/// The aircraft chase their bosses; one that has caught up gets in.
void step(Player& player, uint32_t number) {
    TwinsWar& state = war(player);
    if (!state.running || state.number != number) return;
    std::vector<Vey_Twins_Player_S> moved;
    std::vector<Vey_Twins_Mine_s> changed;
    for (Vey_Twins_Mine& boss : state.bosses) {
        bool turned = false;
        bossNow(player, boss, turned);
        if (turned) changed.push_back(boss);
    }
    for (Vey_Twins_Player& flyer : state.players) {
        Vey_Twins_Mine* boss = state.boss(flyer.mineID);
        if (!boss || flyer.startSec == 0 || inside(*boss, flyer.key())) continue;
        bool turned = false;
        const Point goal = bossNow(player, *boss, turned);
        const raidflight::ChaseStep fix = raidflight::chaseStep(flyer.pos, goal, 16 + 4.f * flyer.fly, turn);
        flyer.pos = fix.position;
        if (!fix.arrived) continue;
        flyer.pos = goal;
        flyer.startSec = 0;
        boss->occupants.push_back({flyer.roleID, flyer.serverID});
        moved.push_back(flyer);
        changed.push_back(*boss);
    }
    const double now = player.now();
    // Nobody strikes while the war is still counted down on the map.
    const bool begun = now >= state.endTime - warSeconds;
    if (begun && now - state.lastBlow >= blowSeconds) {
        state.lastBlow = now;
        strike(player, moved, changed);
    }
    bringOutTheBigOnes(player, changed);
    if (!moved.empty() || !changed.empty()) push(player, moved, changed);
    if (std::ranges::all_of(state.bosses,
                            [](const auto& b) { return b.mineID <= 4 || b.state == destroyed; }))
        return endWar(player, true);
    if (now >= state.endTime) return endWar(player, false);
    player.after(turn, [number](Player& p) { step(p, number); });
}

/// Those of the town who help in a war that began while the player was away.
std::vector<Townsperson> townHelpers() {
    std::vector<Townsperson> people;
    for (size_t i = 0; i < helpers; ++i) people.push_back(townsperson(5 + i * 4));
    return people;
}

/// The others whom the war's room gathered, or the town's helpers when there was no room.
std::vector<Townsperson> roomHelpers(Player& player) {
    std::vector<Townsperson> people = roomMembers(player, RaidKind::twins);
    return people.empty() ? townHelpers() : people;
}

void startWar(Player& player, int32_t endTime, const std::vector<Townsperson>& others = townHelpers()) {
    TwinsWar& state = war(player);
    const uint32_t number = state.number + 1;
    state = TwinsWar{.running = true, .endTime = endTime, .number = number};
    const auto now = static_cast<int32_t>(player.now());
    for (int8_t id = 1; id <= 6; ++id) {
        const bool big = id > 4;
        Vey_Twins_Mine boss;
        boss.mineID = id;
        boss.moveTarget = big ? int8_t{0} : static_cast<int8_t>(id % 4 + 1);
        // The big ones come out later.
        boss.state = big ? absent : alive;
        boss.blood = 100;
        boss.maxBlood = boss.nowBlood = big ? bigBossHp : smallBossHp;
        boss.pos = big ? bigPlaces[id - 5] : homes[id - 1];
        boss.startSec = big ? 0 : now;
        boss.attr = static_cast<int8_t>(big ? 20 + id - 4 : id);
        boss.display = static_cast<int16_t>(big ? 20 + id - 4 : 1000 + id);
        boss.speed = bossSpeed;
        state.bosses.push_back(boss);
    }
    const Townsperson me = asTownsperson(player);
    auto flyer = [&](const Townsperson& person, Point at, int8_t aircraft) {
        Vey_Twins_Player p;
        p.roleID = static_cast<int32_t>(person.roleId);
        p.serverID = person.server;
        p.blood = 100;
        p.pos = at;
        p.fly = aircraft;
        p.attr = static_cast<int8_t>(playerNature);
        p.fightPower = static_cast<int64_t>(person.fightPower);
        p.name = person.name;
        return p;
    };
    state.players.push_back(flyer(me, startPlace, flownAircraft(player)));
    // The others set off at once after the bosses the player does not choose in the journeys.
    constexpr int8_t helperBosses[] = {1, 3, 4};
    for (size_t i = 0; i < others.size(); ++i) {
        state.players.push_back(flyer(others[i], startPlace + Point{static_cast<float>(i) * 70 - 70, -60},
                                      static_cast<int8_t>(1 + i)));
        state.players.back().mineID = helperBosses[i % std::size(helperBosses)];
        state.players.back().startSec = now;
    }
    player.after(turn, [number](Player& p) { step(p, number); });
}

TwinsWarBaseInfoReply warBaseInfo(Player& player, const RaidNoFields&) {
    TwinsWar& state = war(player);
    if (!state.running) return {};
    for (Vey_Twins_Mine& boss : state.bosses) {
        bool turned = false;
        bossNow(player, boss, turned);
    }
    return {raidAtWar, 1, state.endTime, startPlace, homeList(), state.bosses, state.players};
}

RaidResult move(Player& player, const RaidValue<int8_t>& request) {
    TwinsWar& state = war(player);
    Vey_Twins_Mine* boss = state.boss(request.value);
    // A player whose entry went unanswered has no place in the war.
    if (!state.running || !boss || boss->state == destroyed || state.players.empty()) return {2};
    Vey_Twins_Player& me = state.players.front();
    for (Vey_Twins_Mine& each : state.bosses)
        std::erase_if(each.occupants, [&](const auto& s) { return s.key() == me.key(); });
    me.mineID = request.value;
    me.startSec = static_cast<int32_t>(player.now());
    push(player, {me}, {});
    return {1};
}

TwinsAttackReply attack(Player& player, const RaidValue<int8_t>& request) {
    TwinsWar& state = war(player);
    Vey_Twins_Mine* boss = state.boss(request.value);
    if (!state.running || !boss || state.players.empty()) return {{.result = notInside}};
    Vey_Twins_Player& me = state.players.front();
    if (!inside(*boss, me.key())) return {{.result = notInside}};
    if (boss->state == invincible) return {{.result = bossInvincible}};
    BossTarget target = raidBoss(boss->display);
    target.hpMax = boss->maxBlood;
    target.hp = boss->nowBlood;
    target.harm = std::min(boss->nowBlood, playerHarm);
    const int64_t harm = target.harm;
    TwinsAttackReply reply{{.result = attacked, .fight = makeBossFight(ownSide(player), target)}};
    boss->nowBlood -= harm;
    boss->blood = static_cast<int8_t>(boss->nowBlood * 100 / boss->maxBlood);
    me.score += harm;
    std::vector<Vey_Twins_Player_S> moved{me};
    if (boss->nowBlood <= 0) {
        fell(player, *boss, moved);
        moved.front() = me;
    }
    reply.rewards = {{.coin = 1500, .items = {{.typeID = 22501, .count = 1}}}};
    // What the result shows is paid.
    for (const Zan_RewardData& reward : reply.rewards) grant(player, reward);
    const Vey_Twins_Mine_s changed = *boss;
    player.after(pushDelay, [changed, moved](Player& p) { push(p, moved, {changed}); });
    return reply;
}

/// A war read back after a restart has lost its steps, so a login takes them up again.
void keepWar(Player& player) {
    TwinsWar& state = war(player);
    if (!state.running) return;
    const uint32_t number = ++state.number;
    player.after(turn, [number](Player& p) { step(p, number); });
}

}  // namespace

void startTwinsWar(Player& player, int32_t endTime) {
    startWar(player, endTime, roomHelpers(player));
    player.push(warBaseInfo(player, {}));
}

void serveTwinsWar(Server& server) {
    server.onLogin(keepWar);
    server.answer(twinsRaid.warBaseInfo.id, warBaseInfo);
    server.answer(twinsRaid.self.id, twinsRaid.self.reply, [](Player& player, const RaidNoFields&) {
        TwinsWar& state = war(player);
        Vey_Twins_Player_S self;
        if (!state.players.empty()) self = state.players.front();
        return TwinsSelfReply{self, playerNature};
    });
    server.answer(twinsRaid.move.id, twinsRaid.move.reply, move);
    server.answer(twinsRaid.moveStop.id, twinsRaid.moveStop.reply,
                  [](Player& player, const RaidNoFields&) -> RaidNoFields {
                      TwinsWar& state = war(player);
                      if (state.players.empty()) return {};
                      state.players.front().startSec = 0;
                      state.players.front().mineID = 0;
                      return {};
                  });
    server.answer(twinsRaid.attack.id, attack);
    server.answer(
        twinsRaid.roleDetail.id, twinsRaid.roleDetail.reply,
        [](Player& player, const RaidRoleDetail& request) {
            const Townsperson* person = findTownsperson(static_cast<uint32_t>(request.roleID));
            const Townsperson me = asTownsperson(player);
            BossRaidRoleDetailReply reply;
            for (const Vey_GerView& monster : (person ? *person : me).team)
                reply.monsters.push_back({monster.typeID, 1000, 1000, static_cast<int8_t>(monster.rank)});
            return reply;
        });
    server.answer(twinsRaid.getRank.id, twinsRaid.getRank.reply, [](Player& player, const RaidNoFields&) {
        return TwinsGetRankReply{{war(player).ranks(player)}};
    });
    server.answer(twinsRaid.openRewardBox.id, twinsRaid.openRewardBox.reply,
                  [](Player& player, const RaidValue<uint8_t>&) -> BossRaidOpenBoxReply {
                      TwinsWar& state = war(player);
                      if (!std::exchange(state.boxOpen, false)) return {2};
                      BossRaidOpenBoxReply reply{BossRaidOpenBoxReply::opened,
                                                 {{.coin = 8000, .items = {{.typeID = 22503, .count = 1}}}}};
                      for (const Zan_RewardData& reward : reply.rewards) grant(player, reward);
                      return reply;
                  });
    // A war that began while the player was in town.
    server.offerPush("twins-war", [](Player& player) {
        startWar(player, static_cast<int32_t>(player.now()) + warSeconds);
    });
    // Another player fells the boss that the player sits in.
    server.offerPush("twins-boss-felled", [](Player& player) {
        TwinsWar& state = war(player);
        if (!state.running || state.players.empty()) return;
        Vey_Twins_Player& me = state.players.front();
        Vey_Twins_Mine* boss = state.boss(me.mineID);
        if (!boss) return;
        boss->nowBlood = boss->blood = 0;
        boss->state = destroyed;
        boss->occupants.clear();
        me.mineID = 0;
        push(player, {me}, {*boss});
    });
    server.offerPush("twins-war-won", [](Player& player) { endWar(player, true); });
    // The bosses outlived the war's time: no box and no ranking.
    server.offerPush("twins-war-timeout", [](Player& player) { endWar(player, false); });
}

}  // namespace sandbox
