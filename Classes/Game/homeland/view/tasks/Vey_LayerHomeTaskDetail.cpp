/*
 * Shows one homeland task and lets the player place monsters against its targets, then start,
 * share, accept or stop it. The window keeps the task's ID and looks the record up again whenever
 * it needs it. Picks and taps change placed_ and selectedPos_; a reset then lets addPos draw the
 * placed monsters and work out the chance, updatePos draw the empty places, and the candidate list
 * leave out monsters already in use. The buttons go through operate, which blocks further requests
 * until sc_operate gets the reply, and a success closes the window.
 */
#include "Game/homeland/view/tasks/Vey_LayerHomeTaskDetail.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/tasks/Vey_HomeTaskGerIcon.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// The lowest star at which a monster is offered as a candidate.
constexpr int leastStar = 5;

/// The place of target or monster k (from 1) in the arrangement for n targets, in the order of the members
/// "…11", "…21", "…22", "…31", "…32", "…33".
size_t slotOf(size_t n, size_t k) {
    // The smaller arrangements take up 1 + ... + (n - 1) = n * (n - 1) / 2 entries before this
    // one. So n = 1 gives index 0, n = 2 gives 1 and 2, and n = 3 gives 3 to 5. k must lie between
    // 1 and n, or the index lands in another arrangement or outside the array.
    return n * (n - 1) / 2 + k - 1;
}

// In both states the monsters come from the task's own record, so addPos does not read placed_ and
// the candidate list is hidden.
bool isUnderWay(HomeTaskState state) {
    return state == HomeTaskState::running || state == HomeTaskState::taken;
}

}  // namespace

Vey_LayerHomeTaskDetail::Vey_LayerHomeTaskDetail(int32_t taskID) : taskID_(taskID) {
    loadLayout("ccbfiles/gui_home_task_detail.ccbi");
    listen(&Vey_LayerHomeTaskDetail::sc_operate);
    const Vey_HomeTaskData* shown = task();
    // Without a record the window keeps the texts of its layout, and onResetWnd returns early as
    // well.
    if (!shown) return;
    // Whole hours, rounded down: 5400 seconds count as 1.
    time_->setText(std::string("(") + shown::count(shown->finishTime / 3600) + " 小时)");
    if (shown->state != HomeTaskState::notStarted) {
        // Captured once, so the countdown keeps the wording that fitted the state when the window
        // opened.
        const bool expires = shown->state == HomeTaskState::posted;
        countdown_.start(shown->timeoutTimeStamp,
                         [this, expires](int left) { time_->setText(taskCountdownText(left, expires)); });
    }
    // A quality without a colour leaves the colours and outlines of the layout as they are.
    if (const auto color = taskQualityColor(shown->taskQuality)) {
        taskName_->setColor(*color);
        description_->setColor(*color);
        taskName_->setOutline(taskQualityEdge(shown->taskQuality));
        description_->setOutline(taskQualityEdge(shown->taskQuality), 1.5F);
    }
    showTargets();
    showReward();
    rewardNum_->setText(shown::count(shown->homeTaskPoint));
    // Half the task's points, rounded down: 25 points cost 12. operate computes sentCost_ by the
    // same rule, and the two must stay equal for the message after posting to name the cost shown
    // here.
    const int cost = shown->homeTaskPoint / 2;
    cost_->setText(shown::count(cost));
    if (int64_t{Zan_RoleData::getInstance()->getHomelandPoint()} <= cost) cost_->setColor(colors::red);
    taskName_->setText(shown->texts.name);
    description_->setText(shown->texts.description);
    name2_->setText(shown->texts.name2);
    updatePos();
}

