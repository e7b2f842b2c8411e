// The Hua Rong run, open until a journey pushes "huarong-stop". "huarong-tenth-floor" puts the run one
// win short of a pass reward.
#include "Common/Lookup.h"
#include "Game/pve/data/HuaRongMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/pve/Stages.h"

namespace sandbox {
namespace {

constexpr uint8_t dailyLives = 3;
constexpr uint16_t floorsPerTier = 10;
constexpr uint32_t closedSeconds = 600;

struct Buff {
    uint32_t price;
    uint16_t attack;
    uint16_t hp;
};
// A buy request picks a row by its place, counted from 1, and the price is paid in morale.
constexpr Buff buffs[] = {{10, 3, 0}, {20, 7, 0}, {40, 15, 0}, {10, 0, 3}, {20, 0, 7}, {40, 0, 15}};

// A dungeon's id is its floor times ten plus its route, so route 3 of floor 12 is 123. Routes
// outside 1 to 3 give null, since a route of 11 would reach into the ids of the next floor. The
// tables are loaded once, at the first call.
const Zan_DungeonData* findRoute(int floor, int route) {
    static const HuaRongTables tables = HuaRongTables::load();
    return route < 1 || route > 3 ? nullptr
                                  : tables.getDungeonByID(static_cast<uint16_t>(floor * 10 + route));
}

// The tier is rounded down: floor 20 at star 2 has tier 2 and pays 20,000 coins and 80 gold, while
// a floor below 10 has tier 0 and leaves just the items.
Zan_RewardData passReward(uint32_t star, uint32_t floor) {
    const uint32_t tier = floor / floorsPerTier;
    return {.coin = 5000 * star * tier, .gold = 20 * star * tier, .items = {{.typeID = 34050, .count = 2}}};
}

struct HuaRongState {
    static constexpr auto name = "hua rong";
    HronRunState run;
    uint8_t star = 1;
    bool selected = false;
    int16_t bestScore = 0;
    // Zero while the event is open, otherwise the time at which it opens again.
    uint32_t opensAt = 0;
    // Zero at first, so that the first call of runOf sets up the day.
    uint32_t dayEnd = 0;

    void fields(auto& io) { io(run, star, selected, bestScore, opensAt, dayEnd); }

    // Sets the floor to be fought next and the ids of its routes. Standing on floor 8 counts as a
    // score of 7. The best score does not drop when a later run starts again from floor 1.
    void climbTo(uint16_t floor) {
        run.floor = floor;
        for (int route = 1; uint16_t& id : run.dungeonIDs) id = static_cast<uint16_t>(floor * 10 + route++);
        bestScore = std::max(bestScore, static_cast<int16_t>(floor - 1));
    }

