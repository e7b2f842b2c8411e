/*
 * Shows the month's sign-in days as a grid, with a progress bar and a row of cumulative boxes, and
 * sends the claims for both. The figures come from the Vey_DailyRewardDataManager singleton; a
 * claim goes out through cs_sign_reward, and the main window redraws when SignRewardInfoReply or
 * SignRewardResult arrives. signBoxRow, fed with the number of days, decides which of the layout's
 * box items are in use, and drawing and tapping must both map through it. The day's slot is also
 * reused as a plain reward icon by the cumulative unit at the end.
 */
#include "Game/events/view/signIn/Vey_DailyRewardMainLayer.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

Vey_DailyRewardDataManager& signIn() {
    return *Vey_DailyRewardDataManager::getInstance();
}

// Sorts a copy, so the manager's own list keeps its order. Days with the same signCount stay in
// the order the manager gave them.
std::vector<Vey_SingleSignReward> sortedDays() {
    std::vector<Vey_SingleSignReward> days = signIn().getMonthSignArray();
    std::ranges::stable_sort(days, {}, &Vey_SingleSignReward::signCount);
    return days;
}

/// Every state of the box shows the picture, in the room that the row gives the box: a picture of its own
/// size would run into the boxes beside it.
void showBoxPicture(MenuItem& box, std::string_view frame) {
    engine::SpriteFrame* found = engine::findFrame(frame);
    if (!found) return;
    auto* normal = dynamic_cast<Sprite*>(box.getNormalImage());
    // A normal image that is not a Sprite cannot take a new frame, so the helper sets the item's
    // images by frame name instead.
    if (!normal) return NSGameHelper::setMenuItemImage4AllState(&box, frame);
    normal->setFrame(found);
    box.setSelectedImage(nullptr);
    box.setDisabledImage(nullptr);
}

}  // namespace

Vey_DailyRewardMainLayer::Vey_DailyRewardMainLayer() {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_reward_daily.ccbi");
    // The daily reward's claim row is not the sign-in's: the grid takes its room, and a fourth row of days
    // shows whole where its names were cut above an empty band.
    dailyOnly_->setVisible(false);
    // Both lie in the same column, the grid above the row.
    const float room = slots_->getBounds().bottom() - dailyOnly_->getBounds().bottom();
    // The two bounds can be compared only under one parent. Without that, or when the row does not
    // reach below the grid, the layout's own size stays.
    if (dailyOnly_->getParent() == slots_->getParent() && room > 0) {
        const Size size = slots_->getContentSize();
        slots_->setContentSize({size.width, size.height + room});
        const float anchor = slots_->ignoresAnchor() ? 0 : slots_->getAnchor().y;
        // Keeps the grid's top edge in place while its height grows. With unscaled nodes, height
        // 400, y 500, anchor 0.5 and room 120, the grid spans 300 to 700; it becomes 520 high at y
        // 440 and spans 180 to 700. With anchor 1 the position does not move at all.
        slots_->setPositionY(slots_->getPosition().y - room * (1 - anchor));
    }
    redrawOn({SignRewardInfoReply::id, SignRewardResult::id});
}

void Vey_DailyRewardMainLayer::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", slots_);
    layout.member("m_pNewProgressTTF", progress_);
    layout.member("m_pProgressBarFront", bar_);
    layout.member("m_pNormalNode", normalRow_);
    layout.member("m_pSecondMonthNode", shortRow_);
    layout.members("m_pMenuItemImage{}", boxItems_);
    layout.member("getRow", dailyOnly_);
    layout.button("onCloseClicked", [] {
        logInfo("onCloseClicked");
        completeOpenTutorialStep();
        NSGameFunction::CCFunctionInterface::goFunctionHome();
    });
    // The numbers match the eleven entries of boxItems_, item 1 being index 0. The number is
    // captured by value, since the loop is long over when a tap comes.
    for (int item = 1; item <= 11; ++item)
        layout.button(format("OnMenuClick%d", item), [this, item] { openBox(item); });
}

void Vey_DailyRewardMainLayer::onEnter() {
    Zan_LayerWindow::onEnter();
    // onExit shows the bar again without regard to how it stood before.
    setCommandBarVisible(false);
}

void Vey_DailyRewardMainLayer::onExit() {
    Zan_LayerWindow::onExit();
    setCommandBarVisible(true);
}

