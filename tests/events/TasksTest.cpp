/*
 * Feeds task messages, as raw bytes or as message structs, to a task interface and checks the
 * lists, counts and windows that follow from them. The interface takes messages as soon as it is
 * made, but a test that opens a task window or the entrance button first puts it into
 * Vey_FunctionManager, where the view can find it. After a message the view tests run some frames
 * before they read texts, pictures or marks. Other tests call the sort, the progress text and the
 * XML tables directly.
 */
#include "Common/text/Format.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/data/Vey_TaskBoxManager.h"
#include "Game/events/view/tasks/TaskEntrances.h"
#include "Game/events/view/tasks/Vey_LayerAchievementItem.h"
#include "Game/events/view/tasks/Vey_LayerTaskMain.h"
#include "Game/events/view/tasks/Vey_NodeTaskItem.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/BareMainScene.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty;
using enum TaskStatus;

// Keeps the order of the list, so that one ElementsAre checks both which tasks are there and how
// they are sorted.
std::vector<uint32_t> idsOf(const TaskStates& tasks) {
    std::vector<uint32_t> ids;
    for (const Vey_TaskServerData& task : tasks) ids.push_back(task.taskId);
    return ids;
}

struct Tasks : GameTest {
    Ref<Vey_TaskSystemInterface> tasks = make<Vey_TaskSystemInterface>();
};

TEST_F(Tasks, RequestsHaveTheirBytes) {
    tasks->onLoadingScene();
    tasks->cs_task_operate(TaskOperation::claim, 70001);
    // 4E87 is message 20103, sent on loading. 4E89 is 20105: the byte 02 for a claim, then the id
    // in four bytes, 70001 = 0x00011171.
    EXPECT_EQ(sentHex(), "4E87 | 4E89 02 00011171");
}

TEST_F(Tasks, TheOlderTaskButtonCountsTheTasksToClaimAndOpensTheirWindow) {
    Vey_FunctionManager::getInstance()->insertFunction(tasks);
    auto* button = scene()->addChild(make<Vey_NodeTaskEntranceWnd>());
    runFrames(2);
    EXPECT_EQ(textIn(button), "任务");
    // Six lists, each a two-byte count and then rows of id (four bytes), status (one) and progress
    // (four). Status 02 is in progress, 03 claimable, 04 finished.
    receiveHex(20104,
               "0001 00000001 03 00000000"
               " 0004 00000002 04 00000000 00000005 02 00000007 00000004 01 00000000 00000009 03 00000000"
               " 0001 0000000A 03 00000000  0000  0001 0000000B 03 00000000  0001 0000000C 03 00000000");
    runFrames(2);
    // Five rows have status 03 (ids 1, 9, 10, 11 and 12), yet the button shows 3: not every list
    // counts towards it.
    EXPECT_EQ(textIn(button), "任务\n3");
    EXPECT_TRUE(button->setDataSource(tasks.get()));
}

// Searches depth first: a child's own name is tried before its descendants, and those before the
// next sibling. The root itself is not compared, and null means no match.
const Node* partNamed(const Node* root, std::string_view name) {
    for (const Node* child : root->getChildren()) {
        if (child->getLayoutName() == name) return child;
        if (const Node* found = partNamed(child, name)) return found;
    }
    return nullptr;
}

// A task's and an achievement's done mark, each beside the button that claims its reward.
TEST_F(Tasks, ADoneMarkStaysClearOfTheButtonThatClaimsIt) {
    // Both rows are claimable, a state in which the mark and the button show together; with one of
    // them hidden, comparing their bounds would prove nothing.
    const Ref<Node> task = make<Vey_NodeTaskItem>(Vey_TaskServerData{10001, claimable, 1});
    const Ref<Node> achievement = make<Vey_LayerAchievementItem>(Vey_TaskServerData{30102, claimable, 80});
    const struct {
        Ref<Node> row;
        std::string_view mark, button;
    } rows[] = {{task, "sp_complate", "btn_status"}, {achievement, "node_complate", "btnStatus"}};
    for (const auto& [row, markName, buttonName] : rows) {
        show(row);
        runFrame();
        const Node* mark = partNamed(row.get(), markName);
        const Node* button = partNamed(row.get(), buttonName);
        ASSERT_TRUE(mark && button) << markName;
        ASSERT_TRUE(mark->isShown() && button->isShown()) << markName;
        // The mark's picture, where the mark is a holder of one.
        const Node* picture = mark->getChildren().empty() ? mark : mark->getChildren().front().get();
        EXPECT_TRUE(picture->getWorldBounds().intersection(button->getWorldBounds()).empty()) << markName;
        // Takes the row out of the scene, so that the next one is measured alone.
        row->removeFromParent();
    }
}

