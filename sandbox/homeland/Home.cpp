/*
 * Keeps a player's homeland and answers its requests: buildings raised with homeland points, the
 * Moteng's levels that are fought for and then set to produce, and timed tasks that can be shared
 * as bounties. All of it lives in one HomeState per player, which the handlers change in place.
 * Handlers test a request fully before they pay or change anything, with the payment as the last
 * test. Timed tasks are settled by settleDueTasks, which runs from a timer set when a task is sent
 * or shared, and again whenever a task list is asked for.
 */
#include "sandbox/homeland/Home.h"
#include "Common/Lookup.h"
#include "Game/homeland/data/HomeMessages.h"
#include "Game/homeland/data/HomeTables.h"
#include "Game/player/data/Currency.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/pve/Stages.h"

namespace sandbox {
namespace {

// The top level of buildings is the stage times this: 5 at stage 1, 10 at stage 2 and 15 at stage
// 3.
constexpr int levelsPerStage = 5;
constexpr int motengLevels = 7;
constexpr int bountyWinRate = 60;
constexpr int bountiesPerDay = 5;
constexpr uint16_t woodenChest = 22001;

/// Tasks differ by their id, which counts from 1.
Vey_HomeTaskData makeTask(int id, uint32_t ownerID, std::string ownerName) {
    // The quality runs from 1 to 7 and sets level, time, points and chests. Id 6 gives quality 7,
    // so level 55, seven hours, 350 points and 7 chests; id 7 wraps round to quality 1.
    const auto quality = static_cast<uint8_t>(1 + id % 7);
    return {.taskTemplateID = id,
            .taskQuality = quality,
            .taskLevel = 20 + quality * 5,
            .targetTypeIDs = {3010, 2020, 4030},
            .targetNum = 1 + id % Vey_HomeTaskData::slotCount,
            .finishTime = quality * secondsPerHour,
            .homeTaskPoint = quality * 50,
            .reward = {.items = {{.typeID = woodenChest, .count = quality}}},
            .state = HomeTaskState::notStarted,
            .roleID = ownerID,
            .ownerRoleID = ownerID,
            .taskNameID = 1 + id % 4,
            .ownerName = std::move(ownerName)};
}

// The defaults are a beginner's homeland; start changes them for a veteran only.
struct HomeState {
    static constexpr auto name = "home";
    uint8_t stage = 1;
    std::array<int32_t, 3> buildingLevels{1, 1, 1};
    // The player's own tasks, including shared ones, and the friends' bounties that he has
    // accepted. A shared task is also copied into bounties.
    std::vector<Vey_HomeTaskData> tasks;
    std::vector<Vey_HomeTaskData> bounties;
    // Read when the Moteng's levels are first built. From then on the states in moteng are what
    // counts.
    int32_t conqueredLevels = 0;
    /// The Moteng's levels as they stand, once they have been shown.
    std::vector<Vey_HomeCirrusData> moteng;
    /// Friends' bounties that the player has done to their end; they count among those accepted.
    int32_t bountiesDone = 0;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        stage = 2;
        // With stage 2 the top level is 10, so the first building is already there and the others
        // are 2 and 3 levels short.
        buildingLevels = {10, 8, 7};
        conqueredLevels = 2;
        for (int id = 1; id <= 4; ++id)
            tasks.push_back(makeTask(id, trainer(player).uid, trainer(player).name));
        // The ids go on from those of the own tasks, because operateTask searches both lists by id
        // and must not find two different tasks under one.
        for (int id = 5; id <= 7; ++id) {
            const Townsperson& owner = townsperson(id);
            Vey_HomeTaskData& bounty = bounties.emplace_back(makeTask(id, owner.roleId, owner.name));
            bounty.state = HomeTaskState::posted;
            // The bounties run out one after another, 5, 6 and 7 hours from now.
            bounty.timeoutTimeStamp = player.now() + id * secondsPerHour;
        }
    }