void Vey_DailyRewardMainLayer::onResetWnd() {
    const std::vector<Vey_SingleSignReward> days = sortedDays();
    const int signedDays = signIn().getSumSignCount();
    progress_->setText(shown::countOf(signedDays, days.size()));
    const int percent = signPercent(signedDays, days.size());
    // Ends a run still going from an earlier redraw, so that two actions do not drive the bar at
    // once.
    bar_->stopAllActions();
    // Starts from the percentage of the last redraw: after 40, a new value of 43 runs from 40 to
    // 43. The first redraw runs from 0.
    bar_->runAction(engine::actions::progressFromTo(0.01f, static_cast<float>(percentShown_),
                                                    static_cast<float>(percent)));
    percentShown_ = percent;
    // The two rows share one numbering of box items. The row that starts at item 1 is the normal
    // one; any other start selects the short month's row.
    const bool longMonth = signBoxRow(days.size()).firstBox == 1;
    normalRow_->setVisible(longMonth);
    shortRow_->setVisible(!longMonth);
    grid_.show(slots_, days, [](const Vey_SingleSignReward& day) {
        return make<Vey_NodeDailyReward>(day, signIn().statusOfDay(day.signCount));
    });
    // From the twenty-first day the grid opens on the second row.
    constexpr int scrolledFrom = 20;
    // The flag is used up only past the twentieth day, because the exchange is not reached before.
    // At 20 days it stays false, so a redraw at 21 still scrolls, once; later redraws do not
    // scroll again.
    if (signedDays > scrolledFrom && !std::exchange(scrolled_, true)) grid_.scrollToRow(signSlotsPerRow);
    showBoxes(signIn().getSumSignArray());
}

// A box past the last cumulative reward stays closed and empty, and rewards past the last box are not shown.
void Vey_DailyRewardMainLayer::showBoxes(const std::vector<Vey_SingleSignReward>& boxes) {
    // Must come before showBoxPicture looks up its frames, as a frame that is not found leaves the
    // box unchanged.
    engine::loadSheet("pic_3.plist");
    const SignBoxRow row = signBoxRow(sortedDays().size());
    for (int place = 1; place <= row.boxes; ++place) {
        // Both place and firstBox count from 1, hence the 2. If the row starts at item 7, its
        // first place is index 6, which is item 7.
        MenuItem* item = boxItems_[row.firstBox + place - 2];
        const bool hasSlot = place <= static_cast<int>(boxes.size());
        item->setEnabled(hasSlot);
        const SignBoxLook look =
            hasSlot ? signBoxLook(boxes[place - 1], signIn().getSumSignCount()) : SignBoxLook::unreached;
        showBoxPicture(*item, signBoxFrame(place, look));
    }
}

// Turns an item number back into a place, the reverse of showBoxes: with a row that starts at item
// 7, item 8 is place 2 and so boxes[1]. Both methods take the boxes in the manager's order, so
// picture and pop-up belong to the same reward.
void Vey_DailyRewardMainLayer::openBox(int item) {
    const SignBoxRow row = signBoxRow(sortedDays().size());
    const int place = item - row.firstBox + 1;
    const auto& boxes = signIn().getSumSignArray();
    // Drops taps on items before or after the row in use, and on places that have no reward.
    if (place < 1 || place > std::min<int>(row.boxes, static_cast<int>(boxes.size()))) return;
    const Vey_SingleSignReward box = boxes[place - 1];
    const auto popUp = make<Zan_LayerRewardMore>(box.rewards.values());
    const bool claimable = signIn().canClaim(box);
    // isGet chooses only the text; canClaim decides whether the button works. A box that cannot be
    // claimed still opens to show its rewards.
    popUp->setButtonName(getText(box.isGet ? "10000157" : "10000158"), claimable);
    popUp->setClostButtonVisible(true);
    if (claimable) {
        // Takes the number by value, because the callback runs after this method and its local box
        // are gone.
        popUp->setCallBack(
            [signCount = box.signCount] { signIn().cs_sign_reward(SignRewardKind::cumulative, signCount); });
    }
    pushLayer(popUp, Push::onTop);
}

// A day's slot

