// The bounty tasks as the sandbox keeps them over time.
#include "Game/homeland/data/HomeMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class HomelandTasksSandboxTest : public SandboxAskTest {};

TEST_F(HomelandTasksSandboxTest, ABountyThatNobodyTookInItsTimeLeavesTheBoardAndGoesBackToItsOwner) {
    connectAs(Profile::veteran);
    const auto own = ask<HomeTaskInfoReply>(HomeTaskInfo{}).value;
    ASSERT_FALSE(own.empty());
    // Refers into the local copy of the first answer, so the task can still be compared after
    // later requests.
    const Vey_HomeTaskData& task = own.front();
    // The task has to be idle before it is shared, as the end of the test expects it back in this
    // same state.
    ASSERT_EQ(task.state, HomeTaskState::notStarted);
    const auto shared = ask<HomeTaskOperateResult>(
        HomeTaskOperate{HomeTaskOperation::share, task.taskTemplateID, {}, task.roleID});
    ASSERT_EQ(shared.result, 1);
    EXPECT_FALSE(ask<HomeBountyTaskInfoReply>(HomeBountyTaskInfo{}).tasks.empty());

    // One second more than a day puts the clock past the deadline and not right on it.
    sandbox_.server().passTime(secondsPerDay + 1);
    EXPECT_TRUE(ask<HomeBountyTaskInfoReply>(HomeBountyTaskInfo{}).tasks.empty());
    const auto after = ask<HomeTaskInfoReply>(HomeTaskInfo{}).value;
    // Searches by id, because the returned task need not stand first again.
    const auto back = std::ranges::find(after, task.taskTemplateID, &Vey_HomeTaskData::taskTemplateID);
    ASSERT_NE(back, after.end());
    EXPECT_EQ(back->state, HomeTaskState::notStarted);
}

}  // namespace