    // The fields are visited without names, so their order is part of the saved form.
    void fields(auto& io) {
        io(stage, buildingLevels, tasks, bounties, conqueredLevels, moteng, bountiesDone);
    }
};

HomeInfoReply showHome(Player& player, const HomeInfo&) {
    const HomeState& home = player.state<HomeState>();
    HomeInfoReply reply{.stage = home.stage, .needBountyWinRate = bountyWinRate};
    int32_t index = 0;
    for (const int32_t level : home.buildingLevels) {
        // Each entry is the building's number from 1, its level and the top level of the present
        // stage.
        reply.buildings.push_back({++index, level, home.stage * levelsPerStage});
    }
    return reply;
}

/// A friend's home is one stage further on every third friend, his buildings a little below the player's.
HomeFriendReply showFriendHome(Player&, const HomeGetFriend& request) {
    const Townsperson* person = findTownsperson(request.value);
    // The remainder gives a stage from 1 to 3, and an unknown friend gets stage 1. Role id 4 gives
    // stage 2 and buildings at 5, 6 and 7 of 10. The highest, stage * 2 + 3, never passes the top
    // of stage * 5.
    const auto stage = static_cast<uint8_t>(person ? 1 + person->roleId % 3 : 1);
    HomeFriendReply reply{.stage = stage};
    for (int32_t index = 1; index <= 3; ++index)
        reply.buildings.push_back({index, stage * 2 + index, stage * levelsPerStage});
    return reply;
}

/// Raising a building costs its level row's price in homeland points.
HomeBuildResult build(Player& player, const HomeBuild& request) {
    HomeState& home = player.state<HomeState>();
    // Buildings are numbered from 1 in requests and from 0 in the array; any other number gives
    // null and is refused below.
    int32_t* level =
        request.value >= 1 && request.value <= 3 ? &home.buildingLevels[size_t(request.value - 1)] : nullptr;
    if (!level || *level >= home.stage * levelsPerStage) return {.result = 2};
    // The price grows with the present level and the building's number: the third at level 7 costs
    // 7 * 140 = 980 points for level 8.
    const int price = *level * (100 + (request.value - 1) * 20);
    // A negative amount is a payment, and a false answer leaves the level as it was.
    if (!addHomelandPoints(player, -price)) return {.result = 3};
    ++*level;
    return {homeSuccess, {{request.value, *level, home.stage * levelsPerStage}}};
}

/// The stage goes up once every building has reached the stage's top level; the new levels come as home info.
HomeUpStageResult upStage(Player& player, const HomeUpStage&) {
    HomeState& home = player.state<HomeState>();
    const bool ready = std::ranges::all_of(
        home.buildingLevels, [&](int32_t level) { return level >= home.stage * levelsPerStage; });
    // The order matters: points are taken by the last condition, which is reached only when the
    // buildings are ready and the stage is below 3. Going from stage 2 to 3 costs 2000.
    if (!ready || home.stage >= 3 || !addHomelandPoints(player, -home.stage * 1000)) return {2};
    ++home.stage;
    // The delay lets the answer go out first. The callback reads the homeland when it runs, not as
    // it is now.
    player.after(0.1f, [](Player& later) { later.push(showHome(later, {})); });
    return {homeSuccess};
}

// Builds the levels on first use and returns the saved ones afterwards. The list then always has
// motengLevels entries, which lets the callers index it after checking the number alone.
std::vector<Vey_HomeCirrusData>& motengOf(Player& player) {
    HomeState& home = player.state<HomeState>();
    if (!home.moteng.empty()) return home.moteng;
    for (int index = 1; index <= motengLevels; ++index) {
        // With 2 conquered levels, 1 and 2 are conquered, 3 is open to fight and 4 to 7 wait for
        // the one before them.
        const MotengState open =
            index <= home.conqueredLevels ? MotengState::conquered : MotengState::unconquered;
        home.moteng.push_back(
            {.cirrusIndex = index,
             .needRoleLevel = 15 + index * 10,
             .needCirrusLevel = index * 2 - 1,
             .isWin = index <= home.conqueredLevels + 1 ? open : MotengState::previousUnconquered,
             .needTiLi = 5 + index,
             .needGold = 10 * index});
    }
    return home.moteng;
}

HomeCirrusInfoReply showMoteng(Player& player, const HomeCirrusInfo&) {
    return {motengOf(player)};
}

/// The player wins, and the next level opens.
HomeCirrusFightResult fightMoteng(Player& player, const HomeCirrusFight& request) {
    auto& levels = motengOf(player);
    Vey_HomeCirrusData* level =
        request.value >= 1 && request.value <= motengLevels ? &levels[size_t(request.value - 1)] : nullptr;
    // A conquered level may be fought again; only one whose predecessor is unbeaten is refused.
    if (!level || level->isWin == MotengState::previousUnconquered) return {.result = 2};
    const bool win = winsNextFight(player);
    // Only the first win changes states. Without this test, beating level 2 again would set a
    // conquered level 3 back to unconquered.
    if (win && level->isWin == MotengState::unconquered) {
        level->isWin = MotengState::conquered;
        // The request counts from 1, so its value is already the index of the next level. The last
        // level has none.
        if (request.value < motengLevels) levels[size_t(request.value)].isWin = MotengState::unconquered;
    }
    // The result is 1 for a win and 0 for a defeat; 2 above means that no fight took place.
    return {win ? uint8_t{1} : uint8_t{0}, fightAgainst(player, sideOf({4010, 4020, 4030}), win)};
}

/// What a production on the level gathers: the products that its production screen lists.
Zan_RewardData motengProducts(int cirrusIndex) {
    // The tables are loaded on the first call and kept.
    static const HomeTables tables = HomeTables::load();
    Zan_RewardData reward;
    const Vey_MotengConfig* config = elementAt(tables.motengLevels, int64_t{cirrusIndex} - 1);
    if (!config) return reward;
    for (const p_moteng_reward& product : config->productRewards) {
        const uint32_t count = product.rewardNum;
        if (product.rewardType == RewardKind::monster) {
            reward.gers.push_back({.typeID = product.rewardValue});
        } else if (product.rewardType != RewardKind::item) {
            // Kinds of reward other than monsters and items are passed over.
            continue;
        } else if (product.rewardValue == CurrencyItem::coins) {
            // Coins, reputation and diamonds appear in the table as items but are paid into fields
            // of their own, added up if listed more than once.
            reward.coin += count;
        } else if (product.rewardValue == CurrencyItem::reputation) {
            reward.reputation += count;
        } else if (product.rewardValue == CurrencyItem::diamonds) {
            reward.gold += count;
        } else {
            // The count field has 16 bits, so larger numbers are held at 65535; a plain cast would
            // turn 70000 into 4464.
            reward.items.push_back({.typeID = product.rewardValue,
                                    .count = static_cast<uint16_t>(std::min<uint32_t>(count, UINT16_MAX))});
        }
    }
    return reward;
}

/// A production lasts ten seconds a level.
HomeCirrusOperateResult operateMoteng(Player& player, const HomeCirrusOperate& request) {
    auto& levels = motengOf(player);
    Vey_HomeCirrusData* level = request.cirrusIndex >= 1 && request.cirrusIndex <= motengLevels
                                    ? &levels[size_t(request.cirrusIndex - 1)]
                                    : nullptr;
    if (!level || level->isWin != MotengState::conquered) return {2};
    if (request.operation == MotengOperation::collect) {
        // A gerID of 0 marks a level without a production, so there is nothing to collect, and a
        // second collect is refused.
        if (level->gerID == 0) return {2};
        grant(player, level->reward);
        // Clearing the monster frees the level for the next start. The old reward may stay, since
        // starting overwrites it.
        level->gerID = 0;
        level->timeStamp = 0;
        level->costType = MotengCost::none;
        return {homeSuccess};
    }
    const GerData* monster = findMonster(player, request.gerID);
    const GerTemplete* kind = monster ? valueAt(gerTables().templates, monster->typeID) : nullptr;
    // Refuses a level that is already producing, a monster the player doesn't have, and any star
    // but 7.
    if (level->gerID != 0 || !kind || kind->star != 7) return {2};
    const bool energy = request.operation == MotengOperation::startWithEnergy;
    // The price is the level's energy or its diamonds, never both. Any operation other than
    // collect and startWithEnergy pays diamonds.
    const bool paid = energy ? spendTries(player, kBuyTimesType::energy, level->needTiLi)
                             : spend(player, Currency::diamonds, level->needGold);
    if (!paid) return {3};
    level->gerID = request.gerID;
    level->costType = energy ? MotengCost::energy : MotengCost::diamonds;
    // Level 3 is done 30 seconds from now.
    level->timeStamp = player.now() + static_cast<uint32_t>(level->cirrusIndex) * 10;
    // The reward is fixed at the start, and collecting grants this stored copy.
    level->reward = motengProducts(level->cirrusIndex);
    return {homeSuccess};
}

/// A task whose monsters have been out for its time pays its homeland points and its reward, and leaves the
/// player's list. Answers whether the player's list changed.
bool settleDueTasks(Player& player) {
    HomeState& home = player.state<HomeState>();
    // Only tasks that have monsters out can be due. One that was stopped keeps its old timestamp
    // but is ruled out by its state.
    const auto due = [&](const Vey_HomeTaskData& task) {
        const bool out = task.state == HomeTaskState::running || task.state == HomeTaskState::taken;
        return out && task.timeoutTimeStamp <= player.now();
    };
    bool settled = false;
    for (const Vey_HomeTaskData& task : home.tasks) {
        if (!due(task)) continue;
        addHomelandPoints(player, task.homeTaskPoint);
        grant(player, task.reward);
        // An accepted bounty is counted here because it is about to leave the list, where it was
        // counted by its state.
        if (task.state == HomeTaskState::taken) ++home.bountiesDone;
        settled = true;
    }
    // Tasks are erased only after the loop has paid them, since the reward is stored in the task
    // itself.
    std::erase_if(home.tasks, due);
    // A bounty that nobody took in its time leaves the board, and the owner has his task back.
    const auto expired = [&](const Vey_HomeTaskData& task) {
        return task.state == HomeTaskState::posted && task.timeoutTimeStamp <= player.now();
    };
    // This leaves settled alone, as that speaks of the player's own list and not of the board.
    std::erase_if(home.bounties, expired);
    // A shared task stands in the player's list as well as on the board, with the same time, so it
    // expires in both and can be started again.
    for (Vey_HomeTaskData& task : home.tasks) {
        if (!expired(task)) continue;
        task.state = HomeTaskState::notStarted;
        task.timeoutTimeStamp = 0;
        settled = true;
    }
    return settled;
}

// The time must not lie before now, since the difference is unsigned and would wrap to a huge
// delay.
void finishWhenDue(Player& player, uint32_t due) {
    player.after(static_cast<float>(due - player.now()), [](Player& later) {
        // The timer names no task: it settles whatever is due when it fires. One left from a
        // stopped or restarted task therefore does no harm, and the list is sent only if it
        // changed.
        if (settleDueTasks(later)) later.push(HomeTaskInfoReply{later.state<HomeState>().tasks});
    });
}

/// Starting sends the monsters for the task's time; sharing posts it as a bounty for half its points;
/// stopping brings them back; accepting a friend's bounty makes it the player's to do.
HomeTaskOperateResult operateTask(Player& player, const HomeTaskOperate& request) {
    HomeState& home = player.state<HomeState>();
    auto own = std::ranges::find(home.tasks, request.taskID, &Vey_HomeTaskData::taskTemplateID);
    auto bounty = std::ranges::find(home.bounties, request.taskID, &Vey_HomeTaskData::taskTemplateID);
    // The player's list goes first, so a task that he has shared is handled as his own and not
    // through its copy on the board.
    Vey_HomeTaskData* task = own != home.tasks.end()         ? &*own
                             : bounty != home.bounties.end() ? &*bounty
                                                             : nullptr;
    if (!task) return {6};
    // Tests the number of monsters before it writes anything, so a false answer leaves the task
    // unchanged.
    const auto send = [&](HomeTaskState state) {
        if (request.gerUIDs.size() < task->targetNum) return false;
        // All slots are written, those beyond the request with 0, so nothing stays from an earlier
        // sending.
        for (size_t i = 0; i < Vey_HomeTaskData::slotCount; ++i) {
            const GerData* monster =
                i < request.gerUIDs.size() ? findMonster(player, request.gerUIDs[i]) : nullptr;
            task->gerUIDs[i] = monster ? monster->gerID : 0;
            task->gerTypeIDs[i] = monster ? monster->typeID : 0;
            task->gerQualities[i] = monster ? static_cast<uint8_t>(monster->quallity) : 0;
            task->gerLevels[i] = monster ? monster->level : 0;
        }
        task->state = state;
        task->timeoutTimeStamp = player.now() + static_cast<uint32_t>(task->finishTime);
        finishWhenDue(player, task->timeoutTimeStamp);
        return true;
    };
    switch (request.operation) {
        case HomeTaskOperation::start:
            if (task->state == HomeTaskState::posted && task->ownerRoleID != trainer(player).uid) {
                // The task is filled in while still on the board, copied to the player's list and
                // only then erased. Erasing first would leave task pointing at a removed element.
                if (!send(HomeTaskState::taken)) return {2};
                task->dashouName = trainer(player).name;
                home.tasks.push_back(*task);
                home.bounties.erase(bounty);
                break;
            }
            // A task that the player has shared ends up here too, as he owns it, and is refused
            // while it is posted.
            if (task->state != HomeTaskState::notStarted) return {3};
            if (!send(HomeTaskState::running)) return {2};
            break;
        case HomeTaskOperation::share:
            if (task->state != HomeTaskState::notStarted) return {3};
            // Half the points are the price of sharing: a task worth 350 costs 175.
            if (!addHomelandPoints(player, -task->homeTaskPoint / 2)) return {4};
            task->state = HomeTaskState::posted;
            task->timeoutTimeStamp = player.now() + secondsPerDay;
            finishWhenDue(player, task->timeoutTimeStamp);
            // The copy is made last so that it carries the posted state and the end time. The
            // original stays in the player's list.
            home.bounties.push_back(*task);
            break;
        case HomeTaskOperation::stop:
            if (task->state != HomeTaskState::running && task->state != HomeTaskState::taken) return {3};
            // The state alone takes the task out of settling; the timer set by send still fires
            // but passes it over.
            task->state = HomeTaskState::notStarted;
            task->gerUIDs = {};
            break;
    }
    // The new lists follow the answer.
    player.after(0.1f, [](Player& later) { later.push(HomeTaskInfoReply{later.state<HomeState>().tasks}); });
    return {homeSuccess};
}

}  // namespace

