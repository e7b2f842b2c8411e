/*
 * Logs in as each of two sample players, sends the homestead and home requests in one batch, and
 * checks the stores that the answers fill. The newcomer and the veteran run through the same body,
 * and a single flag turns the expectations that differ. Nothing may be read before the batch has
 * settled.
 */
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class HomelandSandboxTest : public SandboxTest, public testing::WithParamInterface<sandbox::Profile> {};

TEST_P(HomelandSandboxTest, AnswersWhatALoginAsks) {
    connectAs(GetParam());
    auto* homeland = findEntrance<Vey_HomeLandInterface>();
    auto* home = Vey_HomeLandManager::getInstance();
    homeland->onLoadingScene();
    homeland->cs_homestead_compose_list();
    home->cs_home_info();
    home->cs_home_task_info();
    home->cs_home_bounty_task_info();
    home->cs_home_cirrus_info();
    settle();

    // The newcomer has free ground but no crops, logs or tasks, while the veteran has all of them.
    // Comparing with the flag checks presence and absence in one line.
    const bool veteran = GetParam() == Profile::veteran;
    const auto& machines = homeland->getSelfHomeStead().machines;
    EXPECT_TRUE(std::ranges::any_of(machines, &Vey_HomeSteadMachine::canSeeding));
    EXPECT_EQ(std::ranges::any_of(machines, &Vey_HomeSteadMachine::isMature), veteran);
    EXPECT_EQ(std::ranges::any_of(machines, &Vey_HomeSteadMachine::isGrowning), veteran);
    EXPECT_EQ(homeland->getLogs().empty(), !veteran);
    EXPECT_TRUE(homeland->getComposeDataByTypeID(24101));

    // The highest level of each building must still have its row in the tables.
    for (const auto& building : home->getNowState()->functions)
        EXPECT_TRUE(building.getLevelRow(building.maxLevel));
    EXPECT_EQ(home->getCirrusList().size(), home->getMotengConfigList().size());
    EXPECT_EQ(home->getTaskList().empty(), !veteran);
    for (const auto& task : home->getBountyTaskList()) EXPECT_NE(task.texts.description, "");
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, HomelandSandboxTest,
                         testing::Values(sandbox::Profile::newcomer, sandbox::Profile::veteran));

}  // namespace
