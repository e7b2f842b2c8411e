/*
 * Draws the task window from three sources: the task system for states and counts, the task
 * configuration for templates, and the item store for the activity points. Tab taps go through
 * changeShowType, which sets tab_ and redraws by onResetWnd; server replies ask for the same
 * redraw or for the narrower updateTaskBoxStatus. Requests to accept or claim leave through
 * onStatusClicked and openBox, and their answers return to onTaskOperated. The four boxes are
 * tasks themselves, told from the others by their ids.
 */
#include "Game/events/view/tasks/Vey_LayerTaskMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/data/Vey_TaskBoxManager.h"
#include "Game/events/view/tasks/Vey_LayerAchievementItem.h"
#include "Game/events/view/tasks/Vey_NodeTaskItem.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/openUnion.h"
#include "Game/player/view/Vey_LayerHome.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/render/Pictures.h"

namespace {

// The boxes are numbered from 1, so their task ids are 70001 to 70004; this id itself is no box.
constexpr uint32_t firstBoxTask = 70000;
/// The item that counts the activity points.
constexpr uint16_t activityPointItem = 20038;

Vey_TaskSystemInterface* tasks() {
    return findEntrance<Vey_TaskSystemInterface>();
}

// Used both to choose the rows of a tab and to tell whether a server reply concerns the tab that
// is open.
TaskType typeOf(Vey_LayerTaskMain::Tab tab) {
    using enum Vey_LayerTaskMain::Tab;
    if (tab == achievements) return TaskType::achievement;
    return tab == unionTasks ? TaskType::unionTask : TaskType::daily;
}

}  // namespace

Vey_LayerTaskMain::Vey_LayerTaskMain() {
    addChild(NSGameHelper::createDisableTouchLayer12());
    loadLayout("ccbfiles/gui_main_task.ccbi");
    NSGameHelper::adjustScrollNode(taskList_);
    NSGameHelper::adjustScrollNode(achievementList_);
    // Matches pointsShown_, which starts at 0: the first draw then fills the bar from empty up to
    // the points the player has.
    bar_->setPercentage(0);
    // tab_ is still empty here, so the call gets past the check for an unchanged tab and makes the
    // first draw. It needs the layout's widgets and has to stay after loadLayout.
    changeShowType(Tab::daily);

    // New items count as well as task lists, because the activity points are an item and the bar
    // is drawn from its count.
    onArrival({TaskGetInfoReply::id, ItemNew::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
    });
    listen<TaskOperateReply>([this](const auto& reply) { onTaskOperated(reply); });
    listen<TaskError>([](const auto& reply) {
        Zan_Message::removeALLMessage();
        Zan_Message::showResult(taskErrors, reply.result);
    });
    // A change comes of itself too (the day's turn starts the daily tasks again): it closes no wait box.
    listen<TaskNotifyChange>([this](const auto& change) {
        // A change that touches boxes alone redraws just the boxes and spares the rows. For
        // example, a change of 70002 alone leads to updateTaskBoxStatus, while 70002 together with
        // a task outside 70001 to 70004 leads to the full onResetWnd. Removed tasks are weighed in
        // the same way as changed ones.
        const auto isBox = [](uint32_t taskId) {
            return taskId > firstBoxTask && taskId <= firstBoxTask + 4;
        };
        bool others = false;
        for (const Vey_TaskServerData& task : change.changed) others |= !isBox(task.taskId);
        for (const uint32_t taskId : change.removed) others |= !isBox(taskId);
        others ? onResetWnd() : updateTaskBoxStatus();
    });
}

void Vey_LayerTaskMain::bind(LayoutBinder& layout) {
    layout.member("node_task_container", taskList_);
    layout.member("node_achivement_container", achievementList_);
    layout.member("dailytask_menuitem", dailyTab_);
    layout.member("union_menuitem", unionTab_);
    layout.member("achivement_menuitem", achievementTab_);
    layout.member("node_DailyTask_tip", dailyBadge_);
    layout.member("ttf_DailyTask_tip", dailyCount_);
    layout.member("node_Union_tip", unionBadge_);
    layout.member("ttf_Union_tip", unionCount_);
    layout.member("node_achivement_tip", achievementBadge_);
    layout.member("ttf_achivement_tip", achievementCount_);
    layout.member("m_pNotInUnion", notInUnion_);
    layout.member("m_pTaskBoxNode", boxes_);
    layout.member("progresstimer", bar_);
    layout.member("m_pCurrentPositive", points_);
    layout.members("m_pMenuItemImage{}", boxItems_);
    layout.members("m_pBoxPoints{}", boxPoints_);
    layout.button("onEverydayTaskClicked", [this] {
        // Hidden here as well as in onResetWnd, since changeShowType returns without a redraw when
        // the tab is already open.
        notInUnion_->setVisible(false);
        changeShowType(Tab::daily);
    });
    layout.button("onAchivementClicked", [this] {
        notInUnion_->setVisible(false);
        changeShowType(Tab::achievements);
    });
    layout.button("onUnionClicked", [this] { changeShowType(Tab::unionTasks); });
    layout.button("onCloseClicked", [] { NSGameFunction::CCFunctionInterface::goFunctionHome(); });
    layout.button("onJoinClick", &Vey_LayerTaskMain::onJoinClick);
    // Binds onMenu1Click to onMenu4Click. The number is captured by value, so each button keeps
    // its own box after the loop has moved on.
    for (int box = 1; box <= 4; ++box)
        layout.button(format("onMenu%dClick", box), [this, box] { openBox(box); });
}

