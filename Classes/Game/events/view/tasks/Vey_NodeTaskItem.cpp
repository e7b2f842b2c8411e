/*
 * Draws one task from the server's state and the configured template, and turns taps into requests
 * or jumps to other windows. onResetWnd picks what is visible by the status, and the two tap
 * handlers read the same status and template. Accepting and claiming go through the
 * Vey_LayerTaskMain that holds the row; jumps are made by the row itself.
 */
#include "Game/events/view/tasks/Vey_NodeTaskItem.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/view/taskPictures.h"
#include "Game/events/view/tasks/Vey_LayerTaskMain.h"
#include "Game/items/view/bag/Vey_LayerMixPackage.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/campaignDifficulty.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/Button.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// Targets of "go" that are not function types of their own, or that the row treats apart.
namespace GoTarget {
inline constexpr int monsterBag = 105, equipmentBag = 106, campaign = 303, activities = 305;
inline constexpr int stoneWar = 208, unionHall = 403;
}  // namespace GoTarget

const char* statusTitle(TaskStatus status) {
    switch (status) {
        case TaskStatus::acceptable: return "可接受";
        case TaskStatus::inProgress: return "未完成";
        case TaskStatus::claimable: return "可提交";
        case TaskStatus::finished: return "已完成";
    }
    // Reached when the number behind the status is none of the four named values.
    return "未知状态";
}

// Both bags are pages of one window, which is put on the main scene first and then switched to the
// wanted page.
void openBag(bool monsters) {
    const auto bag = make<Vey_LayerMixPackage>();
    NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(bag);
    if (monsters) {
        bag->onSpriteClick();
    } else {
        bag->onEquipClick();
    }
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}

}  // namespace

std::string taskProgressText(uint64_t value, uint64_t target) {
    return shown::amount(value) + "/" + shown::amount(target);
}

// task_ is the row's own copy, so a later change in the task system does not reach a row that
// already exists.
Vey_NodeTaskItem::Vey_NodeTaskItem(const Vey_TaskServerData& task) : task_(task) {
    loadLayout("ccbfiles/obj_main_task.ccbi");
}

void Vey_NodeTaskItem::bind(LayoutBinder& layout) {
    layout.member("ttf_task_title", title_);
    layout.member("ttf_task_description", description_);
    layout.member("node_complate", statusHolder_);
    layout.member("sp_complate", done_);
    layout.member("btn_status", status_);
    layout.member("node_reaward_start", rewards_);
    layout.member("schedule", progress_);
    layout.member("m_pTaskHead", head_);
    layout.member("node_changePage", go_);
    layout.button("onStatusClicked", &Vey_NodeTaskItem::onStatusClicked);
    layout.button("onChangePageClicked", &Vey_NodeTaskItem::onChangePageClicked);
}

// A task whose template is missing stays blank.
void Vey_NodeTaskItem::onResetWnd() {
    const Vey_TaskData* task = Vey_TaskConfigure::getInstance()->getTaskDataById(task_.taskId);
    if (!task) return;
    // Hidden first and shown again below just for a task in progress that has a target, so a
    // redraw after a status change leaves no stale button.
    go_->setVisible(false);
    title_->setText(task->name);
    description_->setText(task->description);
    done_->setVisible(task_.status == TaskStatus::claimable);
    statusHolder_->setVisible(true);
    progress_->setText({});
    // The same two statuses that onStatusClicked has a request for; in the others the button
    // serves as a label.
    status_->setEnabled(task_.status == TaskStatus::acceptable || task_.status == TaskStatus::claimable);
    status_->setTitle(statusTitle(task_.status));
    if (task_.status == TaskStatus::inProgress) {
        // A count takes the button's place: 3 of 10 reads "3/10". A task in progress without a
        // count keeps the disabled button and its title.
        if (task->condition.showsProgress()) {
            statusHolder_->setVisible(false);
            progress_->setText(taskProgressText(task_.value, task->condition.value));
        }
        go_->setVisible(task->changePage != 0);
    }
    // onResetWnd can run more than once for a row, and without this check each run would lay
    // another reward node over the first.
    if (rewards_->getChildren().empty()) rewards_->addChild(createRewardNode(*task));
    setAchievmentIcon(*task, head_);
}

void Vey_NodeTaskItem::onStatusClicked() {
    // The window is looked up among the ancestors at the time of the tap. A row placed anywhere
    // else sends nothing.
    auto* window = findAncestor<Vey_LayerTaskMain>();
    if (!window) return;
    if (task_.status == TaskStatus::acceptable)
        return window->onStatusClicked(TaskOperation::accept, task_.taskId);
    if (task_.status == TaskStatus::claimable)
        return window->onStatusClicked(TaskOperation::claim, task_.taskId);
    Zan_Message::showMessage("错误的操作");
}

void Vey_NodeTaskItem::onChangePageClicked() {
    const Vey_TaskData* task = Vey_TaskConfigure::getInstance()->getTaskDataById(task_.taskId);
    // A missing template and a template without a target both end as 0, which means there is
    // nowhere to go.
    const int target = task ? task->changePage : 0;
    if (target == 0) return;
    // Does not end the method: the campaign still goes on to goFunction below.
    if (target == GoTarget::campaign) showEasyCampaignNext();
    // Just these two targets have their level checked here; a player below the needed level gets a
    // message and stays.
    if (target == GoTarget::stoneWar || target == GoTarget::unionHall) {
        const Vey_FunctionItem* feature =
            Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(target);
        if (feature && Zan_RoleData::getInstance()->getLevel() < feature->needLevel)
            return Zan_Message::showMessage(
                format(getText("20000279"), feature->functionName, feature->needLevel));
    }
    // The bag targets have no function type, so they have to leave before goFunction is given the
    // number.
    if (target == GoTarget::monsterBag || target == GoTarget::equipmentBag)
        return openBag(target == GoTarget::monsterBag);
    Vey_FunctionManager::getInstance()->goFunction(target, this);
    // Sent after the jump, with the target as text, here "305".
    if (target == GoTarget::activities) engine::notify(pageChangeNotification, std::to_string(target));
}
