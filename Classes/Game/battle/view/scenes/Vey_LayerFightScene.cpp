#include "Game/battle/view/scenes/Vey_LayerFightScene.h"

#include "Common/Lookup.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/data/PopUpRoom.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/RenderTarget.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::string_view stepTimer = "step";
constexpr std::string_view walkTimer = "walk";
constexpr std::string_view popUpTimer = "pop-ups";

constexpr float entranceStepSeconds = 0.2f;
constexpr float resultSettleSeconds = 2;
constexpr float noPause = 0.000001f;
/// After the buttons, so that pressing one does not also switch the details.
constexpr int fieldTouchPriority = 1;

constexpr int popUpZOrder = 20;
/// Between two pop-ups, and how far one moves at most to stand clear: about four rows of numbers.
constexpr float popUpGap = 3;
constexpr float farthestPopUpMove = 200;

Ref<Sprite> speedPicture(int speed) {
    return Sprite::create(format("btn_speed_%d.png", speed));
}

}  // namespace

// Setting up

Vey_LayerFightScene::Vey_LayerFightScene() {
    setTouchPriority(fieldTouchPriority);
}

void Vey_LayerFightScene::bind(LayoutBinder& layout) {
    layout.member("battle_bg", background_);
    layout.member("morehide", hiddenHint_);
    layout.member("moreshow", shownHint_);
    layout.member("m_pNodeJump", skipButton_);
    layout.member("m_pNodeJump2", skipDecoration_);
    layout.member("m_pNodeRole", ownPanel_);
    layout.member("m_pNodeOtherRole", opponentPanel_);
    layout.member("m_pMenu", menu_);
    layout.member("m_pMenuSpeedUp", speedButton_);
    layout.member("m_pMenuChgNum", numberSwitch_);
    layout.member("m_pTurnsNum", turnLabel_);
    layout.button("goMainMenu", [this] {
        // A skip asked for while a cut-in holds the battle is taken when it lets go.
        if (isOver()) return;
        if (held_) {
            skipAsked_ = true;
            return;
        }
        onMainMenuClick();
    });
    layout.button("onSpeedUpClick", &Vey_LayerFightScene::onSpeedUpClick);
    layout.button("onChangeNumberClick", &Vey_LayerFightScene::onChangeNumberClick);
}

void Vey_LayerFightScene::loadLayout(std::string_view file, int topSpeed) {
    LayoutBinder binder(*this);
    bind(binder);
    const engine::Layout layout = binder.read(file);
    addChild(layout.root);
    timelines_ = layout.timelines;
    topSpeed_ = topSpeed;
    showSpeed();
    showNumberSwitch();
    showNamePanels(false);
    cleanScene();
}

void Vey_LayerFightScene::setBattleBackground(std::string_view picture) {
    if (!picture.empty()) NSGameHelper::setSpriteFrame(background_, picture);
}

void Vey_LayerFightScene::showNamePanels(bool shown) {
    ownPanel_->setVisible(shown);
    opponentPanel_->setVisible(shown);
}

void Vey_LayerFightScene::playBattleMusic() const {
    const bool bossFight = getFightData().flags.find('1') != std::string::npos;
    playMusic(bossFight ? Music::bossBattle : Music::battle);
}

void Vey_LayerFightScene::cleanScene() {
    phase_ = Phase::idle;
    isDelayOver_ = false;
    timers().cancelAll();
    waitingPopUps_.clear();
    armies_.clear();
    for (const int tag : {Zan_ActionManager::effectTag, Zan_ActionManager::cutInTag}) {
        while (Node* effect = getChildByTag(tag)) effect->removeFromParent();
    }
    walk_ = ActionWalk();
    held_ = skipAsked_ = false;
    changeTurnNum();
    setTouch(true);
    showSkipButton(false);
    hiddenHint_->setVisible(false);
    shownHint_->setVisible(false);
    speedButton_->setVisible(true);
    showNumberSwitch();
}

void Vey_LayerFightScene::setCenterOfSide(int position, const Node& frontSlot, const Node& backSlot) {
    const Point middle = toLocal((frontSlot.toWorld({}) + backSlot.toWorld({})) * 0.5f);
    (position > 0 ? ownCenterY_ : enemyCenterY_) = middle.y;
}

Point Vey_LayerFightScene::getCenterByType(int position) const {
    return {engine::windowSize().width / 2, position > 0 ? ownCenterY_ : enemyCenterY_};
}

