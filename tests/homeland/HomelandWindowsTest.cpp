// What the journeys cannot reach: states that the sample players are not in, and counts too large to tap.
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/compose/Vey_LayerHomelandCompose.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandChooseSeed.h"
#include "Game/homeland/view/hub/Vey_LayerHomeMainStruct.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMotengProduce.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTaskDetail.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"
#include "Game/items/data/ItemDecomposeMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "sandbox/items/Items.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::HasSubstr;

class HomelandWindowsTest : public SandboxTest {
protected:
    void page(const Ref<Zan_LayerWindow>& window) {
        ASSERT_TRUE(NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(window));
        settle();
    }
    void over(const Ref<Zan_LayerWindow>& window) {
        pushOverMainScene(*window);
        settle();
    }
    /// The first descendant that the layout gave this name.
    static const Node* part(const Node& root, std::string_view name) {
        for (const Node* child : root.getChildren()) {
            if (child->getLayoutName() == name) return child;
            if (const Node* found = part(*child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(HomelandWindowsTest, AStoneIsResolvedOnceForEachOfTheCount) {
    sandbox::Player& player = startAs(Profile::veteran);
    const uint64_t stone = sandbox::giveItem(player, 7000, 2);
    settle();
    const auto dialog = make<Vey_LayerHomelandCompose>(stone);
    over(dialog);
    EXPECT_TRUE(dialog->isResolving());
    EXPECT_EQ(dialog->getMaximum(), 3);
    tapButton("onMultiBuyClick");
    const ItemDecompose request = sent<ItemDecompose>();
    ASSERT_EQ(request.choices.size(), 3u);
    for (const auto& [kind, uid] : request.choices) {
        EXPECT_EQ(static_cast<int>(kind), 5);
        EXPECT_EQ(uid, stone);
    }
    // One dialog sends once.
    tapButton("onMultiBuyClick");
    EXPECT_THAT(sentIds(), testing::IsEmpty());
}

TEST_F(HomelandWindowsTest, TooFewPiecesComposeNothing) {
    sandbox::Player& player = startAs(Profile::veteran);
    const uint64_t piece = sandbox::giveItem(player, 7201, 1);
    settle();
    receive(HomeSteadComposeListReply{{{7201, 100, 1, 7001}}});
    const auto dialog = make<Vey_LayerHomelandCompose>(piece);
    over(dialog);
    EXPECT_EQ(dialog->getMaximum(), 0);
    EXPECT_EQ(dialog->getCount(), 0);
    tapButton("onBuyInc1");
    tapButton("onMultiBuyClick");
    EXPECT_THAT(sentIds(), testing::IsEmpty());
}

// A friend whose home has not come yet, or a stage that the tables lack, shows an empty map and a usable hub.
TEST_F(HomelandWindowsTest, AHomeWithoutItsStageStillOpens) {
    startAs(Profile::veteran);
    page(make<Vey_LayerHomeMainStruct>(1000101));
    EXPECT_THAT(shownText(), HasSubstr("家园"));
    receive(HomeInfoReply{.stage = 9});
    page(make<Vey_LayerHomeMainStruct>(0));
    tapButton("onCloseClick");
    settle();
}

// A task of an unknown quality keeps the layout's colours; one that has gone leaves the detail empty.
TEST_F(HomelandWindowsTest, ATaskDetailSurvivesOddTasks) {
    startAs(Profile::veteran);
    const Vey_HomeTaskData task{
        .taskTemplateID = 77, .taskQuality = 9, .taskLevel = 1, .state = HomeTaskState::notStarted};
    receive(HomeTaskInfoReply{{task}});
    over(make<Vey_LayerHomeTaskDetail>(77));
    EXPECT_THAT(shownText(), HasSubstr("0.00 %"));
    tapButton("onStartMission");
    EXPECT_EQ(toastText(), "您还没有指派进行任务的精灵!");
    over(make<Vey_LayerHomeTaskDetail>(999));
    tapButton("onStartMission");
    EXPECT_THAT(sentIds(), testing::IsEmpty());
}

// Choosing hides the card of production mode; the monster sent to work brings it back.
// Coins and reputation look as they do in the header and every other screen.
TEST_F(HomelandWindowsTest, ASeedShowsItsYieldWithThePictureOfItsCurrency) {
    startAs(Profile::veteran);
    for (const auto& [type, picture] :
         {std::pair{SeedType::coin, "coin.png"}, {SeedType::reputation, "medal.png"}}) {
        const auto seed =
            make<Vey_NodeHomeLandSeed>(Vey_HomeLandSeedCfg{.typeID = 24111, .type = type}, false);
        over(seed);
        const auto* icon = dynamic_cast<const Sprite*>(part(*seed, "m_pProductIcon"));
        ASSERT_TRUE(icon && icon->getFrame());
        EXPECT_EQ(icon->getFrame()->getName(), picture);
        seed->removeFromParent();
    }
}

TEST_F(HomelandWindowsTest, TheMonsterAtWorkShowsItsCard) {
    startAs(Profile::veteran);
    const GerData worker = *Zan_GerManager::getInstance()->getGerDataArray().front();
    const Vey_HomeCirrusData idle{.cirrusIndex = 1, .isWin = MotengState::conquered};
    receive(HomeCirrusInfoReply{{idle}});
    const auto production = make<Vey_LayerHomeMotengProduce>(0);
    over(production);
    const Node* card = part(*production, "m_pGerShape");
    ASSERT_NE(card, nullptr);
    production->choose(worker);
    settle();
    EXPECT_FALSE(card->isShown());

    Vey_HomeCirrusData working = idle;
    working.timeStamp = serverTime() + 60;
    working.gerID = worker.gerID;
    receive(HomeCirrusInfoReply{{working}});
    settle();
    EXPECT_TRUE(card->isShown());
}

// Every refused operation says why. Accepting checks the day's limit before the owner, and sends nothing.
TEST_F(HomelandWindowsTest, TaskOperationsSayWhyTheyCannotBeDone) {
    startAs(Profile::veteran);
    over(make<Vey_LayerHomeTaskDetail>(1));
    const std::pair<int, std::string> refusals[] = {{2, "精灵数量不足！"},
                                                    {3, "任务状态错误！"},
                                                    {4, "您没有足够的家园物资进行悬赏！"},
                                                    {5, "成功率大于60才能接受悬赏任务!"},
                                                    {6, "任务已不存在！"}};
    for (const auto& [code, text] : refusals) {
        sandbox_.refuseNext(code, HomeTaskOperate::id);
        tapButton("onBountyClick");
        settle();
        EXPECT_EQ(toastText(), text) << code;
    }
    // Each answer lets the next tap send again.
    EXPECT_EQ(sentIds(), std::vector<MessageId>(std::size(refusals), HomeTaskOperate::id));

    const Vey_HomeTaskData ownBounty{.taskTemplateID = 90,
                                     .state = HomeTaskState::posted,
                                     .ownerRoleID = Zan_RoleData::getInstance()->getUID()};
    receive(HomeBountyTaskInfoReply{{ownBounty}, 5, 5});
    over(make<Vey_LayerHomeTaskDetail>(90));
    tapButton("onBountryStart");
    EXPECT_EQ(toastText(), "您今天领取的悬赏任务数量已达到上限!");
    receive(HomeBountyTaskInfoReply{{ownBounty}, 4, 5});
    tapButton("onBountryStart");
    EXPECT_EQ(toastText(), "不可以领取自己的悬赏任务哦!");
    EXPECT_THAT(sentIds(), testing::IsEmpty());
}

// A task's tab goes by its state and its owner, and a task in both lists shows once; each tab lists the best
// quality first, then the higher level, and equals in the order in which they came.
TEST_F(HomelandWindowsTest, TasksGoToTheTabsOfTheirStateAndOwner) {
    using enum HomeTaskState;
    using Mode = Vey_LayerHomeTask::Mode;
    startAs(Profile::veteran);
    const uint32_t me = Zan_RoleData::getInstance()->getUID();
    const uint32_t friendID = me + 1;
    const auto task = [](int id, HomeTaskState state, uint32_t owner, uint8_t quality = 1, int level = 1) {
        return Vey_HomeTaskData{.taskTemplateID = id,
                                .taskQuality = quality,
                                .taskLevel = level,
                                .state = state,
                                .ownerRoleID = owner};
    };
    receive(HomeTaskInfoReply{{task(1, notStarted, me, 3, 10), task(2, notStarted, me, 5, 20),
                               task(3, notStarted, me, 5, 30), task(4, running, me), task(5, taken, friendID),
                               task(6, posted, me), task(7, taken, me), task(9, notStarted, me, 3, -4),
                               task(10, notStarted, me, 3, 10)}});
    receive(HomeBountyTaskInfoReply{{task(6, posted, me), task(8, posted, friendID)}, 0, 5});
    const auto listed = [](Mode mode, int tab) {
        std::vector<int> ids;
        for (const Vey_HomeTaskData* shown : Vey_LayerHomeTask::tasksOfTab(mode, tab))
            ids.push_back(shown->taskTemplateID);
        return ids;
    };
    EXPECT_THAT(listed(Mode::own, 0), testing::ElementsAre(3, 2, 1, 10, 9));
    EXPECT_THAT(listed(Mode::own, 1), testing::ElementsAre(4, 5));
    EXPECT_THAT(listed(Mode::shared, 0), testing::ElementsAre(6, 8));
    EXPECT_THAT(listed(Mode::shared, 1), testing::ElementsAre(6, 7));
}

TEST_F(HomelandWindowsTest, ATaskThatRanOutBeforeItsRowLeavesTheList) {
    startAs(Profile::veteran);
    const uint32_t now = serverTime();
    const Vey_HomeTaskData ranOut{
        .taskTemplateID = 77, .timeoutTimeStamp = now - 5, .state = HomeTaskState::running};
    const Vey_HomeTaskData running{
        .taskTemplateID = 78, .timeoutTimeStamp = now + 600, .state = HomeTaskState::running};
    receive(HomeTaskInfoReply{{ranOut, running}});
    over(make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::own));
    // The running tasks are on the second tab.
    tapButton("onUnionClicked");
    runSeconds(0.5f);
    const auto& tasks = Vey_HomeLandManager::getInstance()->getTaskList();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].taskTemplateID, 78);
}

// Rows are made as they scroll into view, from the lists as they are then: after a reply has replaced them,
// the list stays where it was scrolled and each row shows the new record of its task.
TEST_F(HomelandWindowsTest, ARefreshedTaskListKeepsItsPlaceAndShowsTheNewRecords) {
    startAs(Profile::veteran);
    constexpr int tasks = 40;
    const auto posted = [](int points) {
        HomeBountyTaskInfoReply reply{.acceptNum = 0, .acceptMax = 5};
        // Ids that the player's own tasks do not have.
        for (int level = 1; level <= tasks; ++level) {
            reply.tasks.push_back({.taskTemplateID = 1000 + level,
                                   .taskQuality = 2,
                                   .taskLevel = level,
                                   .timeoutTimeStamp = serverTime() + 3600,
                                   .homeTaskPoint = points + level,
                                   .state = HomeTaskState::posted,
                                   .ownerRoleID = 9});
        }
        return reply;
    };
    const auto window = make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::shared);
    over(window);
    receive(posted(100));
    settle();
    engine::TableView* table = nullptr;
    for (const Ref<Node>& child : part(*window, "node_task_container")->getChildren()) {
        if (!table) table = dynamic_cast<engine::TableView*>(child.get());
    }
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getCount(), tasks);
    table->setOffset(table->getOffset() + Point{0, 10 * table->getCellSize().height});
    settle();
    const Point scrolled = table->getOffset();
    // The higher level first: row k shows the task of level 40 - k.
    const auto shownPoints = [&] {
        std::vector<std::pair<int, std::string>> shown;
        for (int row = 0; row < tasks; ++row) {
            if (const Node* cell = table->getCell(row))
                shown.emplace_back(row, static_cast<const Label*>(part(*cell, "m_pNum"))->getText());
        }
        return shown;
    };
    const auto expected = [&](int points) {
        auto rows = shownPoints();
        for (auto& [row, text] : rows) text = std::to_string(points + tasks - row);
        return rows;
    };
    ASSERT_FALSE(shownPoints().empty());
    EXPECT_GE(shownPoints().front().first, 10);
    EXPECT_EQ(shownPoints(), expected(100));

    receive(posted(500));
    settle();
    EXPECT_EQ(table->getOffset(), scrolled);
    EXPECT_EQ(shownPoints(), expected(500));
}

}  // namespace
