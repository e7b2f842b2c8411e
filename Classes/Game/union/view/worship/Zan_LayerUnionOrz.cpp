/*
 * Shows the union's worship figures and, below them, either the worship part or the union task
 * that a worship gave. The constructor copies a task already held, then each click sends a request
 * behind a wait notice and the matching sc_ handler takes the notice down, updates the copied task
 * fields and asks for a redraw. onResetWnd draws from those fields alone for the task's state, so
 * handlers change them first and call dirty or playStory last. The challenge's reward number is
 * also kept outside the window, which lets a window opened later show it.
 */
#include "Game/union/view/worship/Zan_LayerUnionOrz.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "Game/player/data/worshipTasks.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/union/data/UnionRules.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int storyZOrder = 20;
constexpr int storyMoment = 1;
constexpr Color allUsed{255, 67, 5}, timesLeft{0, 250, 124};
constexpr uint16_t challengeKind = 803;

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

// Id 0 means no task and skips the lookup; callers also have to expect null for an id that the
// table does not give.
const Vey_TaskData* templateOf(uint32_t taskId) {
    return taskId ? Vey_TaskConfigure::getInstance()->getTaskDataById(taskId) : nullptr;
}

}  // namespace

// Both limits are read once, so every later redraw compares the current counts with the limits as
// they were when the window was built.
Zan_LayerUnionOrz::Zan_LayerUnionOrz()
    : personalLimit_(unions().getPWorshipLimit()), unionLimit_(unions().getTWorshipLimit()) {
    loadLayout("ccbfiles/gui_union_orz.ccbi");
    // Without a held task the copied fields keep their zero defaults, and the window opens on the
    // worship part.
    if (const Vey_TaskServerData* task = firstWorshipTask()) {
        taskId_ = task->taskId;
        status_ = task->status;
        progress_ = task->value;
        // Reads back what sc_family_worship_challenge stored, so a challenge fought before this
        // window opened still shows its own reward.
        rewardNumber_ = worshipRewardNumber();
        if (const Vey_TaskData* row = templateOf(taskId_)) conditionType_ = row->condition.type;
    }
    listen(&Zan_LayerUnionOrz::sc_family_worship);
    listen(&Zan_LayerUnionOrz::sc_family_worship_challenge);
    listen(&Zan_LayerUnionOrz::sc_task_operate);
    listen(&Zan_LayerUnionOrz::sc_task_notify_change);
    // A claim that the task system refuses says why, here as in the task window.
    listen<TaskError>([](const auto& reply) {
        // Takes down the wait notice that onRewardClicked put up, since a refused claim ends here
        // and not in sc_task_operate.
        Zan_Message::removeALLMessage();
        Zan_Message::showResult(taskErrors, reply.result);
    });
    // The manager has counted them first.
    redrawOn({FamilyPersonalWorshipUpdate::id, FamilyUnionWorshipUpdate::id});
}

void Zan_LayerUnionOrz::bind(LayoutBinder& layout) {
    layout.member("m_pNodeTask", task_);
    layout.member("m_pNodeOrz", worship_);
    layout.member("m_pNodeChallenge", challenge_);
    layout.member("m_pNodeOrzNum", worshipCount_);
    layout.member("m_pLabelPersonalTime", personalTimes_);
    layout.member("m_pLabelUnionLevel", level_);
    layout.member("m_pLabelActivePoints", activePoints_);
    layout.member("m_pLabelMemberNum", memberNum_);
    layout.member("m_pLabelUnionName", name_);
    layout.member("m_pLabelUnionNum", unionTimes_);
    layout.member("m_pLTaskName", taskName_);
    layout.member("m_pLTaskProgress", taskProgress_);
    layout.member("m_pLRewardNum", rewardNum_);
    layout.member("m_pTaskTitle", taskTitle_);
    layout.member("m_nUpdateCost", updateCost_);
    layout.member("m_pOrzRewards", worshipRewards_);
    layout.member("m_pGetReward", claim_);
    layout.member("ItemIcon", icon_);
    layout.member("IconFrame", iconFrame_);
    layout.members("m_pStar{}", stars_);
    // This button and the next send the same request with a different kind; the reply carries the
    // kind back, and sc_family_worship tells the two apart by it.
    layout.button("onOrzClicked", [this] { onOrzClicked(UnionWorshipKind::worship); });
    layout.button("onUpdateTaskClicked", [this] { onOrzClicked(UnionWorshipKind::refreshTask); });
    layout.button("onChallengeClicked", &Zan_LayerUnionOrz::onChallengeClicked);
    layout.button("onRewardClicked", &Zan_LayerUnionOrz::onRewardClicked);
    layout.button("onRewardIconClicked", [this] {
        const Vey_TaskData* task = templateOf(taskId_);
        // Only the first reward is opened, the same one whose icon showTask draws. The test for an
        // empty list has to come before front().
        if (task && !task->rewards.empty())
            Vey_LayerItemDetail::showItemDetailByTID(task->rewards.front().typeID);
    });
    layout.button("onRewardDetailCliked", [this] {
        pushLayer(make<Vey_LayerFunctionRule>(FunctionType::unionWorship), Push::onTop);
    });
    layout.button("onClosedClicked", [this] { popLayer(Reset::yes); });
}

