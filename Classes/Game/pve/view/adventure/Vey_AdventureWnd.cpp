/*
 * Shows the player's tries and keeps automatic and one-key exploration from being on together. The
 * embedded search button sends the requests and calls back here: goForwardAni moves the land once
 * a request has left, and Playanimation starts when a one-key exploration has succeeded. From
 * there control runs through the airship's flight, the reward pop-up and the level check, with the
 * player's figures from before the request passed along by value. The modes live outside the
 * window, so the static continueAutoExplore can read them before it taps the button.
 */
#include "Game/pve/view/adventure/Vey_AdventureWnd.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/pve/view/adventure/Zan_NodeQuickSearch.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int airshipTag = 124;
constexpr int touchBlockTag = 998;
constexpr int stretchCount = 6;
/// Over the land and the airship.
constexpr int stallZOrder = 1;

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

const Zan_ExplorerManager& explorer() {
    return *Zan_ExplorerManager::getInstance();
}

}  // namespace

Vey_AdventureWnd::Vey_AdventureWnd() {
    // Both modes outlive the window, so each new one starts by switching them off. This also lets
    // the goForwardAni call at the end play, since it does nothing in one-key mode.
    setOn(ExploreMode::automatic, false);
    setOn(ExploreMode::oneKey, false);
    showRoleInfoPanel_ = true;
    // running() finds the window by this tag.
    setTag(Tag::exploration);
    loadLayout("ccbfiles/gui_main_chapter_1.ccbi");
    airship_ = loadResource("ccbfiles/gui_main_chapter_1_airship.ccbi");
    if (airship_) {
        airship_->setVisible(false);
        airship_->setTag(airshipTag);
        addChild(airship_);
    }
    vipLimit_->setText("可以使用");
    autoHint_->setText(format(getText("20000380"), explorer().getAutoExplorerVipLimit(),
                              explorer().getAutoExplorerLevelLimit()));
    showTries();
    // The button calls goForwardAni right after a request is sent, without waiting for the reply.
    buttonHolder_->addChild(make<Zan_NodeQuickSearch>(guarded(this, &Vey_AdventureWnd::goForwardAni)));
    timelines()->setOnComplete(guarded(this, &Vey_AdventureWnd::AnimationCallBack));
    goForwardAni();
}

void Vey_AdventureWnd::bind(LayoutBinder& layout) {
    layout.member("m_pSearchCount", tries_);
    layout.member("m_pSearchRecover", recovery_);
    layout.member("m_pSearchVipLimit", vipLimit_);
    layout.member("m_pDesAuto", autoHint_);
    layout.member("m_pNodeFind", buttonHolder_);
    layout.member("chapter_item", itemShop_);
    layout.member("m_pMenuAuto", autoSwitch_);
    layout.member("m_pMenuOneKey", oneKeySwitch_);
    layout.members("particle{}", particles_, 0);
    // These two emitters are not kept as members, so they are stopped here; goForwardAni restarts
    // just the ones in particles_.
    layout.otherMembers([](std::string_view name, Node* node) {
        auto* emitter = dynamic_cast<engine::Particles*>(node);
        if (emitter && (name == "node_pic1" || name == "node_pic2")) emitter->stop();
    });
    layout.button("onAotuResearchClick", &Vey_AdventureWnd::onAotuResearchClick);
    layout.button("onOneKeyResearchClick", &Vey_AdventureWnd::onOneKeyResearchClick);
    layout.button("onItemShopClick", &Vey_AdventureWnd::onItemShopClick);
}

Vey_AdventureWnd* Vey_AdventureWnd::running() {
    const Node* mainScene = MainSceneLayer::running();
    const Node* campaign = mainScene ? mainScene->getChildByTag(Tag::campaign) : nullptr;
    return campaign ? campaign->getChildByTag<Vey_AdventureWnd>(Tag::exploration) : nullptr;
}

// Goes through the same handler as a tap, so with no tries left it ends in the offer of more tries
// instead of a request. Without a window on show, or with the mode off, nothing happens.
void Vey_AdventureWnd::continueAutoExplore() {
    Vey_AdventureWnd* window = running();
    if (!window || !isOn(ExploreMode::automatic)) return;
    window->dirty();
    window->getQuick()->onActivityClicked();
}

Zan_NodeQuickSearch* Vey_AdventureWnd::getQuick() const {
    return buttonHolder_->getChildByTag<Zan_NodeQuickSearch>(Zan_NodeQuickSearch::tag);
}

void Vey_AdventureWnd::onResetWnd() {
    autoSwitch_->setSelected(isOn(ExploreMode::automatic));
    oneKeySwitch_->setSelected(isOn(ExploreMode::oneKey));
    itemShop_->setVisible(explorer().getItemShop() != nullptr);
}