int goldFactoryBonus(Player& player) {
    const HomeState& home = player.state<HomeState>();
    // Uses the second building: level 8 at stage 2 gives 8. The division rounds down, so a
    // beginner's level 1 at stage 1 gives 0.
    return home.buildingLevels[1] * home.stage / 2;
}

void serveHome(Server& server) {
    server.answer(showHome);
    server.answer(showMoteng);
    server.answer(showFriendHome);
    server.answer(build);
    server.answer(upStage);
    server.answer(fightMoteng);
    server.answer(operateMoteng);
    server.answer(operateTask);
    server.answer([](Player& player, const HomeTaskInfo&) {
        // Settling first means that the list shows no task whose time is up, even if no timer has
        // run. The change needs no push, as the reply carries the list.
        settleDueTasks(player);
        return HomeTaskInfoReply{player.state<HomeState>().tasks};
    });
    server.answer([](Player& player, const HomeBountyTaskInfo&) {
        settleDueTasks(player);
        const HomeState& home = player.state<HomeState>();
        // Bounties still out are counted in the list, finished ones by bountiesDone, so finishing
        // one doesn't lower the number.
        const auto accepted = std::ranges::count(home.tasks, HomeTaskState::taken, &Vey_HomeTaskData::state);
        return HomeBountyTaskInfoReply{.tasks = home.bounties,
                                       .acceptNum = static_cast<int32_t>(accepted) + home.bountiesDone,
                                       .acceptMax = bountiesPerDay};
    });
}

}  // namespace sandbox