// Paired with onExit: the command bar is hidden while this window is entered and comes back when
// it leaves. A change to one of the two needs the same change in the other.
void Vey_LayerTaskMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    setCommandBarVisible(false);
}

void Vey_LayerTaskMain::onExit() {
    Vey_FunctionMainWnd::onExit();
    setCommandBarVisible(true);
}

void Vey_LayerTaskMain::changeShowType(Tab tab) {
    // An empty tab_ equals no tab, so the first call is never turned away here.
    if (tab_ == tab) return;
    dailyTab_->setEnabled(tab != Tab::daily);
    achievementTab_->setEnabled(tab != Tab::achievements);
    unionTab_->setEnabled(tab != Tab::unionTasks);
    // Has to be set before onResetWnd, which reads tab_ to decide what is visible and which tasks
    // are listed.
    tab_ = tab;
    onResetWnd();
}

void Vey_LayerTaskMain::onResetWnd() {
    Vey_TaskSystemInterface* interface = tasks();
    // Until a tab is chosen there is nothing to draw, and tab_ is dereferenced further down, so an
    // empty one must not get past this line.
    if (!interface || !tab_) return;
    setRoleInfoPanelVisable(false);
    interface->sortTask();
    const bool achievementsShown = tab_ == Tab::achievements;
    // On the union tab a player without a union sees the notice in place of the list. Inside a
    // union the notice goes and the list returns, so at most one of the notice and the two lists
    // is visible.
    const bool joinShown = tab_ == Tab::unionTasks && !inUnion();
    notInUnion_->setVisible(joinShown);
    taskList_->setVisible(!achievementsShown && !joinShown);
    achievementList_->setVisible(achievementsShown);
    boxes_->setVisible(!achievementsShown);
    showPoints();
    // The achievements and the tasks have a container and a RowList each. Just the side of the
    // open tab is filled, and the other stays hidden with whatever rows it had.
    if (achievementsShown) {
        achievements_.show(
            achievementList_, interface->getMixAchievements(),
            [](const Vey_TaskServerData& task) { return make<Vey_LayerAchievementItem>(task); });
    } else {
        tasks_.show(taskList_, interface->getTasks(typeOf(*tab_)),
                    [](const Vey_TaskServerData& task) { return make<Vey_NodeTaskItem>(task); });
    }
    showBadge(*dailyBadge_, *dailyCount_, interface->getDailyTaskComplateCount());
    // Outside a union the count is taken as 0, which hides the badge whatever the task system
    // still holds.
    showBadge(*unionBadge_, *unionCount_, inUnion() ? interface->getUnionTaskComplateCount() : 0);
    showBadge(*achievementBadge_, *achievementCount_, interface->getAchievementCompleteCount());
    updateTaskBoxStatus();
}

void Vey_LayerTaskMain::showBadge(Node& badge, Label& text, size_t count) {
    badge.setVisible(count != 0);
    text.setText(shown::count(count));
}

// A fall is shown at once, and a rise fills the bar at a pace of its own.
void Vey_LayerTaskMain::showPoints() {
    const int count = static_cast<int>(ItemManager::getInstance()->getItemEntityCount(activityPointItem));
    points_->setText(shown::count(count));
    // The window redraws whenever a store changes; a redraw that finds the same count leaves a fill
    // under way to finish, where stopping it would freeze the bar part of the way up.
    if (count == pointsShown_) return;
    // With 160 points for a full bar, 40 points give 25 percent and 200 points are held at 100.
    const float percent = std::min(100.f, count * 100.f / fullActivityPoints);
    // An earlier fill has to stop first, or it would go on moving the bar against the new value.
    bar_->stopAllActions();
    if (count < pointsShown_) {
        bar_->setPercentage(percent);
    } else if (count > pointsShown_) {
        // The pace is one second for a whole bar. A rise from 40 to 120 points runs from 25 to 75
        // percent in 80 / 160 = 0.5 seconds. The cast comes before the division, which would
        // otherwise drop the fraction.
        const float seconds = static_cast<float>(count - pointsShown_) / fullActivityPoints;
        bar_->runAction(
            engine::actions::progressFromTo(seconds, pointsShown_ * 100.f / fullActivityPoints, percent));
    }
    // Stored last, because the comparisons and the start of the fill above need the old count.
    pointsShown_ = count;
}