// A task whose id has no table row counts as no task, so a true result also means that onResetWnd
// may dereference the row.
bool Zan_LayerUnionOrz::showsTask() const {
    return templateOf(taskId_) && status_ != TaskStatus::finished;
}

void Zan_LayerUnionOrz::onResetWnd() {
    showFigures();
    // Decided once, so that the task part and the worship part are never both visible.
    const bool withTask = showsTask();
    task_->setVisible(withTask);
    worship_->setVisible(!withTask);
    worshipCount_->setVisible(!withTask);
    if (withTask) showTask(*templateOf(taskId_));
}

void Zan_LayerUnionOrz::showFigures() {
    const Vey_FamilyInfo& info = unions().getInfo();
    level_->setText(std::string("Lv.") + shown::level(info.level));
    memberNum_->setText(shown::countOf(info.curNum, info.memberLimit()));
    name_->setText(info.name);
    unionTimes_->setText(shown::countOf(unions().getTWorshipTimes(), unionLimit_));
    const uint32_t times = unions().getPWorshipTimes();
    // Shows what is left, not what is used: with a limit of 3 and 1 used it passes 2 and 3. The
    // numbers are unsigned, so 4 used must give 0 here, as 3 - 4 would wrap to a huge count.
    personalTimes_->setText(
        shown::countOf(times < personalLimit_ ? personalLimit_ - times : 0, personalLimit_));
    personalTimes_->setColor(times >= personalLimit_ ? allUsed : timesLeft);
    const UnionLevelTable::Progress progress = unions().levelProgress();
    activePoints_->setText(std::string("(") + shown::countOf(progress.gained, progress.needed) + ")");
    updateCost_->setText(shown::count(unions().getOrzUpdateCost()));
    worshipRewards_->setText(shown::count(unions().getOrzRewords()));
}

void Zan_LayerUnionOrz::showTask(const Vey_TaskData& task) {
    taskTitle_->setText(task.name);
    NSGameHelper::setColorByStar(taskTitle_, task.quality);
    taskName_->setText(task.description);
    // Quality 3 shows stars 0, 1 and 2 and hides the other two. The loop runs over the stars, so a
    // quality above five just shows them all.
    for (size_t star = 0; star < stars_.size(); ++star)
        stars_[star]->setVisible(static_cast<int>(star) < task.quality);
    taskProgress_->setVisible(task.condition.showsProgress());
    if (task.condition.showsProgress()) {
        taskProgress_->setText(
            format("%s/%s", NSGameHelper::FormatNumber(progress_),
                   NSGameHelper::FormatNumber(static_cast<int64_t>(task.condition.value))));
    }
    if (!task.rewards.empty()) {
        const Vey_TaskReward& reward = task.rewards.front();
        // The helper is handed rewardNum_ too, with a count of 0, so the real amount is written to
        // that label only after this call.
        NSGameHelper::setItemIconDetailByTid(reward.typeID, 0, {icon_, rewardNum_, iconFrame_});
        // Until a challenge has been fought, its task promises what the table gives.
        const bool fought = task.condition.type == challengeKind && rewardNumber_ != 0;
        // With 300 in the table and a challenge that returned 500, this shows 500; while
        // rewardNumber_ is still 0, or for a task of another kind, it shows 300.
        rewardNum_->setText(std::string("* ") + shown::count(fought ? rewardNumber_ : reward.value));
    }
    const auto buttons = worshipTaskButtons(task.condition.type, static_cast<uint8_t>(status_), progress_,
                                            task.condition.value);
    // With no answer for this state, the claim and challenge buttons stay as they last were.
    if (!buttons) return;
    claim_->setVisible(buttons->claimShown);
    claim_->setEnabled(buttons->claimEnabled);
    challenge_->setVisible(buttons->challengeShown);
}

// The number kept outside the window is zeroed as well; otherwise the next window built would read
// the old task's reward in its constructor.
void Zan_LayerUnionOrz::clearTask() {
    taskId_ = progress_ = rewardNumber_ = 0;
    conditionType_ = 0;
    status_ = {};
    setWorshipRewardNumber(0);
}

// The redraw is handed to the story window as a callback, so the new task is not drawn at once
// when a story plays. Without a running scene or a story for this task, nothing would call back,
// so the window redraws right away.
void Zan_LayerUnionOrz::playStory() {
    Scene* scene = engine::runningScene();
    const Ref<Zan_LayerWindow> story =
        scene ? storyWindow(static_cast<int>(taskId_), storyMoment, guarded(this, [this] { dirty(); }))
              : nullptr;
    if (!story || !scene) return dirty();
    scene->addChild(story, storyZOrder);
}

