/*
 * Draws an achievement in two forms that share AchievementFace: a row with a claim button, and a
 * pop-up that plays once and then asks for the next one. Both first call showTask, which fills in
 * the common texts and pictures from the task's template, and then add their own progress and
 * state. The claim goes out through the task interface.
 */
#include "Game/events/view/tasks/Vey_LayerAchievementItem.h"

#include "Common/text/Format.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/view/taskPictures.h"
#include "Game/events/view/tasks/Vey_NodeTaskItem.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"

void AchievementFace::bind(LayoutBinder& layout) {
    layout.member("ttf_task_title", title_);
    layout.member("ttf_task_description", description_);
    layout.member("schedule", progress_);
    layout.member("sprite_TaskHead", head_);
    layout.member("node_reaward_start", rewardName_);
    layout.member("sprite_RewardHead", rewardHead_);
}

// False when the template is unknown. Callers must stop then, as they dereference the same lookup
// afterwards. It also empties the progress text, so callers set theirs after this call.
bool AchievementFace::showTask() {
    const Vey_TaskData* task = Vey_TaskConfigure::getInstance()->getTaskDataById(task_.taskId);
    if (!task) return false;
    title_->setText(task->name);
    description_->setText(task->description);
    progress_->setText({});
    setAchievmentIcon(*task, head_);
    if (task->rewards.empty()) return true;
    // A monster is drawn as one.
    const Vey_TaskReward& first = task->rewards.front();
    const NSGameHelper::IconWidgets widgets{rewardHead_, rewardName_, nullptr};
    const bool known = first.isMonster() ? NSGameHelper::setMonsterIconDetailByTid(first.typeID, 0, widgets)
                                         : NSGameHelper::setItemIconDetailByTid(first.typeID, 0, widgets);
    // Puts the count in front of the name already in the label: 3 and a name X give 3X. An unknown
    // reward is skipped, so no count lands before a leftover text.
    if (known) rewardName_->setText(format("%d%s", first.value, rewardName_->getText()));
    return true;
}

// A row

Vey_LayerAchievementItem::Vey_LayerAchievementItem(const Vey_TaskServerData& task) : AchievementFace(task) {
    loadLayout("ccbfiles/obj_achievement_unit.ccbi");
}

void Vey_LayerAchievementItem::bind(LayoutBinder& layout) {
    AchievementFace::bind(layout);
    layout.member("btnStatus", claim_);
    layout.member("node_complate", done_);
    layout.member("node_Commit", claimed_);
    layout.member("node_eff", glow_);
    layout.members("particles{}", sparkles_, 0);
    layout.button("onStatusClicked", [this] {
        auto* tasks = findEntrance<Vey_TaskSystemInterface>();
        if (!tasks) return;
        // Follows the null check: without the interface no claim is sent, and no reply could end
        // the wait.
        Zan_Message::showWait();
        tasks->cs_task_operate(TaskOperation::claim, task_.taskId);
    });
}

void Vey_LayerAchievementItem::onResetWnd() {
    if (!showTask()) return;
    const Vey_TaskData& task = *Vey_TaskConfigure::getInstance()->getTaskDataById(task_.taskId);
    // Starts from no effects; only the claimable case below turns them on again.
    glow_->setVisible(false);
    for (auto& sparkle : sparkles_) sparkle->stop();
    // Done covers both states after the goal is reached, while the claimed mark is for finished
    // alone. A finished task therefore shows both, and a claimable one shows done with a working
    // button.
    done_->setVisible(task_.status == TaskStatus::claimable || task_.status == TaskStatus::finished);
    claimed_->setVisible(task_.status == TaskStatus::finished);
    claim_->setEnabled(task_.status == TaskStatus::claimable);
    const std::string progress = taskProgressText(task_.value, task.condition.value);
    // In progress, the figures appear only if the condition wants them; a claimable task shows
    // them regardless. A finished one keeps the empty text from showTask.
    if (task_.status == TaskStatus::inProgress && task.condition.showsProgress())
        progress_->setText(progress);
    if (task_.status == TaskStatus::claimable) {
        glow_->setVisible(true);
        for (auto& sparkle : sparkles_) sparkle->restart();
        timelines()->play("Default Timeline");
        progress_->setText(progress);
    }
}

// The pop-up

Ref<Vey_AchievementComplate> Vey_AchievementComplate::create(const Vey_TaskServerData& task) {
    return make<Vey_AchievementComplate>(task);
}

Vey_AchievementComplate::Vey_AchievementComplate(const Vey_TaskServerData& task) : AchievementFace(task) {
    loadLayout("ccbfiles/obj_achievement_done.ccbi");
}

void Vey_AchievementComplate::onResetWnd() {
    if (!showTask()) return;
    const Vey_TaskData& task = *Vey_TaskConfigure::getInstance()->getTaskDataById(task_.taskId);
    if (task.condition.showsProgress()) {
        // Only the low 32 bits of the condition's value serve as the goal: 0x100000005 would count
        // as 5.
        progress_->setText(taskProgressText(task_.value, task.condition.value & 0xffffffffu));
    }
}

// When its time is up, it goes, and the next achievement follows.
void Vey_AchievementComplate::onEnter() {
    AchievementFace::onEnter();
    // Entering the scene again neither restarts the animation nor sets the callback a second time.
    if (std::exchange(played_, true)) return;
    // Set before play, so that the end of the animation finds it in place.
    timelines()->setOnComplete([this] {
        timelines()->setOnComplete({});
        // This may drop the last reference to the pop-up, so the code after it must not use its
        // members.
        removeFromParent();
        if (auto* tasks = findEntrance<Vey_TaskSystemInterface>()) tasks->playAchievementMsg();
    });
    timelines()->play("Default Timeline");
}