TEST_F(Tasks, ListsArriveSortedAndFollowChanges) {
    receiveHex(20104,
               "0001 00000001 03 00000000"
               " 0004 00000002 04 00000000 00000005 02 00000007 00000004 01 00000000 00000009 03 00000000"
               " 0001 0000000A 03 00000000  0000  0001 0000000B 03 00000000  0001 0000000C 03 00000000");
    // Claimable 9 comes first and finished 2 last, with the unfinished 4 and 5 between them by id,
    // whatever their order in the message.
    EXPECT_THAT(idsOf(tasks->getTasks(TaskType::daily)), ElementsAre(9, 4, 5, 2));
    EXPECT_EQ(tasks->getComplateTaskCount(), 3u);
    EXPECT_EQ(tasks->getWorTaskDataByIndex(0)->taskId, 11u);
    EXPECT_EQ(tasks->getTaskCountByType(TaskType::positive), 0u);
    EXPECT_TRUE(tasks->getTaskServerDataById(12));
    // A full list queues no achievement notice, even with claimable rows in it.
    EXPECT_EQ(tasks->waitingAchievementCount(), 0u);

    // Type 02 is the daily list. The reply changes the status of task 5 alone: its progress of 7
    // stays as the list brought it.
    receiveHex(20106, "02 00000005 04 0001 01 00000064");
    // Id 99 (0x63) is in no list; a reply for it must not add a row.
    receiveHex(20106, "02 00000063 04 0000");
    EXPECT_THAT(*tasks->getTaskServerDataById(5), FieldsAre(5u, finished, 7u));
    // One change does three things: task 4 goes to in progress with 3, task 1 is new, and 9 and
    // the unknown 99 are removed.
    receiveHex(20108, "02 0002 00000004 02 00000003 00000001 03 00000000 0002 00000009 00000063");
    receiveHex(20108, "05 0001 00000020 03 00000000 0000");
    // A change does not sort the list: task 1 is claimable, yet it stands last, where it was
    // added.
    EXPECT_THAT(idsOf(tasks->getTasks(TaskType::daily)), ElementsAre(4, 5, 2, 1));
    EXPECT_THAT(*tasks->getTaskServerDataById(4), FieldsAre(4u, inProgress, 3u));
    EXPECT_FALSE(tasks->getTaskServerDataById(32));

    // The number is kept whole.
    receiveHex(13377, "00010005");
    // 0x00010005 is 65541; cut to 16 bits it would read as 5.
    EXPECT_EQ(tasks->getRewardNum(), 0x10005u);
}