// The notice goes up before the request is sent; sc_family_worship removes it first thing,
// whatever the result.
void Zan_LayerUnionOrz::onOrzClicked(UnionWorshipKind kind) {
    Zan_Message::showWait();
    unions().cs_family_worship(kind);
}

void Zan_LayerUnionOrz::onChallengeClicked() {
    Zan_Message::showWait();
    unions().cs_family_worship_challenge();
}

void Zan_LayerUnionOrz::onRewardClicked() {
    // The wait notice appears only when claimTask returns true. It then stays until a reply for
    // this task or a TaskError takes it down.
    if (taskId_ != 0 && claimTask(taskId_)) Zan_Message::showWait();
}

void Zan_LayerUnionOrz::sc_family_worship(const FamilyWorshipReply& reply) {
    Zan_Message::removeALLMessage();
    // The same result codes serve both kinds of request, but 5 is worded differently for a redraw,
    // and 6 has a message only there.
    const bool redraw = reply.kind == UnionWorshipKind::refreshTask;
    switch (reply.result) {
        case FamilyWorshipReply::success: break;
        case 2: return Zan_Message::showMessage(getText("50000001"));
        case 3: return Zan_Message::showMessage(getText("50000002"));
        case 4: return Zan_Message::showMessage(getText("50000003"));
        case 5: return Zan_Message::showMessage(getText(redraw ? "50000009" : "50000004"));
        case 6:
            if (redraw) Zan_Message::showMessage("公会货币不足");
            return;
        default: return;
    }
    if (redraw) {
        Zan_Message::showMessage(getText("50000008"));
        // Has to run before the new id is stored, as it zeroes taskId_. It also keeps the old
        // task's progress and reward number from showing on the new task when no state is found
        // for it below.
        clearTask();
    }
    taskId_ = reply.taskId;
    const Vey_TaskData* task = templateOf(taskId_);
    // The task system may have no entry for the new task at this point, so a missing state is an
    // expected case.
    if (const Vey_TaskServerData* state = worshipTask(taskId_)) {
        status_ = state->status;
        progress_ = state->value;
    } else {
        // A finished status left over from the task claimed before would make showsTask false and
        // hide the new task, so it is replaced here.
        status_ = TaskStatus::inProgress;
    }
    if (task) conditionType_ = task->condition.type;
    playStory();
}

void Zan_LayerUnionOrz::sc_family_worship_challenge(const FamilyWorshipChallengeReply& reply) {
    Zan_Message::removeALLMessage();
    // A refusal returns before anything is stored, which leaves an earlier reward number as it
    // was.
    if (!reply.hasFight()) return Zan_Message::showResult(familyWorshipChallengeFailures, reply.result);
    rewardNumber_ = reply.rewardNumber;
    // The field serves the redraw of this window, the stored copy a window opened later.
    setWorshipRewardNumber(reply.rewardNumber);
    startBattle(FightKind::unionWorship, {.fight = reply.fight, .rewardNumbers = {reply.rewardNumber, 0}});
    dirty();
}

void Zan_LayerUnionOrz::sc_task_operate(const TaskOperateReply& reply) {
    // Replies about other task types or other tasks are passed over before the wait notice or any
    // field is touched.
    if (reply.type != TaskType::worship || reply.taskId != taskId_) return;
    Zan_Message::removeALLMessage();
    status_ = reply.status;
    if (reply.status == TaskStatus::inProgress) {
        // Only a task that is again in progress has its count refreshed; for other statuses the
        // last known progress stays.
        if (const Vey_TaskServerData* state = worshipTask(taskId_)) progress_ = state->value;
    }
    if (reply.status == TaskStatus::finished) {
        std::string gained;
        // Two rewards, 2 of A and 1 of B, join into "获得A*2 获得B*1 ". An empty list leaves the text
        // empty, and then no message is shown.
        for (const RewardTempleteValue& reward : reply.rewards.values())
            gained += format("获得%s*%d ", templateName(reward), reward.number);
        if (!gained.empty()) Zan_Message::showMessage(gained);
    }
    dirty();
}

// A task that the push removes goes, unless the same push lists it again.
void Zan_LayerUnionOrz::sc_task_notify_change(const TaskNotifyChange& change) {
    if (change.type != TaskType::worship) return;
    // Starts at 0, which no held task has, so a push that lists no changed task cannot keep a
    // removed one.
    uint32_t lastListed = 0;
    for (const Vey_TaskServerData& state : change.changed) {
        progress_ = state.value;
        status_ = state.status;
        lastListed = state.taskId;
    }
    if (taskId_ != 0 && contains(change.removed, taskId_) && taskId_ != lastListed) clearTask();
    dirty();
}