// The time scale is the whole game's, so it is ours only while we are on the screen.
void Vey_LayerFightScene::onEnter() {
    Layer::onEnter();
    if (!isOver()) applyStoredSpeed();
}

void Vey_LayerFightScene::onExit() {
    engine::director().setTimeScale(1);
    Layer::onExit();
}

void Vey_LayerFightScene::applyStoredSpeed() const {
    if (isRunning()) engine::director().setTimeScale(static_cast<float>(storedBattleSpeed()));
}

// From the entrance to the end

void Vey_LayerFightScene::after(float seconds, std::function<void()> step) {
    timers().once(stepTimer, seconds, std::move(step));
}

void Vey_LayerFightScene::playTimeline(std::string_view name, std::function<void()> then) {
    if (timelines_) timelines_->play(name);
    after(timelines_ ? timelines_->getDuration(name) : 0, std::move(then));
}

void Vey_LayerFightScene::callShack() {
    if (timelines_) timelines_->play("shake");
}

void Vey_LayerFightScene::startFight() {
    phase_ = Phase::entering;
    walk_ = ActionWalk(getFightData().actions);
    preloaded_ = Zan_ActionManager::preload(getFightData().actions);
    readyCutIns_ = Zan_ActionManager::readCutIns(getFightData().actions, *this);
    readyNumbers_.fill();
    ActionDelays::getInstance();
    loadArmy();
    // What the first frames of the entrance and of a special attack would otherwise make: the hidden
    // figures' and the effects' pictures, their texts' glyphs, and the spotlight's full-screen target.
    engine::preparePictures(*this);
    for (const Ref<Node>& effect : preloaded_) engine::preparePictures(*effect);
    engine::RenderTarget::reserve(engine::windowSize());
    after(entranceStepSeconds, [this] { enterStep(); });
}

void Vey_LayerFightScene::enterStep() {
    if (armies_.enterNext()) return after(entranceStepSeconds, [this] { enterStep(); });
    playTimeline("ready", [this] { onReady(); });
}

void Vey_LayerFightScene::showStart() {
    phase_ = Phase::opening;
    showSkipButton(offersSkip());
    while (walk_.isAtOpeningAction()) {
        if (LoadOneFight()) return;
        if (walk_.pause() > noPause) return after(walk_.pause(), [this] { showStart(); });
    }
    if (walk_.isDone()) return onMainOver();
    playTimeline("start", [this] { startWalk(); });
}

void Vey_LayerFightScene::startWalk() {
    phase_ = Phase::playing;
    elapsed_ = walk_.pause();
    showDetails(false);
    resumeWalk();
}

void Vey_LayerFightScene::resumeWalk() {
    setTouch(true);
    timers().everyFrame(walkTimer, [this](float seconds) { tickAniamtion(seconds); });
}

void Vey_LayerFightScene::tickAniamtion(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ <= walk_.pause()) {
        // A frame that starts no action reads back a number that one took; not the one right after an
        // action, in which the effects that start with it are read.
        if (elapsed_ > seconds) readyNumbers_.topUp();
        return;
    }
    elapsed_ = 0;
    do {
        if (walk_.isDone()) return onMainOver();
    } while (!LoadOneFight() && walk_.pause() <= noPause);
}

/// True when a cut-in holds the battle.
bool Vey_LayerFightScene::LoadOneFight() {
    const int turn = walk_.turn();
    const p_action* step = walk_.take();
    if (walk_.turn() != turn) changeTurnNum();
    if (!step || intercept(*step, false)) return false;
    Zan_NodeCommonShow* actor = actorOf(*step);
    return actor && actor->startAction(*step);
}

Zan_NodeCommonShow* Vey_LayerFightScene::actorOf(const p_action& step) const {
    if (step.has(ActionFlag::trainer)) return trainerOf(step);
    return armies_.monsterAt(step.actor);
}

void Vey_LayerFightScene::changeTurnNum() {
    turnLabel_->setText(std::string("第") + shown::count(walk_.turn()) + "回合");
}

void Vey_LayerFightScene::addPopUp(const Ref<BattlePopUp>& popUp, Point place, float scale) {
    popUp->setPosition(place);
    popUp->setScale(scale);
    if (showPopUp(popUp)) return;
    // Its timeline starts when it is added, so it loses nothing of its time while it waits.
    waitingPopUps_.push_back(popUp);
    if (waitingPopUps_.size() == 1) timers().everyFrame(popUpTimer, [this](float) { showWaitingPopUps(); });
}

