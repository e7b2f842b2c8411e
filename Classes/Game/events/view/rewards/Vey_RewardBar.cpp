/*
 * Folds a bar of reward buttons out and in, and marks the ones with something to claim. The
 * constructor hangs a separately loaded button into each of three holders and asks for a redraw on
 * level and daily-reward messages; each redraw works the marks out again from the item manager's
 * reward states and the player's level. The fold is kept in open_, and the switch, the back key,
 * taps outside and opened windows all change it through setBarState, which keeps flag, container
 * and animation in step.
 */
#include "Game/events/view/rewards/Vey_RewardBar.h"

#include "Game/events/data/RewardBarRules.h"
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"
#include "Game/events/view/rewards/RewardWindows.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/EntranceAnchor.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Tutorial.h"
#include "engine/layout/Timelines.h"

namespace {

// Null when the layout gave no button; look() accepts that null, so the bar goes on without that
// button's animation.
Ref<Timelines> fill(Node& holder, Ref<Node> button) {
    if (!button) return nullptr;
    holder.addChild(button);
    return Timelines::of(button);
}

void look(Timelines* button, bool full) {
    if (button) button->play(full ? "full" : "empty");
}

/// Hears a tap before the home page's buttons take it, and lets it through to them.
constexpr int hearsTapsFirst = TouchPriority::message + 1;

bool holds(const Node& node, Point location) {
    return node.isShown() && node.getWorldBounds().contains(location);
}

/// While the month card is on sale to the player.
NSGameFunction::CCFunctionInterface* monthCard() {
    return shownEntrance(FunctionType::monthCard);
}

}  // namespace

Vey_RewardBar::Vey_RewardBar() {
    loadLayout("ccbfiles/obj_index_reward.ccbi");
    timelines()->play("stand");
    container_->setVisible(false);
    dailyLook_ = fill(*daily_, loadResource("ccbfiles/obj_reward_daily.ccbi"));
    titleLook_ = fill(*title_, loadResource("ccbfiles/obj_reward_title.ccbi"));
    levelLook_ = fill(*level_, loadResource("ccbfiles/obj_reward_lvup.ccbi"));
    redrawOn({RoleUpdateLevel::id, DailyDrawResult::id, DailyGetListReply::id});
    setTouchPriority(hearsTapsFirst);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void Vey_RewardBar::bind(LayoutBinder& layout) {
    layout.member("reward_daily", daily_);
    layout.member("reward_title", title_);
    layout.member("reward_level", level_);
    layout.member("reward_month", month_);
    layout.member("RewardContainer", container_);
    layout.member("switch", switch_);
    layout.member("reward_bar_red_dot", barDot_);
    layout.member("reward_lv_red_dot", levelDot_);
    layout.member("reward_title_red_dot", titleDot_);
    layout.member("reward_daily_red_dot", dailyDot_);
    layout.button("onSwithClicked", [this] { setBarState(!open_); });
    layout.button("onMonthRewardClicked", [this] {
        // The sale can end between the last redraw and the tap, so it is checked again here; the
        // bar then only folds.
        if (!monthCard()) return setBarState(false);
        open(make<Vey_ActivatyMainLayer>(FunctionType::monthCard));
    });
    layout.button("onDailyRewardClicked", [this] { open(make<Zan_LayerDailyReward>()); });
    layout.button("onTitleRewardClicked", [this] { open(make<Zan_LayerTitleReward>()); });
    layout.button("onLevelRewardClicked", [this] { open(make<Zan_LayerLevelReward>()); });
}

// Each call completes the tutorial step and plays the animation, even if the state stays the same.
void Vey_RewardBar::setBarState(bool open) {
    completeOpenTutorialStep();
    open_ = open;
    container_->setVisible(open);
    timelines()->play(open ? "open" : "close");
}

void Vey_RewardBar::open(Ref<Zan_LayerWindow> window) {
    setBarState(false);
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(std::move(window));
}

void Vey_RewardBar::onResetWnd() {
    barDot_->setVisible(setNodeStata());
    month_->setVisible(monthCard() != nullptr);
}

// Polls what no message in redrawOn reports. The visibility of month_ doubles as the state last
// drawn, so a redraw is asked for only while it differs from the sale.
void Vey_RewardBar::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    // The month card's sale comes and goes with the clock and the level.
    if (month_->isVisible() != (monthCard() != nullptr)) dirty();
    if (open_ && !isShown()) setBarState(false);
}

bool Vey_RewardBar::onBackKey() {
    if (!open_ || !isShown()) return false;
    setBarState(false);
    return true;
}

bool Vey_RewardBar::onTouchBegan(const Touch& touch) {
    // The switch is left out because its own handler toggles open_: folding here first would make
    // that handler open the bar again.
    if (open_ && !holds(*container_, touch.location) && !holds(*switch_, touch.location)) setBarState(false);
    return false;
}

// Draws as well as tests: look and dot of each button come from the same result, and onResetWnd
// uses the return value for the bar's own dot.
bool Vey_RewardBar::setNodeStata() {
    const ItemManager& items = *ItemManager::getInstance();
    const RewardBarDots dots = rewardBarDots(items.getRewardStates(), items.getLevelRewardTemplete(),
                                             Zan_RoleData::getInstance()->getLevel());
    look(dailyLook_, dots.daily);
    look(levelLook_, dots.level);
    look(titleLook_, dots.title);
    dailyDot_->setVisible(dots.daily);
    levelDot_->setVisible(dots.level);
    titleDot_->setVisible(dots.title);
    return dots.any();
}
