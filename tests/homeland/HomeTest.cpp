/*
 * Checks the home's stages, tasks and moteng levels through their manager, which keeps one copy of
 * the state for the player and one stage for a visited friend. Requests are compared as bytes;
 * replies then change the lists, and the getters show the result. Numbers from the server are used
 * to find rows and buildings, so many replies here carry ids and levels that the tables do not
 * have. Later replies build on earlier ones, most visibly in the merged tasks and the moteng list.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "sandbox/battle/Fight.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::_, testing::ElementsAre, testing::Field, testing::FieldsAre, testing::Pointee;

// Five 32-bit amounts and two 16-bit list counts, all zero. The spaces at both ends let it be
// joined between other hex text.
const std::string noReward = " 00000000 00000000 00000000 00000000 00000000 0000 0000 ";

class HomeTest : public GameTest {
protected:
    // The stage is followed without a check, so it must not be null.
    static std::vector<int> levelsOf(const Vey_HomeLandStateData* stage) {
        std::vector<int> levels;
        for (const auto& building : stage->functions) levels.push_back(building.level);
        return levels;
    }

    Vey_HomeLandManager* home = Vey_HomeLandManager::getInstance();
};

TEST_F(HomeTest, RequestsHaveTheServersLayout) {
    home->cs_home_info();
    home->cs_home_build(2);
    home->cs_home_up_stage();
    home->cs_home_task_info();
    home->cs_home_bounty_task_info();
    home->cs_home_cirrus_info();
    EXPECT_EQ(sentHex(), "5141 | 5143 00000002 | 5145 | 514B | 5150 | 5152");
    // The monsters are written last first: 0xB goes out before 0xA, behind their count of 2.
    home->cs_home_task_operate(HomeTaskOperation::share, 5, 6, {0xA, 0xB});
    EXPECT_EQ(sentHex(), "514D 02 00000005 0002 000000000000000B 000000000000000A 00000006");
    EXPECT_FALSE(isWaiting());

    home->cs_home_get_friend(7);
    // The layer is not sent, as the message is the same bare 5152 as before; it is kept for
    // getMotengLayer(). The fight's 4 is kept too, as getMotengLayer2().
    home->cs_home_cirrus_info2(3);
    home->cs_home_cirrus_fight(4);
    home->cs_home_cirrus_operate(MotengOperation::collect, 5, 6);
    EXPECT_EQ(sentHex(), "5149 00000007 | 5152 | 5154 00000004 | 5156 00000003 00000005 0000000000000006");
    EXPECT_EQ(std::pair(home->getMotengLayer(), home->getMotengLayer2()), std::pair(3, 4));
    EXPECT_TRUE(isWaiting());
}

TEST_F(HomeTest, LevelsGoToTheListedBuildingsOfTheStage) {
    // Stage 2 comes with one building: number 3, level 4 of at most 10, then the cost block and
    // the win rate 0x3C, which is 60. The buildings it does not list stay at level 1.
    receiveHex(20802, "02 0001 00000003 00000004 0000000A" + noReward + "0000003C");
    EXPECT_EQ(home->getNowState()->state, 2);
    EXPECT_EQ(home->getNowState()->getFunction(3)->maxLevel, 10);
    // Building numbers count from 1, so 0, 4 and INT32_MIN match none of the three and are
    // skipped, while the valid entry after them still takes effect.
    receive(HomeBuildResult{1, {{0, 9}, {4, 9}, {INT32_MIN, 9}, {1, 2}}});
    receive(HomeUpStageResult{1});
    EXPECT_THAT(levelsOf(home->getNowState()), ElementsAre(2, 1, 4));
    EXPECT_EQ(toastText(), "");

    EXPECT_EQ(home->getFriendState(), nullptr);
    home->cs_home_get_friend(7);
    receive(HomeFriendReply{2, {{2, 6}}});
    EXPECT_FALSE(isWaiting());
    // The friend's levels go into a stage of their own and must leave the player's untouched.
    EXPECT_THAT(levelsOf(home->getFriendState()), ElementsAre(1, 6, 1));
    EXPECT_THAT(levelsOf(home->getNowState()), ElementsAre(2, 1, 4));
}

TEST_F(HomeTest, AStageOrLevelThatTheTablesLackHasNoRow) {
    // A stage missing from the tables gives a null state, yet the win rate in the same reply is
    // still taken over.
    for (const uint8_t stage : {0, 200}) {
        receive(HomeInfoReply{stage, {{1, 2}}, stage});
        EXPECT_EQ(home->getNowState(), nullptr);
        EXPECT_EQ(home->getNeedDountyWinRate(), stage);
    }
    for (const int level : {INT32_MIN, 0, 6}) {
        EXPECT_EQ(home->getStateList().at(0).getFunction(1)->getLevelRow(level), nullptr);
    }
}

TEST_F(HomeTest, RefusalsAreExplained) {
    // The win rate of 60 given here is the number that turns up in the bounty refusal below.
    receive(HomeInfoReply{1, {}, 60});
    const std::tuple<MessageId, const char*, std::string> refusals[] = {
        {20814, "04", ""},
        {20804, "00", getText("20000521")},
        {20814, "05", "成功率大于60才能接受悬赏任务!"},
        {20806, "02", getText("20000521")},
    };
    for (const auto& [id, result, text] : refusals) {
        receiveHex(id, result);
        EXPECT_EQ(toastText(), text) << id;
    }
    // A fight's refusal is told while the player waits for the fight.
    home->cs_home_cirrus_fight(1);
    receiveHex(20821, "02");
    EXPECT_EQ(toastText(), "发生错误");
}

TEST_F(HomeTest, ATaskKeepsThreeOfEachListAndStaysAligned) {
    // Each list has its own count, and three entries are kept. A fourth must still be read off the
    // message, or the fields behind it would shift; the accept numbers 1 and 5 at the very end
    // prove that they do not. Shorter lists are filled with 0, and the target 0x00010001 is kept
    // as 1.
    receiveHex(20817,
               "0001 00000009 03 00000014 0004 00010001 00000002 00000003 00000004"
               "00000005 00000006 00000007" +
                   noReward +
                   "04 00000008"
                   "0001 0000000000000011 0002 00000021 00000022 0004 31 32 33 34 0001 00000041"
                   "0000000A 00000002 0001 41 0001 42 00000001 00000005");
    const Vey_HomeTaskData task = home->getBountyTaskList().at(0);
    EXPECT_EQ(std::tuple(task.taskTemplateID, task.taskLevel, task.targetNum, task.state),
              std::tuple(9, 20, 3u, HomeTaskState::taken));
    EXPECT_EQ(
        std::tuple(task.timeoutTimeStamp, task.finishTime, task.homeTaskPoint, task.roleID, task.ownerRoleID),
        std::tuple(5u, 6, 7, 8u, 10u));
    EXPECT_THAT(task.targetTypeIDs, ElementsAre(1, 2, 3));
    EXPECT_THAT(task.gerUIDs, ElementsAre(0x11, 0, 0));
    EXPECT_THAT(task.gerTypeIDs, ElementsAre(0x21, 0x22, 0));
    EXPECT_THAT(task.gerQualities, ElementsAre(0x31, 0x32, 0x33));
    EXPECT_THAT(task.gerLevels, ElementsAre(0x41, 0, 0));
    EXPECT_EQ(task.ownerName + task.dashouName + task.texts.name, "AB疏通山道");
    EXPECT_EQ(std::pair(home->getAcceptNum(), home->getAcceptMax()), std::pair(1, 5));

    // A task for no monsters is raised to one.
    receive(HomeTaskInfoReply{{{.targetNum = 0}}});
    EXPECT_EQ(home->getTaskList().at(0).targetNum, 1u);
}

// The own list comes first, and a shared task whose id it has is left out; every change of either list
// shows at once.
TEST_F(HomeTest, TheMergedTasksFollowBothLists) {
    const auto task = [](int id, int level) {
        return Vey_HomeTaskData{.taskTemplateID = id, .taskLevel = level};
    };
    const auto merged = [&] {
        std::vector<std::pair<int, int>> tasks;
        for (const Vey_HomeTaskData* shown : home->getMergedTasks())
            tasks.emplace_back(shown->taskTemplateID, shown->taskLevel);
        return tasks;
    };
    const auto levelOf = [&](int id) {
        // A task that is not found is told apart by -1, which none of the levels here use.
        const Vey_HomeTaskData* found = home->findTask(id);
        return found ? found->taskLevel : -1;
    };
    receive(HomeTaskInfoReply{{task(1, 10), task(2, 20)}});
    // Number 2 is left out as the own list has it, but the two shared tasks numbered 3 both stay.
    // findTask() then returns the first of them, level 30.
    receive(HomeBountyTaskInfoReply{{task(2, 21), task(3, 30), task(3, 31)}});
    EXPECT_THAT(merged(),
                ElementsAre(std::pair(1, 10), std::pair(2, 20), std::pair(3, 30), std::pair(3, 31)));
    EXPECT_EQ(std::tuple(levelOf(1), levelOf(2), levelOf(3), levelOf(4)), std::tuple(10, 20, 30, -1));

    receive(HomeBountyTaskInfoReply{{task(4, 40)}});
    EXPECT_THAT(merged(), ElementsAre(std::pair(1, 10), std::pair(2, 20), std::pair(4, 40)));
    EXPECT_EQ(std::tuple(levelOf(3), levelOf(4)), std::tuple(-1, 40));

    // An expired task goes from the shared list when it is there, else from the own.
    receive(HomeBountyTaskInfoReply{{task(1, 11), task(4, 40)}});
    // The shared task 1 goes first. The merged list looks the same, since the own task 1 was
    // hiding it; the second call removes that one.
    home->removeTask(1);
    EXPECT_THAT(merged(), ElementsAre(std::pair(1, 10), std::pair(2, 20), std::pair(4, 40)));
    home->removeTask(1);
    home->removeTask(4);
    EXPECT_THAT(merged(), ElementsAre(std::pair(2, 20)));
    EXPECT_EQ(std::tuple(levelOf(1), levelOf(2), levelOf(4)), std::tuple(-1, 20, -1));
}

TEST_F(HomeTest, OwnedMonstersOfBothListsAreBusy) {
    Zan_GerManager::getInstance();
    receive(GerNewList{{{1, 4010, 0, 1}}});
    // Monster 99 is not owned and is left out. Monster 1 stands in both lists and is given twice,
    // so the result may hold duplicates.
    const Vey_HomeTaskData task{.targetNum = 2, .gerUIDs = {99, 1}};
    const auto owned = Pointee(Field(&GerData::gerID, 1));
    receive(HomeTaskInfoReply{{task}});
    receive(HomeBountyTaskInfoReply{{task}});
    EXPECT_THAT(home->getTaskGerList(), ElementsAre(owned, owned));
    receive(HomeTaskInfoReply{});
    EXPECT_THAT(home->getTaskGerList(), ElementsAre(owned));
}

TEST_F(HomeTest, AMotengLevelIsUpdatedButKeepsItsPrices) {
    // The level reads: index 2, role level 3, cirrus level 4, a byte, time 5, monster 6 and cost
    // type 2, then the reward and the prices 7 and 8.
    receiveHex(20819, "0001 00000002 00000003 00000004 01 00000005 0000000000000006 02" + noReward +
                          "00000007 00000008");
    const Vey_HomeCirrusData first = home->getCirrusList().at(0);
    EXPECT_EQ(
        std::tuple(first.needRoleLevel, first.needCirrusLevel, first.timeStamp, first.gerID, first.costType),
        std::tuple(3, 4, 5u, 6u, MotengCost::diamonds));

    // Level 2 takes over the new reward and the missing monster but keeps its prices 7 and 8,
    // although the reply says 1. It also stays in front of the new level 3.
    receive(
        HomeCirrusInfoReply{{{.cirrusIndex = 3}, {.cirrusIndex = 2, .reward = {.coin = 9}, .needGold = 1}}});
    ASSERT_EQ(home->getCirrusList().size(), 2u);
    const Vey_HomeCirrusData& held = home->getCirrusList().front();
    EXPECT_EQ(std::tuple(held.gerID, held.reward.coin, held.needTiLi, held.needGold),
              std::tuple(0u, 9u, 7, 8));

    // In the held order or not, a level given twice is held once, as given last, at its first place.
    receive(HomeCirrusInfoReply{{{.cirrusIndex = 2, .needGold = 5},
                                 {.cirrusIndex = 3, .needGold = 6},
                                 {.cirrusIndex = 5, .gerID = 1, .needGold = 7},
                                 {.cirrusIndex = 2, .gerID = 2},
                                 {.cirrusIndex = 5, .gerID = 3},
                                 {.cirrusIndex = 4}}});
    // Level 3 keeps the price 0 it was first held with, not 6. Level 5 is new and appears twice:
    // its price 7 comes from the first entry and its monster 3 from the second.
    EXPECT_THAT(
        home->getCirrusList(),
        ElementsAre(FieldsAre(2, _, _, _, _, 2, _, _, 7, 8), FieldsAre(3, _, _, _, _, 0, _, _, 0, 0),
                    FieldsAre(5, _, _, _, _, 3, _, _, 0, 7), FieldsAre(4, _, _, _, _, 0, _, _, 0, 0)));
}

TEST_F(HomeTest, ResultZeroStartsTheBattleToo) {
    home->cs_home_cirrus_fight(1);
    const sc_fight fight = sandbox::makeFight(sandbox::sideOf({4010}), sandbox::sideOf({2010}), false);
    // The reply ends with a whole fight in the server's encoding, which hexOf() writes. Result 0
    // must still end the waiting and start the battle.
    receiveHex(20821, "00 0001" + hexOf(fight).text);
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(logged("battle of kind 19"));
}

}  // namespace