/// A pop-up that finds no free place near where it rises waits for one to free: those shown are gone within
/// a second, and one drawn over another cannot be read.
bool Vey_LayerFightScene::showPopUp(const Ref<BattlePopUp>& popUp) {
    std::erase_if(popUps_, [](const ShownPopUp& shown) { return !shown.popUp || !shown.popUp->getParent(); });
    // Measured before it is added, in this layer's space.
    const std::optional<Rect> wanted = popUp->area();
    const std::optional<Rect> reach = popUp->reach();
    const float scale = popUp->getScaleX();
    const float highest = reach ? popUpCeiling() - popUpGap * scale - reach->top() : 0;
    const std::vector<Rect> ways = popUpsWay();
    std::optional<float> move =
        wanted ? moveClearOf(*wanted, ways, popUpGap * scale, farthestPopUpMove * scale, highest) : 0;
    // With none rising there is only the panels' ceiling to keep under, however far that is.
    if (!move && ways.empty()) move = std::min(0.f, highest);
    if (!move) return false;
    popUp->setPositionY(popUp->getPosition().y + *move);
    addChild(popUp, popUpZOrder, Zan_ActionManager::effectTag);
    if (wanted) popUps_.push_back({popUp, toLocal(*popUp->numberPlace())});
    return true;
}

// What the layout draws over the top of the field, wherever its panels' own boxes reach.
float Vey_LayerFightScene::popUpCeiling() const {
    float ceiling = getContentSize().height;
    const std::function<void(const Node&)> lower = [&](const Node& node) {
        if (!node.isVisible()) return;
        if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node)) {
            const float bottom = toLocal(node.getWorldBounds().origin).y;
            if (bottom > ceiling / 2) ceiling = std::min(ceiling, bottom);
        }
        for (const Ref<Node>& child : node.getChildren()) lower(*child);
    };
    for (const Node* panel : topPanels()) {
        if (panel && panel->isShown()) lower(*panel);
    }
    return ceiling;
}

std::vector<const Node*> Vey_LayerFightScene::topPanels() const {
    return {turnLabel_ ? turnLabel_->getParent() : nullptr, opponentPanel_ ? opponentPanel_.get() : nullptr};
}

/// What the pop-ups on the screen cover, and beneath each the way it has risen: they all rise alike,
/// slower as they go, so one that starts below another gains on it by as much as that one has risen.
std::vector<Rect> Vey_LayerFightScene::popUpsWay() const {
    const float toOurs = 1 / (toWorld({1, 0}) - toWorld({})).length();
    std::vector<Rect> ways;
    for (const ShownPopUp& shown : popUps_) {
        if (!shown.popUp || !shown.popUp->getParent()) continue;
        const std::optional<Rect> now = shown.popUp->area();
        if (!now) continue;
        const Rect area{toLocal(now->origin), now->size * toOurs};
        const Point risen = toLocal(*shown.popUp->numberPlace()) - shown.start;
        ways.push_back(area.united({area.origin - risen, area.size}));
    }
    return ways;
}

void Vey_LayerFightScene::showWaitingPopUps() {
    std::erase_if(waitingPopUps_, [&](const Ref<BattlePopUp>& waiting) { return showPopUp(waiting); });
    if (waitingPopUps_.empty()) timers().cancel(popUpTimer);
}

// The buttons stay live: the skip waits for the end of the hold, and the speed takes at once.
void Vey_LayerFightScene::holdFor(float seconds) {
    held_ = true;
    setTouchEnabled(false);
    timers().cancel(walkTimer);
    after(seconds, [this] { goReStart(); });
}

void Vey_LayerFightScene::goReStart() {
    held_ = false;
    if (phase_ == Phase::playing) {
        resumeWalk();
    } else {
        setTouch(true);
        after(walk_.pause(), [this] { showStart(); });
    }
    if (std::exchange(skipAsked_, false)) onMainMenuClick();
}

