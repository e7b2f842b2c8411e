#include "Game/homeland/data/HomeMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/pve/Stages.h"

namespace sandbox {
namespace {

constexpr int levelsPerStage = 5;
constexpr int motengLevels = 7;
constexpr int bountyWinRate = 60;
constexpr int bountiesPerDay = 5;
constexpr uint16_t woodenChest = 22001;

/// Tasks differ by their id, which counts from 1.
Vey_HomeTaskData makeTask(int id, uint32_t ownerID, std::string ownerName) {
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

struct HomeState {
    static constexpr auto name = "home";
    uint8_t stage = 1;
    std::array<int32_t, 3> buildingLevels{1, 1, 1};
    std::vector<Vey_HomeTaskData> tasks;
    std::vector<Vey_HomeTaskData> bounties;
    int32_t conqueredLevels = 0;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        stage = 2;
        buildingLevels = {10, 8, 7};
        conqueredLevels = 2;
        for (int id = 1; id <= 4; ++id)
            tasks.push_back(makeTask(id, trainer(player).uid, trainer(player).name));
        for (int id = 5; id <= 7; ++id) {
            const Townsperson& owner = townsperson(id);
            Vey_HomeTaskData& bounty = bounties.emplace_back(makeTask(id, owner.roleId, owner.name));
            bounty.state = HomeTaskState::posted;
            bounty.timeoutTimeStamp = player.now() + id * secondsPerHour;
        }
    }

    void fields(auto& io) { io(stage, buildingLevels, tasks, bounties, conqueredLevels); }
};

HomeInfoReply showHome(Player& player, const HomeInfo&) {
    const HomeState& home = player.state<HomeState>();
    HomeInfoReply reply{.stage = home.stage, .needBountyWinRate = bountyWinRate};
    int32_t index = 0;
    for (const int32_t level : home.buildingLevels) {
        reply.buildings.push_back({++index, level, home.stage * levelsPerStage});
    }
    return reply;
}

/// A friend's home is one stage further on every third friend, his buildings a little below the player's.
HomeFriendReply showFriendHome(Player&, const HomeGetFriend& request) {
    const Townsperson* person = findTownsperson(request.value);
    const auto stage = static_cast<uint8_t>(person ? 1 + person->roleId % 3 : 1);
    HomeFriendReply reply{.stage = stage};
    for (int32_t index = 1; index <= 3; ++index)
        reply.buildings.push_back({index, stage * 2 + index, stage * levelsPerStage});
    return reply;
}

/// Raising a building costs its level row's price in homeland points.
HomeBuildResult build(Player& player, const HomeBuild& request) {
    HomeState& home = player.state<HomeState>();
    int32_t* level =
        request.value >= 1 && request.value <= 3 ? &home.buildingLevels[size_t(request.value - 1)] : nullptr;
    if (!level || *level >= home.stage * levelsPerStage) return {.result = 2};
    const int price = *level * (100 + (request.value - 1) * 20);
    if (!addHomelandPoints(player, -price)) return {.result = 3};
    ++*level;
    return {homeSuccess, {{request.value, *level, home.stage * levelsPerStage}}};
}

/// The stage goes up once every building has reached the stage's top level; the new levels come as home info.
HomeUpStageResult upStage(Player& player, const HomeUpStage&) {
    HomeState& home = player.state<HomeState>();
    const bool ready = std::ranges::all_of(
        home.buildingLevels, [&](int32_t level) { return level >= home.stage * levelsPerStage; });
    if (!ready || home.stage >= 3 || !addHomelandPoints(player, -home.stage * 1000)) return {2};
    ++home.stage;
    player.after(0.1f, [](Player& later) { later.push(showHome(later, {})); });
    return {homeSuccess};
}

HomeCirrusInfoReply showMoteng(Player& player, const HomeCirrusInfo&) {
    const int conquered = player.state<HomeState>().conqueredLevels;
    HomeCirrusInfoReply reply;
    for (int index = 1; index <= motengLevels; ++index) {
        const MotengState open = index <= conquered ? MotengState::conquered : MotengState::unconquered;
        reply.value.push_back({.cirrusIndex = index,
                               .needRoleLevel = 15 + index * 10,
                               .needCirrusLevel = index * 2 - 1,
                               .isWin = index <= conquered + 1 ? open : MotengState::previousUnconquered,
                               .needTiLi = 5 + index,
                               .needGold = 10 * index});
    }
    return reply;
}

}  // namespace

void serveHome(Server& server) {
    server.answer(showHome);
    server.answer(showMoteng);
    server.answer(showFriendHome);
    server.answer(build);
    server.answer(upStage);
    server.answer([](Player& player, const HomeTaskInfo&) {
        return HomeTaskInfoReply{player.state<HomeState>().tasks};
    });
    server.answer([](Player& player, const HomeBountyTaskInfo&) {
        return HomeBountyTaskInfoReply{.tasks = player.state<HomeState>().bounties,
                                       .acceptMax = bountiesPerDay};
    });
}

}  // namespace sandbox
