// Worship and its union tasks. A worship hands out the challenge task first, so that a player sees a fight;
// drawing again goes round the four kinds.
#include <utility>

#include "Game/player/data/TaskMessages.h"
#include "Game/union/data/UnionWorshipMessages.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

constexpr uint8_t personalLimit = 3, unionLimit = 30;
constexpr uint16_t refreshCost = 20;
constexpr uint32_t worshipReward = 60, challengeReward = 80;
constexpr uint32_t tasks[] = {60004, 60001, 60002, 60003};
/// "Not in a union", "no worships left", "none left to the union", "no such task", "too few union coins".
constexpr int8_t noUnion = 2, noneLeft = 3, unionNoneLeft = 4, noTask = 5, tooFewCoins = 6;

/// The worships of one union today. The sample unions have had a few before the player comes.
struct UnionWorships {
    uint32_t familyID = 0;
    uint8_t times = 0;
    void fields(auto& io) { io(familyID, times); }
};
constexpr uint8_t sampleUnionTimes = 12;

struct Worship {
    static constexpr auto name = "union worship";
    uint8_t personalTimes = 0;
    /// Each union's own, so that a union founded or joined does not count those of the one left.
    std::vector<UnionWorships> unions;
    uint32_t task = 0;
    uint8_t drawn = 0;
    void fields(auto& io) { io(personalTimes, unions, task, drawn); }
};

uint8_t& unionTimes(Player& player) {
    std::vector<UnionWorships>& unions = player.state<Worship>().unions;
    const uint32_t id = ownUnion(player).familyID;
    auto found = std::ranges::find(unions, id, &UnionWorships::familyID);
    if (found != unions.end()) return found->times;
    return unions.emplace_back(id, id == foundedUnionID ? uint8_t{0} : sampleUnionTimes).times;
}

/// The task of paying respects is done by the worship that brought it, and may be claimed at once.
void giveTask(Player& player, Worship& worship, uint32_t taskId) {
    constexpr uint16_t payRespects = 800;
    if (worship.task != 0) removeTask(player, worship.task);
    worship.task = taskId;
    const Vey_TaskData* task = taskTable().getTaskDataById(taskId);
    const bool doneAlready = task && task->condition.type == payRespects;
    setTaskProgress(player, taskId, doneAlready ? static_cast<uint32_t>(task->condition.value) : 0);
}

FamilyWorshipReply worship(Player& player, const FamilyWorship& request) {
    Worship& state = player.state<Worship>();
    FamilyWorshipReply reply{.kind = request.value};
    if (!ownUnion(player).isHasUnion) return {.kind = request.value, .result = noUnion};
    if (request.value == UnionWorshipKind::refreshTask) {
        if (state.task == 0) return {.kind = request.value, .result = noTask};
        if (!spend(player, Currency::unionCoins, refreshCost))
            return {.kind = request.value, .result = tooFewCoins};
        state.drawn = static_cast<uint8_t>((state.drawn + 1) % std::size(tasks));
    } else {
        if (state.personalTimes >= personalLimit) return {.kind = request.value, .result = noneLeft};
        uint8_t& union_ = unionTimes(player);
        if (union_ >= unionLimit) return {.kind = request.value, .result = unionNoneLeft};
        ++state.personalTimes;
        ++union_;
        // The union coins that the window promises for a worship.
        gain(player, Currency::unionCoins, worshipReward);
        player.push(FamilyPersonalWorshipUpdate{state.personalTimes});
        player.push(FamilyUnionWorshipUpdate{union_, worshipReward});
    }
    giveTask(player, state, tasks[state.drawn]);
    reply.taskId = state.task;
    return reply;
}

/// The challenge is won, and its task may be claimed.
FamilyWorshipChallengeReply challenge(Player& player, const FamilyWorshipChallenge&) {
    const Worship& state = player.state<Worship>();
    const Vey_TaskServerData* task = state.task ? findTask(player, state.task) : nullptr;
    // "No challenge left today".
    if (!task || task->taskId != tasks[0] || task->status != TaskStatus::inProgress) return {.result = 3};
    setTaskProgress(player, task->taskId, 1);
    // The task system keeps the last challenge's reward number for the union's windows.
    player.push(TaskWorshipRewardNum{challengeReward});
    return {.fight = makeFight(ownSide(player), sideOf({7150, 6030, 6020}, 1500), true),
            .rewardNumber = challengeReward};
}

}  // namespace

void dropWorshipTask(Player& player) {
    Worship& state = player.state<Worship>();
    if (state.task == 0) return;
    removeTask(player, std::exchange(state.task, 0));
}

void serveUnionWorship(Server& server) {
    server.answer(worship);
    server.answer(challenge);
    server.answer([](Player&, const FamilyWorshipLimit&) {
        return FamilyWorshipLimitReply{
            .personalLimit = personalLimit, .unionLimit = unionLimit, .taskRefreshCost = refreshCost};
    });
    server.answer([](Player& player, const FamilyWorshipInfo&) {
        return FamilyWorshipInfoReply{player.state<Worship>().personalTimes, unionTimes(player),
                                      worshipReward};
    });
}

}  // namespace sandbox