void Vey_LayerFightScene::onMainOver() {
    if (phase_ == Phase::idle || isOver()) return;
    while (phase_ == Phase::entering && armies_.enterNext()) {
    }
    phase_ = Phase::over;
    applyRemainingActions();

    const bool won = getFightData().won();
    for (Zan_NodeRoleShow* trainer : armies_.trainers())
        trainer->setIsWin(won == (trainer->getFighter().position > 0));
    timers().cancelAll();
    waitingPopUps_.clear();
    setTouch(true);
    // The skip, the speed, the number switch and the details take no more taps, and a tap on the field
    // now leaves: none of them stays to look live.
    showSkipButton(false);
    speedButton_->setVisible(false);
    numberSwitch_->setVisible(false);
    hiddenHint_->setVisible(false);
    shownHint_->setVisible(false);
    engine::director().setTimeScale(1);
    after(secondsToResult(), [this] { delayOver(); });
}

void Vey_LayerFightScene::applyRemainingActions() {
    while (const p_action* step = walk_.take()) {
        if (intercept(*step, true)) continue;
        if (Zan_NodeCommonShow* actor = actorOf(*step)) actor->getActionManager().skip(*step);
    }
    changeTurnNum();
    for (Zan_NodeShow* monster : armies_.monsters()) monster->getActionManager().finishSkipping();
    for (Zan_NodeRoleShow* trainer : armies_.trainers()) trainer->refresh();
}

void Vey_LayerFightScene::showResultWindow(bool won, const Ref<Node>& window, int zOrder) {
    phase_ = Phase::over;
    engine::director().setTimeScale(1);
    playMusic(won ? Music::victory : Music::defeat);
    if (!window) removeAllChildren();
    addChild(window, zOrder);
    setTouchEnabled(!window);
    after(resultSettleSeconds, [this] { isDelayOver_ = true; });
}

// The player

/// The field itself takes touches only during the walk.
void Vey_LayerFightScene::setTouch(bool allowed) {
    menu_->setEnabled(allowed);
    setTouchEnabled(allowed && phase_ == Phase::playing);
}

bool Vey_LayerFightScene::onTouchBegan(const Touch&) {
    if (!isOver()) onFieldTouched();
    return isOver();
}

void Vey_LayerFightScene::onTouchEnded(const Touch&) {
    if (!isTouchEnabled() || !mayLeave()) return;
    setTouchEnabled(false);
    leaveBattle();
}

void Vey_LayerFightScene::onFieldTouched() {
    showDetails(hiddenHint_->isVisible());
}

void Vey_LayerFightScene::showDetails(bool shown) {
    for (Zan_NodeShow* monster : armies_.monsters()) monster->setDetailShow(shown);
    hiddenHint_->setVisible(!shown);
    shownHint_->setVisible(shown);
}

bool Vey_LayerFightScene::isReplay() const {
    constexpr FightKind replays[] = {FightKind::replay, FightKind::worldKingReplay,
                                     FightKind::worldKingOwnReplay, FightKind::doubleBattleReplay};
    return contains(replays, getFightType());
}

bool Vey_LayerFightScene::onBackKey() {
    if (isOver() || !isReplay() || !skipButton_->isVisible()) return false;
    skipReplay();
    return true;
}

void Vey_LayerFightScene::showSkipButton(bool shown) {
    skipButton_->setVisible(shown);
    skipDecoration_->setVisible(shown);
}

void Vey_LayerFightScene::onSpeedUpClick() {
    if (isOver()) return;
    if (topSpeed_ == 1) return Zan_Message::showMessage(getText("20000377"));
    storeBattleSpeed(speedAfter(storedBattleSpeed(), topSpeed_));
    showSpeed();
    applyStoredSpeed();
}

void Vey_LayerFightScene::showSpeed() {
    if (topSpeed_ == 1) {
        // It only looks disabled: a tap tells the player when it opens.
        const auto* locked = dynamic_cast<Sprite*>(speedButton_->getDisabledImage());
        if (locked) speedButton_->setNormalImage(make<Sprite>(locked->getFrame()));
        return;
    }
    speedButton_->setNormalImage(speedPicture(storedBattleSpeed()));
    speedButton_->setSelectedImage(speedPicture(speedAfter(storedBattleSpeed(), topSpeed_)));
}

void Vey_LayerFightScene::onChangeNumberClick() {
    if (isOver() || !TrainerStanding::ofPlayer().mayShortenNumbers()) return;
    storeShortNumbers(!showsShortNumbers());
    showNumberSwitch();
}

void Vey_LayerFightScene::showNumberSwitch() {
    numberSwitch_->setVisible(TrainerStanding::ofPlayer().mayShortenNumbers());
    numberSwitch_->setSelected(showsShortNumbers());
}