    // Every two floors improve the rank by one: a score of 20 gives rank 5, and 28 or more gives
    // rank 1. Rank 0 stands for a player without a score.
    HronStanding standing() const {
        return {bestScore, static_cast<int16_t>(bestScore > 0 ? std::max(1, 15 - bestScore / 2) : 0)};
    }
};

// The scores fall by two from 28, in step with HuaRongState::standing: the fifth person has 20,
// the score that earns rank 5. Both the star and firstPerson shift which townsfolk are listed.
HronRankList ranking(uint8_t star, size_t firstPerson) {
    HronRankList list{star};
    for (size_t i = 0; i < HuaRongTables::rewardedRanks; ++i) {
        const Townsperson& person = townsperson(firstPerson + star + i);
        list.roles.push_back(
            {person.name, static_cast<uint16_t>(28 - 2 * i), static_cast<int32_t>(person.roleId)});
    }
    return list;
}

// The day's change and the end of a closure are worked out on access, not by a timer, so handlers
// must get the state through here. A new day replaces the whole state, including the chosen star,
// the best score and a closure. Afterwards opensAt is non-zero just while the event is closed,
// which the handlers rely on.
HuaRongState& runOf(Player& player) {
    auto& state = player.state<HuaRongState>();
    if (player.now() >= state.dayEnd)
        state = {.run = {.challengeTimes = dailyLives}, .dayEnd = nextMidnight(player)};
    if (player.now() >= state.opensAt) state.opensAt = 0;
    return state;
}

/// The player stands in today's list of the difficulty they chose, at the rank that their standing tells.
HronRankList todaysRanking(Player& player, uint8_t star) {
    HronRankList list = ranking(star, 0);
    const HuaRongState& state = runOf(player);
    const HronStanding standing = state.standing();
    // A rank beyond the list has to return here, as the insertion below needs a position inside
    // it.
    if (star != state.star || standing.bestScore <= 0 || standing.rank > std::ssize(list.roles)) return list;
    const RoleRecord& role = trainer(player);
    list.roles.insert(list.roles.begin() + standing.rank - 1,
                      {role.name, static_cast<uint16_t>(standing.bestScore), static_cast<int32_t>(role.uid)});
    // The insertion made the list one longer, so its last person drops out.
    list.roles.resize(HuaRongTables::rewardedRanks);
    return list;
}

void answerInfo(Player& player, const HronInfo&) {
    const HuaRongState& state = runOf(player);
    if (state.opensAt != 0) return player.push(HronClosedInfo{static_cast<int32_t>(state.opensAt)});
    if (state.run.floor > 0) return player.push(state.run);
    player.push(HronOpenInfo{state.run.challengeTimes, state.bestScore, state.star, state.selected});
}

// Code 1 means closed and 2 no lives left. The refusal goes out as a message of its own, hence the
// empty return. A run already under way comes back unchanged, so a second request does not reset
// its floor.
std::optional<HronRunState> startRun(Player& player, const HronInfoOn&) {
    HuaRongState& state = runOf(player);
    if (state.opensAt != 0 || state.run.challengeTimes == 0) {
        player.push(HronStartRefused{static_cast<uint8_t>(state.opensAt != 0 ? 1 : 2)});
        return std::nullopt;
    }
    if (state.run.floor == 0) state.climbTo(1);
    return state.run;
}

/// A floor won brings the run its courage and the route's drop, which is all that its result tells of.
p_reward payFloor(Player& player, const Zan_DungeonData& dungeon) {
    grant(player, Zan_RewardData{.items = {{dungeon.dropItem1}}});
    return {.present = true, .itemDrops = {{.itemTypeID = dungeon.dropItem1, .itemLevel = 1, .itemNum = 1}}};
}

HronFightResult fight(Player& player, const HronFight& request) {
    HuaRongState& state = runOf(player);
    HronRunState& run = state.run;
    if (state.opensAt != 0) return {2};
    if (run.challengeTimes == 0) return {6};
    // If even the first route is missing, the tables end here and the run has passed the last
    // floor.
    if (run.floor > 0 && !findRoute(run.floor, 1)) return {7};
    const Zan_DungeonData* dungeon = findRoute(run.floor, request.choice);
    if (!dungeon) return {3};

    const FightSide boss = loneBoss(static_cast<uint16_t>(dungeon->dungeonIcon));
    // The refusals above must come first: winsNextFight uses up an announced defeat, which a
    // refused fight should leave for the next one.
    HronFightResult reply{1, fightAgainst(player, boss, winsNextFight(player))};
    if (reply.fight.won()) {
        reply.reward = payFloor(player, *dungeon);
        run.morale += static_cast<uint32_t>(dungeon->addMorale);
        run.lastFightResult = 1;
        // Must come before climbTo, which moves the floor on: a win on floor 10 notes a reward for
        // floor 10 and then puts the run on floor 11.
        if (run.floor % floorsPerTier == 0) run.passReward = run.floor;
        state.climbTo(run.floor + 1);
    } else {
        // The floor stays, so the next attempt meets the same routes. The count cannot wrap, as
        // zero was refused above.
        --run.challengeTimes;
        run.lastFightResult = Zan_EventData2::mayGoOn;
    }
    return reply;
}

/// Nothing asks for the new state or, after a defeat, for the rank; both must follow the reply.
void answerFight(Player& player, const HronFight& request) {
    const HronFightResult reply = fight(player, request);
    player.push(reply);
    if (reply.result != 1) return;
    player.push(runOf(player).run);
    if (!reply.fight.won()) player.push(HronRankReply{runOf(player).standing()});
}

HronBuyResult buyBuff(Player& player, const HronBuy& request) {
    HuaRongState& state = runOf(player);
    HronRunState& run = state.run;
    const Buff* buff = elementAt(buffs, request.choice - 1);
    if (state.opensAt != 0) return {3};
    if (run.floor == 0 || run.challengeTimes == 0) return {4};
    // The test on morale keeps the subtraction from going below zero. Bonuses add up over
    // purchases: with 25 morale, choice 2 costs 20, adds 7 attack and leaves 5.
    if (!buff || run.morale < buff->price) return {2};
    run.morale -= buff->price;
    run.attackAdd += buff->attack;
    run.hpAdd += buff->hp;
    return {1, run.morale, run.attackAdd, run.hpAdd};
}

// The difficulty can be chosen once a day: the flag stays set until runOf starts a new day, even
// through stopEvent.
HronSelectResult selectStar(Player& player, const HronSelect& request) {
    HuaRongState& state = runOf(player);
    if (state.selected || request.choice < 1 || request.choice > HuaRongTables::stars) return {2};
    state.star = request.choice;
    state.selected = true;
    return {1};
}

HronSuccRewardResult claimPassReward(Player& player, const HronSuccReward&) {
    HuaRongState& state = runOf(player);
    if (state.run.passReward == 0) return {1};
    // The exchange clears the reward before it is granted, so a second claim finds zero and gets
    // result 1.
    const Zan_RewardData reward = passReward(state.star, std::exchange(state.run.passReward, 0));
    grant(player, reward);
    return {HronSuccRewardResult::claimed, reward};
}

// Drops the run with its morale, bonuses and pass reward, and gives the next one full lives. The
// star and the best score lie outside the run and survive, so the standing pushed here still
// counts.
void stopEvent(Player& player) {
    HuaRongState& state = runOf(player);
    state.opensAt = player.now() + closedSeconds;
    state.run = {.challengeTimes = dailyLives};
    player.push(HronStopped{state.standing()});
}

}  // namespace

void serveHuaRong(Server& server) {
    server.answer([](Player& player, const HronOpenTime&) {
        const HuaRongState& state = runOf(player);
        return HronOpenTimeReply{static_cast<int32_t>(state.opensAt), state.star, state.selected};
    });
    server.answer([](Player&, const HronPass&) { return HronPassReply{.vipNeed = 3, .levelNeed = 50}; });
    server.answer(answerInfo);
    server.answer(selectStar);
    server.answer(startRun);
    server.refuseWith(
        [](Player&, const HronInfoOn&, int code) { return HronStartRefused{static_cast<uint8_t>(code)}; });
    server.answer(answerFight);
    server.refuseWith(
        [](Player&, const HronFight&, int code) { return HronFightResult{static_cast<uint8_t>(code)}; });
    server.answer(buyBuff);
    server.answer(claimPassReward);
    server.answer([](Player&, const HronRewardView& request) {
        return HronRewardViewResult{1, passReward(request.star, request.floor)};
    });
    server.answer([](Player& player, const HronRank&) { return HronRankReply{runOf(player).standing()}; });
    server.answer([](Player& player, const HronCurRankList& request) {
        return HronCurRankListReply{todaysRanking(player, request.choice)};
    });
    // Starts seven townsfolk further on than today's list and does not include the player.
    server.answer([](Player&, const HronLastRankList& request) {
        return HronLastRankListReply{ranking(request.choice, 7)};
    });

    server.offerPush("huarong-stop", stopEvent);
    server.offerPush("huarong-tenth-floor", [](Player& player) {
        runOf(player).climbTo(floorsPerTier);
        player.push(runOf(player).run);
    });
}

}  // namespace sandbox
