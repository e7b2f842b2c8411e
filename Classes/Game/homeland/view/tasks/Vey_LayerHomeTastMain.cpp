/*
 * Runs the screens of the task hall: the entrance with its two notices, the tabbed lists, and a
 * row for each listed task. The tasks come from the merged list of Vey_HomeLandManager; tasksOfTab
 * filters and sorts them, and rows are handed task IDs, from which they look up the record again.
 * A tapped row finds its list through findAncestor and has it open the detail window. When a row's
 * countdown ends, the row removes the task from the manager and marks the list for redrawing. The
 * lists also redraw when the server's task replies arrive.
 */
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTaskDetail.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ServerZone.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int taskHallRule = 713;

// Tells the two sides of a taken task apart: tasksOfTab lists it in one place for its owner and in
// another for the player who took it.
bool isOwnersTask(const Vey_HomeTaskData& task) {
    return task.ownerRoleID == Zan_RoleData::getInstance()->getUID();
}

const std::vector<const Vey_HomeTaskData*>& mergedTasks() {
    return Vey_HomeLandManager::getInstance()->getMergedTasks();
}

const Vey_HomeTaskData* findTask(int32_t taskID) {
    return Vey_HomeLandManager::getInstance()->findTask(taskID);
}

// Highest quality first, then highest level, and otherwise in the list's order. Each task's place is one
// number, its key over its index (the two lists hold up to 65,535 tasks each), so that a list of thousands
// sorts plain numbers.
std::vector<const Vey_HomeTaskData*> byQualityAndLevel(const std::vector<const Vey_HomeTaskData*>& tasks) {
    // The key fills 64 bits: quality in the top 8, level in the next 32 and the index in the low
    // 24. An index can reach 131,069 at most, far below the 16,777,216 values that 24 bits hold,
    // so it can't spill into the level.
    constexpr int indexBits = 24;
    std::vector<uint64_t> places;
    places.reserve(tasks.size());
    for (size_t index = 0; index < tasks.size(); ++index) {
        // Inverted because the sort is ascending: quality 5 becomes 250 and quality 3 becomes 252,
        // so 5 comes first.
        const uint64_t lowerQuality = UINT8_MAX - tasks[index]->taskQuality;
        // Flipping the top bit makes signed levels compare correctly as unsigned numbers, and the
        // complement then reverses their order. Level 10 becomes 0x7FFFFFF5 and level 9 becomes
        // 0x7FFFFFF6, so 10 comes first; level -1 becomes 0x80000000 and follows both.
        const uint64_t lowerLevel = ~(static_cast<uint32_t>(tasks[index]->taskLevel) ^ 0x8000'0000u);
        places.push_back(lowerQuality << 56 | lowerLevel << indexBits | index);
    }
    // No two keys are equal, since the index is part of each, so a plain sort still keeps equal
    // tasks in the list's order.
    std::ranges::sort(places);
    std::vector<const Vey_HomeTaskData*> sorted;
    sorted.reserve(tasks.size());
    // The mask keeps the low 24 bits, which are the index into the unsorted list.
    for (const uint64_t place : places) sorted.push_back(tasks[place & ((uint64_t{1} << indexBits) - 1)]);
    return sorted;
}

}  // namespace

// The hall.

Vey_LayerHomeTastMain::Vey_LayerHomeTastMain() {
    loadLayout("ccbfiles/gui_home_main_task.ccbi");
    setCommandBarVisible(false);
}

void Vey_LayerHomeTastMain::bind(LayoutBinder& layout) {
    layout.member("m_pHomelandPoint", points_);
    layout.member("m_pHomeNotice", homeNotice_);
    layout.member("m_pShareNotice", shareNotice_);
    layout.button("onCloseClick", [] { openHomeHub(0); });
    layout.button("onHomeTaskOwn",
                  [this] { pushLayer(make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::own), Push::onTop); });
    layout.button("onHomeTaskShare", [this] {
        pushLayer(make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::shared), Push::onTop);
    });
    layout.button("onRuleClicked",
                  [] { engine::runningScene()->addChild(make<Vey_LayerFunctionRule>(taskHallRule), 4); });
}

void Vey_LayerHomeTastMain::onResetWnd() {
    points_->setText(shown::count(Zan_RoleData::getInstance()->getHomelandPoint()));
    const auto& tasks = mergedTasks();
    // Tests the state alone, so the player's own posted tasks light the share notice just as those
    // of friends do.
    const auto inState = [&](HomeTaskState state) {
        return std::ranges::any_of(tasks, [state](const auto* task) { return task->state == state; });
    };
    homeNotice_->setVisible(inState(HomeTaskState::notStarted));
    shareNotice_->setVisible(inState(HomeTaskState::posted));
}

// The list.