// The wait is worked out from the server's clock, so the labels are written again on each tick.
void Vey_AdventureWnd::tick(float seconds) {
    Vey_FunctionMainWnd::tick(seconds);
    showTries();
}

void Vey_AdventureWnd::showTries() {
    const int tries = role().getDiscoveryTimes();
    const int most = role().getDiscoveryTimesMax();
    // With full tries the wait is 0, and a recovery time already past is held at 0 instead of
    // going negative. Minutes are not split into hours: 125 seconds show as 02:05, and 3700 as
    // 61:40.
    const int64_t wait =
        tries < most ? std::max<int64_t>(int64_t{role().getNextDscvTime()} - serverTime(), 0) : 0;
    recovery_->setText(format("次数恢复:%02d:%02d", wait / 60, wait % 60));
    tries_->setText(std::string("探险次数：") + shown::countOf(tries, most));
}

void Vey_AdventureWnd::onAotuResearchClick() {
    // The other mode goes off before the limits are checked, so it stays off even when this one is
    // refused.
    setOn(ExploreMode::oneKey, false);
    toggle(ExploreMode::automatic, explorer().getAutoExplorerVipLimit(),
           explorer().getAutoExplorerLevelLimit(), "VIP%d 或者 %d级 以上才能使用这个功能");
}

void Vey_AdventureWnd::onOneKeyResearchClick() {
    setOn(ExploreMode::automatic, false);
    toggle(ExploreMode::oneKey, explorer().getOneKeyExplorerVipLimit(),
           explorer().getOneKeyExplorerLevelLimit(), "VIP%d或者等级%d以上才能使用这个功能");
}

void Vey_AdventureWnd::onItemShopClick() {
    // The button's visibility dates from the last redraw, so the shop is looked up again at the
    // tap.
    if (explorer().getItemShop()) addChild(pedlarWindow(), stallZOrder);
}

void Vey_AdventureWnd::toggle(ExploreMode mode, int vipLimit, int levelLimit, std::string_view refusal) {
    dirty();
    // One of the two limits is enough. With limits of VIP 3 and level 30, a VIP 0 player of level
    // 40 may switch the mode, and just a player below both is refused.
    if (role().getVipLevel() < vipLimit && role().getLevel() < levelLimit)
        return Zan_Message::showMessage(format(refusal, vipLimit, levelLimit));
    setOn(mode, !isOn(mode));
}

void Vey_AdventureWnd::goForwardAni() {
    // In one-key mode the airship's flight takes the place of the moving land.
    if (isOn(ExploreMode::oneKey)) return;
    for (const auto& emitter : particles_) emitter->restart();
    // The count runs through six timelines and starts over: 0 plays adventure01, 5 plays
    // adventure06, and 6 plays adventure01 again.
    timelines()->play(format("adventure0%d", stretches_++ % stretchCount + 1));
}

void Vey_AdventureWnd::AnimationCallBack() {
    for (const auto& emitter : particles_) emitter->stop();
}

void Vey_AdventureWnd::Playanimation(RoleBeforeLevelUp before) {
    Timelines* flight = Timelines::of(airship_);
    // Without the airship's timelines there is no end of flight to wait for, so the rewards come
    // at once.
    if (!flight) return AnimationCallBack2(before);
    airship_->setVisible(true);
    // Touches are blocked until AnimationCallBack2 removes this layer by its tag. The check keeps
    // a second flight from adding another layer, of which one might stay behind.
    if (!getChildByTag(touchBlockTag)) addChild(NSGameHelper::createDisableTouchLayer(), 0, touchBlockTag);
    flight->setOnComplete(guarded(this, [this, before] { AnimationCallBack2(before); }));
    flight->play("adventure06");
}

void Vey_AdventureWnd::AnimationCallBack2(RoleBeforeLevelUp before) {
    removeChildByTag(touchBlockTag);
    // The level check hangs on the reward pop-up's callback, so it is set just when showReward
    // returns that kind of pop-up.
    if (auto* popUp = dynamic_cast<Zan_LayerRewardMore*>(explorer().getExploreAllReward().showReward()))
        popUp->setCallBack(guarded(this, [this, before] { checkLevelUp(before); }));
}

void Vey_AdventureWnd::checkLevelUp(RoleBeforeLevelUp before) {
    // The old level was noted before the request left, so a rise from 9 to 10 passes, while an
    // unchanged level ends here.
    if (before.level >= role().getLevel()) return;
    dirty();
    Zan_LayerRoleLevelUp::show(before);
}