void Vey_LayerHomeTaskDetail::bind(LayoutBinder& layout) {
    layout.members("m_pNodeTaget{}", arrangements_);
    static constexpr std::string_view suffixes[] = {"11", "21", "22", "31", "32", "33"};
    // The order of the suffixes must match slotOf, which finds a holder by its index alone: "22"
    // has index 2, which is slotOf(2, 2).
    for (size_t i = 0; i < std::size(suffixes); ++i) {
        layout.member("m_pTargetBoss" + std::string(suffixes[i]), targetHolders_[i]);
        layout.member("m_pTargetPos" + std::string(suffixes[i]), placeHolders_[i]);
    }
    layout.member("m_pNodeBefore", before_);
    layout.member("m_pNodeOnGoing", onGoing_);
    layout.member("m_pNodeBountry", bounty_);
    layout.member("m_pNodeScrollView", scroll_);
    layout.member("m_pBoxIcon", boxIcon_);
    layout.member("m_pBoxBoder", boxFrame_);
    layout.member("m_pTaskName", taskName_);
    layout.member("m_pName2", name2_);
    layout.member("m_pDes", description_);
    layout.member("m_pTime", time_);
    layout.member("m_pRewardNum", rewardNum_);
    layout.member("m_pRewardName", rewardName_);
    layout.member("m_pSuccess", success_);
    layout.member("m_pCostNum", cost_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
    layout.button("onStartMission", &Vey_LayerHomeTaskDetail::onStartMission);
    layout.button("onBountyClick", [this] {
        if (const Vey_HomeTaskData* shown = task()) operate(HomeTaskOperation::share, shown->roleID);
    });
    layout.button("onBountryStart", &Vey_LayerHomeTaskDetail::onBountryStart);
    layout.button("onStopTask", [this] {
        if (const Vey_HomeTaskData* shown = task()) operate(HomeTaskOperation::stop, shown->roleID);
    });
}

// Looked up anew at each call, because the record can leave the manager while the window is open.
// The result may be null; showTargets, showReward and addPos don't test it and rely on the check
// made by their caller.
const Vey_HomeTaskData* Vey_LayerHomeTaskDetail::task() const {
    return Vey_HomeLandManager::getInstance()->findTask(taskID_);
}

// The clamp keeps the count usable as an arrangement number and as a bound for the slot arrays: a
// targetNum of 0 counts as 1, and one above slotCount counts as slotCount. A missing task also
// gives 1.
size_t Vey_LayerHomeTaskDetail::targetCount() const {
    const Vey_HomeTaskData* shown = task();
    return shown ? std::clamp<size_t>(shown->targetNum, 1, Vey_HomeTaskData::slotCount) : 1;
}

// position counts from 1 and must not exceed targetCount().
Node& Vey_LayerHomeTaskDetail::placeNode(size_t position) const {
    return *placeHolders_[slotOf(targetCount(), position)];
}

void Vey_LayerHomeTaskDetail::showTargets() {
    const Vey_HomeTaskData& shown = *task();
    const size_t n = targetCount();
    for (size_t k = 1; k <= n; ++k) {
        const uint16_t target = shown.targetTypeIDs[k - 1];
        // A target that is unset or has no template leaves its holder empty but still counts
        // towards n, so the other targets keep their places.
        if (target == 0 || !Zan_GerManager::getInstance()->getGerTempleteByID(target)) continue;
        addCentered(*targetHolders_[slotOf(n, k)], Vey_HomeTaskGerIcon::createTarget(target));
    }
}

// The box shows the last item or monster of the reward, with that reward's own count.
void Vey_LayerHomeTaskDetail::showReward() {
    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    for (const RewardTempleteValue& value : task()->reward.convert2TemplateValueArray()) {
        if (value.type == RewardKind::item) {
            const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(value.valueID);
            if (!item) continue;
            // The helper is handed the name label too, so the text with the count has to be set
            // after it.
            NSGameHelper::setItemIconDetailByTid(value.valueID, 0, {boxIcon_, rewardName_, boxFrame_});
            rewardName_->setText(format("%s*%s", item->name, shown::count(value.number)));
        } else if (value.type == RewardKind::monster) {
            const GerTemplete* kind = monsters.getGerTempleteByID(value.valueID);
            if (!kind) continue;
            NSGameHelper::setMonsterIconDetailByTid(value.valueID, 0, {boxIcon_, rewardName_, boxFrame_});
            rewardName_->setText(format("%s*%s", kind->getGerName(), shown::count(value.number)));
        }
    }
}

// Covers both the monsters chosen in this window but not yet sent and those that the manager lists
// as being on a task. An ID of 0 matches as long as some place is empty, so pass a real one.
bool Vey_LayerHomeTaskDetail::CheckIsInTask(uint64_t gerID) const {
    if (contains(placed_, gerID)) return true;
    return std::ranges::any_of(Vey_HomeLandManager::getInstance()->getTaskGerList(),
                               [gerID](const GerData* monster) { return monster->gerID == gerID; });
}

void Vey_LayerHomeTaskDetail::onSelect(const GerData& monster) {
    // Position 0 means that no place is selected. Otherwise the pick overwrites what the place
    // held: with {A, 0, 0} and position 2, picking B gives {A, B, 0}, and the next addPos moves
    // the selection on to 3. Once the places are full the selection stays put, so a further pick
    // replaces the monster there.
    if (selectedPos_ == 0) return;
    placed_[size_t(selectedPos_ - 1)] = monster.gerID;
    dirty();
}

// Leaves the redraw to the caller, as takeOut does with dirty().
void Vey_LayerHomeTaskDetail::onUnSelect(uint64_t gerID) {
    for (uint64_t& uid : placed_) {
        if (uid == gerID) uid = 0;
    }
}

void Vey_LayerHomeTaskDetail::takeOut(int position, uint64_t gerID) {
    selectedPos_ = position;
    onUnSelect(gerID);
    dirty();
}

void Vey_LayerHomeTaskDetail::selectPlace(int position) {
    selectedPos_ = position;
    // Redraws just the empty places. A full reset would run addPos, which moves the selection back
    // to the first empty place and so undoes the player's choice.
    updatePos();
}

void Vey_LayerHomeTaskDetail::onResetWnd() {
    const Vey_HomeTaskData* shown = task();
    if (!shown) return;
    scroll_->setVisible(!isUnderWay(shown->state));
    // Must run before updatePos, since it may change selectedPos_, which updatePos then marks.
    addPos();
    // At most one of these three groups is visible; a taken task shows none of them.
    before_->setVisible(shown->state == HomeTaskState::notStarted);
    onGoing_->setVisible(shown->state == HomeTaskState::running);
    bounty_->setVisible(shown->state == HomeTaskState::posted);
    updatePos();

    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    std::vector<GerData> candidates;
    for (const GerData* monster : monsters.getGerDataArray()) {
        if (monsters.getGerTemplateStarByUID(monster->gerID) >= leastStar && !CheckIsInTask(monster->gerID))
            candidates.push_back(*monster);
    }
    // The weakest first.
    std::ranges::stable_sort(candidates, [&](const GerData& a, const GerData& b) {
        // Star decides first, then quality, then level, so a 5-star monster of level 80 comes
        // before a 6-star one of level 1. The stable sort keeps equal monsters in the manager's
        // order.
        return std::tuple(monsters.getGerTemplateStarByUID(a.gerID), a.quallity, a.level) <
               std::tuple(monsters.getGerTemplateStarByUID(b.gerID), b.quallity, b.level);
    });
    // The position is carried over the rebuild, so that picking a monster far down the list
    // doesn't lose the player's place.
    const float scroll = candidates_.getScroll();
    candidates_.show(scroll_, std::move(candidates),
                     [](const GerData& monster) { return Vey_HomeTaskGerIcon::create(&monster); });
    candidates_.setScroll(scroll);
}

// The monsters sent, or chosen, and the chance they have. A task under way counts at the player's own level:
// the record's level of its fighter is never filled.
void Vey_LayerHomeTaskDetail::addPos() {
    const Vey_HomeTaskData& shown = *task();
    const size_t n = targetCount();
    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    const bool underWay = isUnderWay(shown.state);
    std::vector<TaskFighter> fighters;
    const auto addFighter = [&](size_t k, const GerData& monster) {
        const GerTemplete* mine = monsters.getGerTempleteByID(monster.typeID);
        const GerTemplete* target = monsters.getGerTempleteByID(shown.targetTypeIDs[k - 1]);
        // A fighter whose own or target template is missing still joins the list, with
        // hasTemplates false and its star and restrain left at their defaults.
        TaskFighter fighter{.rank = monster.quallity, .level = monster.level, .hasTemplates = mine && target};
        if (mine && target) {
            logInfo("{}", format("boss id = %d ,type = %d || myger id = %d ,type = %d ", target->typeID,
                                 target->enchantType, mine->typeID, mine->enchantType));
            fighter.star = mine->star;
            fighter.restrain =
                static_cast<int>(Vey_EnchantManage::CheckRestrain(mine->enchantType, target->enchantType));
        }
        fighters.push_back(fighter);
    };
    for (size_t k = 1; k <= n; ++k) {
        GerData monster;
        if (underWay) {
            // A slot that nobody fills is left for updatePos to draw.
            if (shown.gerUIDs[k - 1] == 0) continue;
            // Built from the task's record, so the icon doesn't depend on the player owning the
            // monster.
            monster.gerID = shown.gerUIDs[k - 1];
            monster.typeID = shown.gerTypeIDs[k - 1];
            monster.quallity = shown.gerQualities[k - 1];
            monster.level = static_cast<uint16_t>(shown.gerLevels[k - 1]);
        } else if (const GerData* owned = monsters.getGerDataByUID(placed_[k - 1])) {
            monster = *owned;
        } else {
            continue;
        }
        const auto icon = Vey_HomeTaskGerIcon::create(&monster);
        icon->setIsSelected(true);
        // The tag carries the place number, from 1, just as on the empty icons of updatePos.
        icon->setTag(static_cast<int>(k));
        icon->setCanSelected(!underWay);
        // Removes the icon of the previous draw, which would otherwise stay beneath the new one.
        placeNode(k).removeAllChildren();
        addCentered(placeNode(k), icon);
        addFighter(k, monster);
    }
    // The next monster picked goes into the first empty place.
    if (!underWay) {
        // The search stops after n entries because placed_ has three whatever the task needs. With
        // n = 2 and {A, B, 0}, a search of the whole array would select place 3, which this task
        // doesn't have.
        const auto empty =
            std::ranges::find(placed_.begin(), placed_.begin() + static_cast<long>(n), uint64_t{0});
        if (empty != placed_.begin() + static_cast<long>(n))
            selectedPos_ = static_cast<int>(empty - placed_.begin()) + 1;
    }
    // n is passed beside the fighters because there may be fewer fighters than targets.
    const float chance =
        taskChance(Zan_RoleData::getInstance()->getLevel(), shown.taskLevel, static_cast<int>(n), fighters);
    success_->setText(format("%0.2f %%", chance));
    success_->setColor(taskChanceColor(chance));
}

// Empty places get an icon of their own; the selected one is marked.
void Vey_LayerHomeTaskDetail::updatePos() {
    const size_t n = targetCount();
    // Arrangement n sits at index n - 1; the other two are hidden.
    for (size_t i = 0; i < arrangements_.size(); ++i) arrangements_[i]->setVisible(i + 1 == n);
    const Vey_HomeTaskData* shown = task();
    for (size_t k = 1; k <= n; ++k) {
        // Filled places belong to addPos. Drawing them here would replace the monster with an
        // empty icon.
        if (placed_[k - 1] != 0 || (shown && isUnderWay(shown->state) && shown->gerUIDs[k - 1] != 0))
            continue;
        const auto place = Vey_HomeTaskGerIcon::create();
        place->setTag(static_cast<int>(k));
        place->setSelect(static_cast<int>(k) == selectedPos_);
        placeNode(k).removeAllChildren();
        addCentered(placeNode(k), place);
    }
}

void Vey_LayerHomeTaskDetail::operate(HomeTaskOperation operation, uint32_t roleID) {
    const Vey_HomeTaskData* shown = task();
    if (!canOperate_ || !shown) return;
    std::vector<uint64_t> uids;
    for (const uint64_t uid : placed_) {
        // Empty places are dropped and the rest move up: {7, 0, 9} is sent as {7, 9}.
        if (uid != 0) uids.push_back(uid);
    }
    Vey_HomeLandManager::getInstance()->cs_home_task_operate(operation, shown->taskTemplateID, roleID, uids);
    canOperate_ = false;
    // Kept for sc_operate, which words its message from these two fields and so doesn't need the
    // task's record any more.
    sent_ = operation;
    sentCost_ = shown->homeTaskPoint / 2;
}

void Vey_LayerHomeTaskDetail::onStartMission() {
    const Vey_HomeTaskData* shown = task();
    if (!canOperate_ || !shown) return;
    const auto filled =
        static_cast<size_t>(std::ranges::count_if(placed_, [](uint64_t uid) { return uid != 0; }));
    // A task with two targets and one placed monster stops here, before any request is sent.
    if (filled < targetCount()) return Zan_Message::showMessage("您还没有指派进行任务的精灵!");
    operate(HomeTaskOperation::start, shown->roleID);
}

void Vey_LayerHomeTaskDetail::onBountryStart() {
    const Vey_HomeTaskData* shown = task();
    const Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    if (!canOperate_ || !shown) return;
    if (home.getAcceptNum() >= home.getAcceptMax())
        return Zan_Message::showMessage("您今天领取的悬赏任务数量已达到上限!");
    if (shown->ownerRoleID == Zan_RoleData::getInstance()->getUID())
        return Zan_Message::showMessage("不可以领取自己的悬赏任务哦!");
    // Names the owner of the task, where onStartMission passes the task's roleID. The operation is
    // start in both cases.
    operate(HomeTaskOperation::start, shown->ownerRoleID);
}

void Vey_LayerHomeTaskDetail::sc_operate(const HomeTaskOperateResult& reply) {
    // Released on any result, so after a failure the window stays open and the player can try
    // again.
    canOperate_ = true;
    switch (reply.result) {
        case homeSuccess:
            // Posting spends the homeland points that the window showed as its cost, and nothing else on the
            // screen says that it was done.
            if (sent_ == HomeTaskOperation::share)
                Zan_Message::showMessage(format("悬赏已发布，消耗家园物资%d", sentCost_));
            Vey_HomeLandManager::getInstance()->cs_home_bounty_task_info();
            popLayer(Reset::yes);
            break;
        case 2: Zan_Message::showMessage("精灵数量不足！"); break;
        case 3: Zan_Message::showMessage("任务状态错误！"); break;
        case 4: Zan_Message::showMessage("您没有足够的家园物资进行悬赏！"); break;
        case 6: Zan_Message::showMessage("任务已不存在！"); break;
        // Other codes show no message, but the buttons work again.
        default: break;
    }
}