Vey_LayerHomeTask::Vey_LayerHomeTask(Mode mode) : mode_(mode) {
    // mode_ is already set here, which matters because bind reads it while the layout loads.
    loadLayout(mode == Mode::own ? "ccbfiles/gui_home_task_own.ccbi" : "ccbfiles/gui_home_task_share.ccbi");
    firstTab_->setZoomsOnPress(false);
    secondTab_->setZoomsOnPress(false);
    redrawOn({HomeTaskInfoReply::id, HomeBountyTaskInfoReply::id});
    // The list can show what the manager already holds; the reply to this request redraws it
    // through redrawOn.
    Vey_HomeLandManager::getInstance()->cs_home_bounty_task_info();
}

void Vey_LayerHomeTask::bind(LayoutBinder& layout) {
    layout.member("node_task_container", container_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.member("dailytask_menuitem", firstTab_);
    layout.member("union_menuitem", secondTab_);
    // Bound in shared mode alone, and onResetWnd touches the label in that mode alone. Code for
    // the other mode must leave it be.
    if (mode_ == Mode::shared) layout.member("m_pTaskNum", taskNum_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
    layout.button("onEverydayTaskClicked", [this] { showTab(0); });
    layout.button("onUnionClicked", [this] { showTab(1); });
}

// The shared tab asks the server again; the others show at once.
void Vey_LayerHomeTask::showTab(int tab) {
    // A tap on the open tab neither redraws nor sends another request.
    if (tab == tab_) return;
    tab_ = tab;
    // tab_ has changed by now, but the rows and the tab buttons follow when the reply triggers the
    // redraw.
    if (mode_ == Mode::shared && tab == 0)
        return Vey_HomeLandManager::getInstance()->cs_home_bounty_task_info();
    onResetWnd();
}

// Each state is matched to its mode and tab, and a state without a case appears in no tab. The
// result holds the manager's own records, so use it at once rather than keep it.
std::vector<const Vey_HomeTaskData*> Vey_LayerHomeTask::tasksOfTab(Mode mode, int tab) {
    std::vector<const Vey_HomeTaskData*> shown;
    for (const Vey_HomeTaskData* task : mergedTasks()) {
        const bool mine = isOwnersTask(*task);
        bool wanted = false;
        switch (task->state) {
            case HomeTaskState::notStarted: wanted = mode == Mode::own && tab == 0; break;
            case HomeTaskState::running: wanted = mode == Mode::own && tab == 1; break;
            // The first shared tab lists every posted task, the player's own included; the second
            // lists just the player's own.
            case HomeTaskState::posted: wanted = mode == Mode::shared && (tab == 0 || mine); break;
            case HomeTaskState::taken:
                // The owner finds a taken task under the second shared tab, while the player who
                // took it finds it among their own running tasks.
                wanted = mine ? mode == Mode::shared && tab == 1 : mode == Mode::own && tab == 1;
                break;
            default: break;
        }
        if (wanted) shown.push_back(task);
    }
    return byQualityAndLevel(shown);
}

void Vey_LayerHomeTask::onResetWnd() {
    Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    if (mode_ == Mode::shared) {
        // With a maximum of 5 and 3 accepted, 2 are left. The text turns red when the two numbers
        // are equal.
        const int left = home.getAcceptMax() - home.getAcceptNum();
        taskNum_->setText(std::string("剩余悬赏任务：") + shown::countOf(left, home.getAcceptMax()));
        taskNum_->setColor(home.getAcceptMax() == home.getAcceptNum() ? colors::red : colors::green);
    }
    firstTab_->setSelected(tab_ == 0);
    secondTab_->setSelected(tab_ == 1);
    // IDs rather than pointers, because a record can be removed while its row still exists.
    std::vector<int32_t> ids;
    for (const Vey_HomeTaskData* task : tasksOfTab(mode_, tab_)) ids.push_back(task->taskTemplateID);
    // An empty tab says so, rather than showing a blank box.
    static constexpr std::string_view emptyTexts[2][2] = {{"没有未开始的任务", "没有进行中的任务"},
                                                          {"好友还没有悬赏任务", "你还没有悬赏任务"}};
    // The first index is the mode and the second the tab, so the texts must stay in that order.
    emptyHint_->setText(emptyTexts[mode_ == Mode::own ? 0 : 1][tab_ == 0 ? 0 : 1]);
    emptyHint_->setVisible(ids.empty());
    list_.show(container_, Vey_HomeTaskUnit::getUnitSize(), std::move(ids),
               [](int32_t id) { return make<Vey_HomeTaskUnit>(id); });
}

void Vey_LayerHomeTask::openDetail(int32_t taskID) {
    // The task may have gone since its row was drawn; the tap then does nothing.
    if (findTask(taskID)) pushLayer(make<Vey_LayerHomeTaskDetail>(taskID), Push::inPlace);
}

// A row.

Vey_HomeTaskUnit::Vey_HomeTaskUnit(int32_t taskID) : taskID_(taskID) {
    loadLayout("ccbfiles/obj_home_task_unit.ccbi");
    const Vey_HomeTaskData* task = findTask(taskID);
    // A row without a task, such as one made with ID 0, keeps the bare layout and starts no
    // countdown.
    if (!task) return;
    time_->setText(format("(%s 小时)", shown::count(task->finishTime / secondsPerHour)));
    // A task that hasn't started has no deadline to count to, so its row keeps showing the
    // duration set above: 7200 seconds count as 2 hours.
    if (task->state != HomeTaskState::notStarted) {
        countdown_.start(
            task->timeoutTimeStamp, [this](int left) { onSecond(left); }, [this] { onExpired(); });
        // A task that had run out before its row was made goes too, once the row is in its list.
        if (!countdown_.isRunning()) timers().once("expired", 0, [this] { onExpired(); });
    }
    redrawIfDirty();
}

Size Vey_HomeTaskUnit::getUnitSize() {
    // The layout is read on the first call and the size kept from then on, without building a row.
    // A layout with no root gives an empty size, which is kept as well.
    static const Size size = [] {
        const engine::Layout layout = engine::readLayout("ccbfiles/obj_home_task_unit.ccbi");
        return layout.root ? layout.root->getContentSize() : Size{};
    }();
    return size;
}

void Vey_HomeTaskUnit::bind(LayoutBinder& layout) {
    layout.member("m_pNodeFinished", finished_);
    layout.member("m_pTaskLevel", level_);
    layout.member("m_pTaskName", name_);
    layout.member("m_pTime", time_);
    layout.member("m_pNum", points_);
    layout.member("m_pReardTIme", expiry_);
    layout.member("m_pRewardName", rewardName_);
    layout.members("m_pProperty{}", targetTypes_);
    layout.members("m_pNodeProperty{}", targetFrames_);
    layout.member("size", size_);
    layout.button("onClick", [this] {
        // Outside a Vey_LayerHomeTask no ancestor is found and the tap is ignored.
        if (auto* list = findAncestor<Vey_LayerHomeTask>()) list->openDetail(taskID_);
    });
}

void Vey_HomeTaskUnit::onResetWnd() {
    const Vey_HomeTaskData* task = findTask(taskID_);
    if (!task) return;
    points_->setText(shown::count(task->homeTaskPoint));
    level_->setText(shown::level(task->taskLevel));
    name_->setText(task->texts.name);
    if (const auto color = taskQualityColor(task->taskQuality)) {
        name_->setColor(*color);
        level_->setColor(*color);
        name_->setOutline(taskQualityEdge(task->taskQuality));
        level_->setOutline(taskQualityEdge(task->taskQuality), 1.5F);
    }
    const bool underWay = task->state == HomeTaskState::running || task->state == HomeTaskState::taken;
    finished_->setVisible(underWay);
    // A posted task counts down in expiry_ and keeps its duration in time_. Running and taken
    // tasks count down in time_ itself, so expiry_ is hidden for them. onSecond follows the same
    // split.
    expiry_->setVisible(task->state == HomeTaskState::posted);
    // One label serves for two names: the owner while the task is posted, and the player who took
    // it once it is taken.
    rewardName_->setVisible(task->state == HomeTaskState::posted || task->state == HomeTaskState::taken);
    if (task->state == HomeTaskState::posted) rewardName_->setText(format("悬赏者：%s", task->ownerName));
    if (task->state == HomeTaskState::taken) rewardName_->setText(format("打手：%s", task->dashouName));
    for (size_t i = 0; i < Vey_HomeTaskData::slotCount; ++i) {
        // Goes through every slot, so frames past targetNum are hidden: with two targets the third
        // frame disappears.
        targetFrames_[i]->setVisible(i < task->targetNum);
        const GerTemplete* kind =
            task->targetTypeIDs[i] != 0
                ? Zan_GerManager::getInstance()->getGerTempleteByID(task->targetTypeIDs[i])
                : nullptr;
        // Without a template or an icon the sprite keeps the frame it had.
        if (engine::SpriteFrame* icon =
                kind ? Vey_EnchantManage::getInstance()->getEnchantAttributeIconfile(kind->enchantType)
                     : nullptr)
            targetTypes_[i]->setFrame(icon);
    }
}

void Vey_HomeTaskUnit::onSecond(int remaining) {
    // The record is read each second, so the text goes to the label that fits the task's present
    // state, and a task already removed is skipped.
    const Vey_HomeTaskData* task = findTask(taskID_);
    if (!task) return;
    if (task->state == HomeTaskState::posted) expiry_->setText(taskCountdownText(remaining, true));
    if (task->state == HomeTaskState::running || task->state == HomeTaskState::taken)
        time_->setText(taskCountdownText(remaining, false));
}

// An expired task leaves the lists, the shared one first, and the list shows what is left.
void Vey_HomeTaskUnit::onExpired() {
    // The removal comes first because the list's redraw reads the manager again. dirty() is used
    // rather than refresh(), which would rebuild the rows, this one among them, from inside this
    // row's own callback.
    Vey_HomeLandManager::getInstance()->removeTask(taskID_);
    if (auto* list = findAncestor<Vey_LayerHomeTask>()) list->dirty();
}
