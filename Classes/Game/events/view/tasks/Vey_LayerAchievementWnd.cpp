/*
 * Shows the achievements in two tabs and reports what a claim has brought. The state lives in the
 * task system, and the window keeps just the open tab in tab_. Tab taps and server replies do not
 * touch the rows: they set tab_ or call dirty(), and onResetWnd then draws the badge and the rows
 * anew from the task system.
 */
#include "Game/events/view/tasks/Vey_LayerAchievementWnd.h"

#include "Common/text/Format.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/view/tasks/Vey_LayerAchievementItem.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

Vey_TaskSystemInterface* tasks() {
    return findEntrance<Vey_TaskSystemInterface>();
}

}  // namespace

Vey_LayerAchievementWnd::Vey_LayerAchievementWnd() {
    loadLayout("ccbfiles/gui_main_achievement.ccbi");
    // The layout has to be loaded before this: list_ and the tab buttons that selectTab uses are
    // bound by it.
    NSGameHelper::adjustScrollNode(list_);
    // With rewards waiting, say 3, the window opens on the finished tab, where they can be
    // claimed. With none, or without a task system, it opens on the unfinished one.
    const bool waiting = tasks() && tasks()->getAchievementCompleteCount() > 0;
    selectTab(waiting ? Tab::finished : Tab::unfinished);
    onArrival({TaskGetInfoReply::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
    });
    // A change comes of itself too (the day's turn starts the daily tasks again): it closes no wait box.
    redrawOn({TaskNotifyChange::id});
    listen<TaskOperateReply>([this](const auto& reply) { onClaimed(reply); });
    listen<TaskError>([](const auto& reply) {
        Zan_Message::removeALLMessage();
        Zan_Message::showResult(taskErrors, reply.result);
    });
}

void Vey_LayerAchievementWnd::bind(LayoutBinder& layout) {
    layout.member("node_List", list_);
    layout.member("btUnComplate", unfinishedTab_);
    layout.member("btComplate", finishedTab_);
    layout.member("node_ComplateCount", countBadge_);
    layout.member("ttf_ComplateCount", count_);
    layout.button("onUnComplateClicked", [this] {
        if (tab_ != Tab::unfinished) selectTab(Tab::unfinished);
    });
    layout.button("onComplateClicked", [this] {
        if (tab_ != Tab::finished) selectTab(Tab::finished);
    });
    layout.button("onCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
}

// The open tab is selected and disabled at once, so it looks pressed and takes no taps. The
// constructor calls this even for the tab that tab_ starts with, because the buttons get their
// state here.
void Vey_LayerAchievementWnd::selectTab(Tab tab) {
    tab_ = tab;
    unfinishedTab_->setEnabled(tab != Tab::unfinished);
    unfinishedTab_->setSelected(tab == Tab::unfinished);
    finishedTab_->setEnabled(tab != Tab::finished);
    finishedTab_->setSelected(tab == Tab::finished);
    dirty();
}

void Vey_LayerAchievementWnd::onResetWnd() {
    Vey_TaskSystemInterface* interface = tasks();
    if (!interface) return;
    // Sorted before the array is read, so that the rows come out in the new order.
    interface->sortTask();
    const size_t waiting = interface->getAchievementCompleteCount();
    // The count does not depend on the open tab: rewards that wait are announced on the unfinished
    // tab too.
    countBadge_->setVisible(waiting != 0);
    count_->setText(shown::count(waiting));
    const bool finished = tab_ == Tab::finished;
    const auto filter = finished ? AchievementFilter::finished : AchievementFilter::unfinished;
    rows_.setSaysNothing(finished ? "还没有完成的成就" : "所有成就都已完成");
    rows_.show(list_, interface->getAchievementArray(filter),
               [](const Vey_TaskServerData& task) { return make<Vey_LayerAchievementItem>(task); });
}

// One toast names every reward.
void Vey_LayerAchievementWnd::onClaimed(const TaskOperateReply& reply) {
    Zan_Message::removeALLMessage();
    // A reply about another type of task leaves these rows as they are, but its rewards are still
    // named below.
    if (reply.type == TaskType::achievement) dirty();
    std::string text;
    for (const RewardTempleteValue& reward : reply.rewards.values())
        text += format("获得%s*%d ", templateName(reward), reward.number);
    Zan_Message::showMessage(text);
}