Vey_NodeDailyReward::Vey_NodeDailyReward(const Vey_SingleSignReward& slot, DailyRewardStatus status)
    : dayNumber_(slot.signCount), status_(status) {
    loadLayout("ccbfiles/obj_reward_dailyunit.ccbi");
    const RewardValues rewards = slot.rewards.values();
    // The status is fixed when the slot is built, and the slot asks for no redraws; the main
    // window builds slots with the current status in its own redraw.
    canGet_->setVisible(status == DailyRewardStatus::today);
    taken_->setVisible(status == DailyRewardStatus::taken);
    day_->setText(std::string("第") + shown::count(slot.signCount) + "天");
    // A day that the server sends without a reward shows only its number.
    countNode_->setVisible(!rewards.empty());
    // Leaves reward_ empty, which onIconClick checks before it opens a detail.
    if (rewards.empty()) return;
    reward_ = rewards.front();
    const NSGameHelper::IconWidgets widgets{icon_, nullptr, frame_};
    if (reward_->type == RewardKind::monster) {
        NSGameHelper::setMonsterIconDetailByTid(reward_->valueID, 0, widgets);
    } else {
        NSGameHelper::setItemIconDetailByTid(reward_->valueID, 0, widgets);
    }
    count_->setText(signCountText(reward_->valueID, reward_->number));
    timelines()->play("Default Timeline");
}

void Vey_NodeDailyReward::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", icon_);
    layout.member("IconFrame", frame_);
    layout.member("m_pNum", count_);
    layout.member("m_pNumNode", countNode_);
    layout.member("m_pCanGetNode", canGet_);
    layout.member("m_pNotCanGetNode", taken_);
    layout.member("m_pDayNum", day_);
    layout.member("m_pDayNumNode", dayNode_);
    layout.button("onIconClick", &Vey_NodeDailyReward::onIconClick);
}

// In a box the slot's number is the count of days the box asks for, not a day of the month, so it
// is hidden.
void Vey_NodeDailyReward::setIsInSumRewardNode(bool inBox) {
    dayNode_->setVisible(!inBox);
}

void Vey_NodeDailyReward::onIconClick() {
    // Comes before the check of reward_, so today can be claimed even when the slot has no reward
    // to show. Slots of any other status only open the detail of their monster or item.
    if (status_ == DailyRewardStatus::today) {
        signIn().cs_sign_reward(SignRewardKind::today, dayNumber_);
        if (dayNumber_ == 1) completeOpenTutorialStep();
        return;
    }
    if (!reward_) return;
    if (reward_->type == RewardKind::monster) return openGerDetailByType(reward_->valueID);
    openItemDetailByType(reward_->valueID);
}

// The cumulative reward

Vey_NodeSumDailyRewardUnit::Vey_NodeSumDailyRewardUnit() {
    loadLayout("ccbfiles/obj_reward_dailyunit_2.ccbi");
    commit_->setVisible(true);
    progress_->setVisible(true);
    redrawOn({SignRewardInfoReply::id});
}

void Vey_NodeSumDailyRewardUnit::bind(LayoutBinder& layout) {
    layout.member("m_pMenuItemImage", commit_);
    layout.member("m_pCurrentProgress", progress_);
    for (int n = 1; Member<Node> & icon : icons_) layout.member(format("itemIcon%d", n++), icon);
    layout.button("onCommitClicked", [this] {
        // Zero means that the last redraw found no cumulative reward to work towards.
        if (signCount_ != 0) signIn().cs_sign_reward(SignRewardKind::cumulative, signCount_);
    });
}

void Vey_NodeSumDailyRewardUnit::onResetWnd() {
    // The icons are added anew below, and without this they would pile up with each redraw.
    for (Member<Node>& icon : icons_) icon->removeAllChildren();
    const std::optional<Vey_SingleSignReward> slot = nextCumulativeSlot(signIn().getSumSignArray());
    signCount_ = slot ? slot->signCount : 0;
    // Off before the early return, so the button stays off when no reward is left.
    commit_->setEnabled(false);
    if (!slot) return progress_->setText("");
    // One icon for each reward that this client knows, monsters as monsters.
    size_t shown = 0;
    // The holder index moves on only for a reward that is shown, so the icons leave no gaps: of
    // known, unknown, known, the two known ones take holders 0 and 1. Once all three holders are
    // full, the rest are left out.
    for (const TypedReward& reward : slot->rewards.entries) {
        if (shown == icons_.size()) break;
        if (!reward.readRewardTemplateValue()) continue;
        // A slot draws only its first reward, so each reward is wrapped in a slot of its own. The
        // status is later, so that a tap opens the detail and does not send a claim for a day.
        auto icon = make<Vey_NodeDailyReward>(Vey_SingleSignReward{slot->signCount, {{reward}}},
                                              DailyRewardStatus::later);
        icon->setIsInSumRewardNode(true);
        addCentered(*icons_[shown++], icon);
    }
    const int signedDays = signIn().getSumSignCount();
    progress_->setText(shown::countOf(signedDays, slot->signCount));
    // Reaching the count is enough: a reward for 7 days can be claimed at 7.
    commit_->setEnabled(signedDays >= slot->signCount);
}