// Works in two parts: the labels come from the configuration and need no server data, while the
// pictures need the server's state of the four box tasks.
void Vey_LayerTaskMain::updateTaskBoxStatus() {
    const Vey_TaskBoxManager& pictures = *Vey_TaskBoxManager::getInstance();
    engine::loadSheet(pictures.getResourcePath());
    // Each box is labelled with the points that open it, which its place on the bar stands for.
    for (int box = 1; box <= 4; ++box) {
        if (const Vey_TaskData* task = Vey_TaskConfigure::getInstance()->getTaskDataById(firstBoxTask + box))
            boxPoints_[box - 1]->setText(shown::count(task->condition.value));
    }
    // The states are gathered before a picture is touched. If one is missing, the method leaves
    // with the pictures as they were, instead of a row drawn half from new data.
    std::array<const Vey_TaskServerData*, 4> states{};
    for (int box = 1; box <= 4; ++box) {
        states[box - 1] = tasks()->getTaskServerDataById(firstBoxTask + box);
        if (!states[box - 1]) return logInfo("有活跃度任务为空");
    }
    for (int box = 1; box <= 4; ++box) {
        const TaskStatus status = states[box - 1]->status;
        // A box whose task is finished matches neither check below and keeps the empty look: its
        // reward has been taken. One not yet earned is closed, and one that can be claimed is
        // open.
        TaskBoxStatus look = TaskBoxStatus::empty;
        if (status == TaskStatus::acceptable || status == TaskStatus::inProgress) look = TaskBoxStatus::close;
        if (status == TaskStatus::claimable) look = TaskBoxStatus::open;
        NSGameHelper::setMenuItemImage4AllState(boxItems_[box - 1], pictures.getBoxStatusPic(box, look));
    }
}

void Vey_LayerTaskMain::openBox(int box) {
    const Vey_TaskServerData* state = tasks()->getTaskServerDataById(firstBoxTask + box);
    // Without a state from the server there is nothing to tell about the box, so the tap does
    // nothing.
    if (!state) return;
    const Vey_TaskData* task = Vey_TaskConfigure::getInstance()->getTaskDataById(state->taskId);
    using State = Zan_LayerRewardMore::TaskState;
    // Stands for a finished task; the two checks below replace it for a box not yet earned or
    // ready to claim.
    State shown = State::claimed;
    if (state->status == TaskStatus::acceptable || state->status == TaskStatus::inProgress)
        shown = State::notDone;
    if (state->status == TaskStatus::claimable) shown = State::claimable;
    // A box without a template shows no rewards, and still tells its state.
    const RewardValues rewards = task ? task->rewardValues() : RewardValues{};
    // The id is copied, so the pop-up does not lean on the state record still being there when the
    // player claims.
    const auto claim = [taskId = state->taskId] { tasks()->cs_task_operate(TaskOperation::claim, taskId); };
    pushLayer(Zan_LayerRewardMore::createTaskBox(rewards, shown, claim), Push::onTop);
}

// Called by the rows of the task list, which send nothing themselves. The wait box shown here is
// closed by onTaskOperated or, on failure, by the TaskError listener.
void Vey_LayerTaskMain::onStatusClicked(TaskOperation operation, uint32_t taskId) {
    Zan_Message::showWait();
    tasks()->cs_task_operate(operation, taskId);
}

void Vey_LayerTaskMain::onTaskOperated(const TaskOperateReply& reply) {
    Zan_Message::removeALLMessage();
    // Rows are redrawn just when the reply is about the type on show. typeOf never yields the
    // boxes' type, positive, so a box's reply does not get its redraw from here.
    if (tab_ && reply.type == typeOf(*tab_)) dirty();
    // The answer to a box's claim is the only word of it: nothing else closes the box.
    if (reply.type == TaskType::positive) updateTaskBoxStatus();
    Zan_MessageList::showMessageDetail(gainsList("获得%s*%d ", reply.rewards.values()));
}

// Runs when kicks_ reports that the player has lost the union. The message, the notice and the
// hidden list matter just while the union tab is open; on another tab the badge alone goes, and a
// later switch to the union tab finds the right view through onResetWnd.
void Vey_LayerTaskMain::onKicked() {
    if (tab_ == Tab::unionTasks) {
        Zan_Message::showMessage("你被踢出了公会");
        notInUnion_->setVisible(true);
        taskList_->setVisible(false);
    }
    unionBadge_->setVisible(false);
}

void Vey_LayerTaskMain::onJoinClick() {
    // The level is checked against the union hall's entry before anything is closed. With a needed
    // level of 20, a player of level 19 gets the message and stays here, and one of level 20 goes
    // on. Without an entry there is no level limit.
    const Vey_FunctionItem* feature =
        Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(FunctionType::unionHall);
    if (feature && Zan_RoleData::getInstance()->getLevel() < feature->needLevel)
        return Zan_Message::showMessage(
            format(getText("40000030"), feature->functionName, feature->needLevel));
    // The move to the home window comes before the union is opened, so the union's view comes up
    // after it and not under it.
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
    openUnion();
}