// Ids at their limits and one id in two states, in both orders of the unfinished and the finished.
TEST(TaskOrder, PutsTheClaimableFirstAndOrdersEachStateById) {
    // Ids compare as unsigned: read as signed, UINT32_MAX would be -1 and come before 0 among the
    // finished.
    const TaskStates tasks{{UINT32_MAX, finished}, {0, acceptable},         {0x8000'0000, claimable},
                           {7, inProgress},        {UINT32_MAX, claimable}, {0, finished}};
    const auto order = [&](bool finishedFirst) {
        // Sorts a copy, so that both orders start from the same unsorted rows.
        TaskStates sorted = tasks;
        sortTask(sorted, finishedFirst);
        std::vector<std::pair<uint32_t, TaskStatus>> order;
        for (const Vey_TaskServerData& task : sorted) order.emplace_back(task.taskId, task.status);
        return order;
    };
    using Row = std::pair<uint32_t, TaskStatus>;
    EXPECT_THAT(order(false),
                ElementsAre(Row{0x8000'0000, claimable}, Row{UINT32_MAX, claimable}, Row{0, acceptable},
                            Row{7, inProgress}, Row{0, finished}, Row{UINT32_MAX, finished}));
    EXPECT_THAT(order(true),
                ElementsAre(Row{0x8000'0000, claimable}, Row{UINT32_MAX, claimable}, Row{0, finished},
                            Row{UINT32_MAX, finished}, Row{0, acceptable}, Row{7, inProgress}));
}

// The ids form chains: 30101 to 30103, 30201 with 30202, and 30301. The first chain shows two
// rows, its claimable 30102 and its greatest 30103, while the finished 30101 drops out. 999 is
// left out of the mixed list but still counts as unfinished.
TEST_F(Tasks, TheAchievementTabShowsTheClaimableAndTheGreatestOfEachChain) {
    receive(TaskNotifyChange{TaskType::achievement,
                             {{30101, finished},
                              {30102, claimable},
                              {30103, inProgress},
                              {999, inProgress},
                              {30201, finished},
                              {30202, finished},
                              {30301, acceptable}}});
    // The mixed list is built by sortTask and not by the message, so it has to be sorted before it
    // is read.
    EXPECT_THAT(tasks->getMixAchievements(), IsEmpty());
    tasks->sortTask();
    EXPECT_THAT(idsOf(tasks->getMixAchievements()), ElementsAre(30102, 30202, 30103, 30301));
    EXPECT_THAT(idsOf(tasks->getAchievementArray(AchievementFilter::unfinished)),
                ElementsAre(999, 30103, 30301));

    // The reply must bring the mixed list up to date by itself, for no sortTask call follows it.
    receive(TaskOperateReply{TaskType::achievement, 30102, finished});
    EXPECT_EQ(tasks->getMixAchievements().front().status, finished);
}

// The same depth-first search from a reference; where two parts share a name, the first one met
// wins.
const Node* partNamed(const Node& root, std::string_view name) {
    for (const Ref<Node>& child : root.getChildren()) {
        if (child->getLayoutName() == name) return child;
        if (const Node* found = partNamed(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(Tasks, AnAchievementClaimedInTheTaskWindowShowsAsTaken) {
    Vey_FunctionManager::getInstance()->insertFunction(tasks);
    receive(TaskNotifyChange{TaskType::achievement, {{30102, claimable}}});
    auto* window = show(make<Vey_LayerTaskMain>());
    runFrames(2);
    tapButton("onAchivementClicked");
    runFrames(2);
    // Stops the test when the mark is not found, since the next check dereferences it.
    ASSERT_TRUE(partNamed(*window, "node_Commit"));
    EXPECT_FALSE(partNamed(*window, "node_Commit")->isVisible());
    receive(TaskOperateReply{TaskType::achievement, 30102, finished});
    runFrames(2);
    // Looked up anew, because the redraw may have replaced the row that held the earlier node.
    EXPECT_TRUE(partNamed(*window, "node_Commit")->isVisible());
}

// A box's claim is answered with its new state alone: the box closes on that answer, with nothing else
// to redraw the window.
TEST_F(Tasks, AClaimedActivityBoxShowsAsEmpty) {
    Vey_FunctionManager::getInstance()->insertFunction(tasks);
    receive(TaskNotifyChange{
        TaskType::positive,
        {{70001, claimable, 60}, {70002, inProgress, 60}, {70003, inProgress, 60}, {70004, inProgress, 60}}});
    auto* window = show(make<Vey_LayerTaskMain>());
    runFrames(2);
    // Reads the frame's name afresh at each call, so it serves before and after the redraw, and
    // tests each link from button to frame for null.
    const auto boxPicture = [&] {
        const auto* box = dynamic_cast<const MenuItem*>(partNamed(*window, "m_pMenuItemImage1"));
        const auto* picture = box ? dynamic_cast<const Sprite*>(box->getNormalImage()) : nullptr;
        return picture && picture->getFrame() ? picture->getFrame()->getName() : "";
    };
    const Vey_TaskBoxManager& boxes = *Vey_TaskBoxManager::getInstance();
    // Task 70001 is claimable, which box 1 shows as open; once the task is finished the box shows
    // as empty.
    EXPECT_EQ(boxPicture(), boxes.getBoxStatusPic(1, TaskBoxStatus::open));
    receive(TaskOperateReply{TaskType::positive, 70001, finished});
    runFrames(2);
    EXPECT_EQ(boxPicture(), boxes.getBoxStatusPic(1, TaskBoxStatus::empty));
}

// The bar fills towards 160 under boxes that stand at the points that open them; a store change while it
// fills, which redraws the window, must not stop it part of the way up.
TEST_F(Tasks, TheActivityBarReachesItsPointsThoughTheWindowRedrawsOnTheWay) {
    Vey_FunctionManager::getInstance()->insertFunction(tasks);
    auto* window = show(make<Vey_LayerTaskMain>());
    runFrames(2);
    // The bar's points are the amount held of item 20038, here 60.
    receive(ItemNew{{BagItemRecord{{1, 20038, 1, 0, 60}}}});
    // Three frames start the fill but do not finish it, so the next item arrives while the bar is
    // moving.
    runFrames(3);
    receive(ItemNew{{BagItemRecord{{2, 20011, 1, 0, 1}}}});
    runSeconds(2);
    const auto* bar = dynamic_cast<const ProgressTimer*>(partNamed(*window, "progresstimer"));
    ASSERT_TRUE(bar);
    // 60 of 160 points is 37.5 percent.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 37.5f);
    std::vector<std::string> labels;
    for (int box = 1; box <= 4; ++box)
        labels.push_back(textIn(partNamed(*window, format("m_pBoxPoints%d", box))));
    EXPECT_THAT(labels, ElementsAre("40", "80", "120", "160"));
}

TEST_F(Tasks, AnAchievementWaitsTwoSecondsAndForTheMainScene) {
    // The claimable 30101 is queued and 30102, still in progress, is not, hence the count of 1
    // below.
    const TaskNotifyChange completion{TaskType::achievement, {{30101, claimable}, {30102, inProgress}}};
    receive(completion);
    runSeconds(3);
    // The two seconds are over, but without a main scene the notice stays queued.
    EXPECT_EQ(tasks->waitingAchievementCount(), 1u);
    engine::runningScene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
    // With the scene there and the wait already over, one call empties the queue.
    tasks->playAchievementMsg();
    EXPECT_EQ(tasks->waitingAchievementCount(), 0u);

    if (Node* popUp = engine::runningScene()->getChildByTag(Tag::achievement)) popUp->removeFromParent();
    tasks->playAchievementMsg();
    // The same message queues 30101 a second time, with a new wait of its own.
    receive(completion);
    runSeconds(1.5f);
    // 1.5 seconds is short of two, so even a direct call leaves the notice queued.
    tasks->playAchievementMsg();
    EXPECT_EQ(tasks->waitingAchievementCount(), 1u);
    // This makes 2.5 seconds. No call to play follows, so the notice has to leave the queue by
    // itself.
    runSeconds(1);
    EXPECT_EQ(tasks->waitingAchievementCount(), 0u);
}

// A count of a task is the server's to send whole; one past what a count takes reads "—".
TEST(TaskProgress, ReadsAsTheOtherAmounts) {
    EXPECT_EQ(taskProgressText(3, 5), "3/5");
    EXPECT_EQ(taskProgressText(UINT64_MAX, 5), "—/5");
    // 2^63 is one more than the greatest signed 64-bit number. The dash replaces that side alone.
    EXPECT_EQ(taskProgressText(1, uint64_t{1} << 63), "1/—");
}

TEST_F(Tasks, TheTablesKeepTheirOddities) {
    writeTable("xml/task.xml", R"(<task>
        <task id="1" type="2" name="first"><condition type="9" value="-1" showType="2"/>
          <rewards><reward typeid="20026" value="5"/><reward typeid="4010" value="1" rewardType="1"/></rewards></task>
        <task id="1" type="2" name="second" value="8"/></task>)");
    const TaskTable table;
    // Two rows share id 1: the lookup by id gives the first, while the list by type holds both.
    const Vey_TaskData& first = *table.getTaskDataById(1);
    // The value -1 becomes UINT64_MAX in an unsigned field, and the second field, which the row
    // does not give, is 0.
    EXPECT_THAT(first.condition, FieldsAre(9, 0, UINT64_MAX, 2));
    // Without a condition element, the condition takes type 2 and value 8 from the task element
    // itself.
    EXPECT_THAT(table.getTaskByType(2).at(1)->condition, FieldsAre(2, 0, 8u, 0));
    // Of the two rewards, 20026 is held back unless the flag is true. rewardType 1 makes 4010 a
    // monster.
    EXPECT_THAT(first.shownRewards(false), ElementsAre(FieldsAre(4010, 1u, 1)));
    EXPECT_EQ(first.shownRewards(true).size(), 2u);
    EXPECT_EQ(first.rewardValues().at(1).type, RewardKind::monster);

    // The order of the attributes matters here: open stands before type and empty after it.
    writeTable("xml/task_box.xml", R"(<boxes><Taskbox open="early.png" type="1" empty="late.png"/></boxes>)");
    EXPECT_EQ(Vey_TaskBoxManager::getInstance()->getBoxStatusPic(1, TaskBoxStatus::open), "");
    EXPECT_EQ(Vey_TaskBoxManager::getInstance()->getBoxStatusPic(1, TaskBoxStatus::empty), "late.png");
}

TEST_F(Tasks, TheSampleTablesNameOnlyWhatExists) {
    // An empty table would let the loops below pass without checking anything.
    ASSERT_FALSE(Vey_TaskConfigure::getInstance()->tasks().empty());
    for (const Vey_TaskData& task : Vey_TaskConfigure::getInstance()->tasks()) {
        EXPECT_TRUE(engine::findFrame(task.icon)) << task.icon;
        for (const Vey_TaskReward& reward : task.rewards) {
            EXPECT_TRUE(reward.isMonster()
                            ? !!Zan_GerManager::getInstance()->getGerTempleteByID(reward.typeID)
                            : !!ItemManager::getInstance()->getItemTempleteByID(reward.typeID))
                << task.id;
        }
    }
    const Vey_TaskBoxManager& boxes = *Vey_TaskBoxManager::getInstance();
    // The sheet is loaded before its frames are looked up by name: twelve pictures, three states
    // of four boxes.
    EXPECT_TRUE(engine::loadSheet(boxes.getResourcePath()));
    for (const auto status : {TaskBoxStatus::close, TaskBoxStatus::open, TaskBoxStatus::empty}) {
        for (int box = 1; box <= 4; ++box) EXPECT_TRUE(engine::findFrame(boxes.getBoxStatusPic(box, status)));
    }
}

}  // namespace
