/*
 * Shows what an exploration paid and then, if it found a collection that is ready, the window that
 * collects it. The first window decides what follows when its animation ends: collecting, the
 * level-up window, or more automatic exploring. The second sends its request soon after it opens
 * and, in automatic mode, closes itself once its steps are done. The role's state before the
 * exploration travels through both, so that the level-up is shown after the last of them.
 */
#include "Game/pve/view/adventure/ExploreResultWindows.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/items/view/Zan_ItemCard.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/pve/view/adventure/Vey_AdventureWnd.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::string_view rewardPopUp = "Zan_LayerAdventureReward";
constexpr std::string_view collectPopUp = "Zan_LayerAdventureCollectReward";
constexpr float collectWaitSeconds = 60;

void setPopUpOpen(std::string_view name, bool open) {
    if (Zan_TutorialManager::isAlive()) Zan_TutorialManager::getInstance()->setPopUpOpen(name, open);
}

// Compares the level recorded before the exploration with the present one, so the role data must
// already be up to date.
bool hasLevelledUp(const RoleBeforeLevelUp& before) {
    return before.level < Zan_RoleData::getInstance()->getLevel();
}

}  // namespace

Zan_LayerAdventureReward::Zan_LayerAdventureReward(const ExploreOneResult& result, bool foundOne,
                                                   RoleBeforeLevelUp before)
    : hasNext_(foundOne), before_(before) {
    loadLayout("ccbfiles/gui_main_adventure_2.ccbi");
    timelines()->setOnComplete(guarded(this, &Zan_LayerAdventureReward::onAnimationOver));
    setTouchPriority(TouchPriority::message);
    setTouchEnabled(true);

    roleExp_->setText(shown::count(result.roleExp));
    gerExp_->setText(shown::count(result.gerExp));
    coins_->setText(shown::count(result.coin));
    setCrit(result.crit);
    full_->setVisible(isOverCapacity(Zan_ExplorerManager::getInstance()->getExplorerArray().size(),
                                     Zan_RoleData::getInstance()->getEnCounterFreeNum(), foundOne));
}

void Zan_LayerAdventureReward::bind(LayoutBinder& layout) {
    layout.member("m_pRoleExp", roleExp_);
    layout.member("m_pGerExp", gerExp_);
    layout.member("m_pCoin", coins_);
    layout.member("m_pCrit", critDigit_);
    layout.member("m_pNodeCrit", crit_);
    layout.member("m_pNodeFull", full_);
}

void Zan_LayerAdventureReward::onEnter() {
    Zan_LayerWindow::onEnter();
    setPopUpOpen(rewardPopUp, true);
}

// Withdraws what onEnter reported, under the same name, so that the tutorial does not go on
// counting this window as open.
void Zan_LayerAdventureReward::onExit() {
    setPopUpOpen(rewardPopUp, false);
    Zan_LayerWindow::onExit();
}

// A multiplier of 1 or less hides the whole crit node. For 4 the picture is 4.png, tinted yellow;
// a number without a picture leaves the digit as the layout made it.
void Zan_LayerAdventureReward::setCrit(int multiplier) {
    if (multiplier <= 1) return crit_->setVisible(false);
    // The sheet has to be loaded before its frames can be found by name.
    engine::loadSheet("number.plist");
    engine::SpriteFrame* digit = engine::findFrame(format("%d.png", multiplier));
    if (!digit) return;
    critDigit_->setFrame(digit);
    if (multiplier == 2) critDigit_->setColor({255, 110, 234});
    if (multiplier == 4) critDigit_->setColor({255, 255, 0});
    if (multiplier == 8) critDigit_->setColor({255, 67, 5});
}

void Zan_LayerAdventureReward::onAnimationOver() {
    const auto& held = Zan_ExplorerManager::getInstance()->getExplorerArray();
    // Newly found encounters are appended to the held ones, so the last is the one just found.
    // This holds only if the reply has been handed to the manager before the animation ends.
    if (hasNext_ && !held.empty() && isReadyToCollect(*held.back(), serverTime())) {
        // The new window hangs on the running scene and not on this one, which is popped below. It
        // takes over before_, and with it the duty to show a level-up.
        engine::runningScene()->addChild(make<Zan_LayerAdventureCollectReward>(*held.back(), before_),
                                         ZOrder::detail);
    } else if (hasLevelledUp(before_)) {
        // A level-up ends automatic exploring, so the player can attend to the window that opens.
        setOn(ExploreMode::automatic, false);
        Zan_LayerRoleLevelUp::show(before_);
        return popLayer(Reset::yes);
    } else {
        Vey_AdventureWnd::continueAutoExplore();
    }
    popLayer(Reset::no);
}

Zan_LayerAdventureCollectReward::Zan_LayerAdventureCollectReward(const Zan_ExplorerData& encounter,
                                                                 RoleBeforeLevelUp before)
    : chapterId_(encounter.id), before_(before) {
    addChild(make<Zan_MessageBox3>());
    loadLayout("ccbfiles/gui_reward_chapter.ccbi");
    timelines()->setOnComplete(guarded(this, &Zan_LayerAdventureCollectReward::finishStep));
    showPrize(encounter);
    description_->setText(encounter.description);
    // Leaves the request to a timer, so that it is not sent from within the constructor.
    timers().once("initFinish", 0, [this] { cs_explore_collect(); });
}

void Zan_LayerAdventureCollectReward::bind(LayoutBinder& layout) {
    layout.member("card", card_);
    layout.member("m_pChapterName", description_);
    layout.member("name", name_);
    layout.button("onCommitClicked", &Zan_LayerAdventureCollectReward::onCommitClicked);
}

void Zan_LayerAdventureCollectReward::onEnter() {
    Zan_LayerWindow::onEnter();
    setPopUpOpen(collectPopUp, true);
}

void Zan_LayerAdventureCollectReward::onExit() {
    setPopUpOpen(collectPopUp, false);
    Zan_LayerWindow::onExit();
}

// Puts the prize's card and a text such as name*5 into the layout. A kind other than 1 or 2, or an
// id without a template, adds no card and leaves the name as it was.
void Zan_LayerAdventureCollectReward::showPrize(const Zan_ExplorerData& encounter) {
    constexpr uint32_t anItem = 1, aMonster = 2;
    const uint16_t typeId = encounter.collectValue;
    const auto show = [&](const Ref<Node>& card, const std::string& name) {
        card_->addChild(card);
        name_->setText(format("%s*%u", name, encounter.collectNum));
    };
    if (encounter.collectType == anItem) {
        if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeId)) {
            const Ref<Zan_ItemCard> card = Zan_ItemCard::create(uint64_t{0});
            card->setItemID(typeId);
            show(card, item->name);
        }
    } else if (encounter.collectType == aMonster) {
        if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeId))
            show(Zan_NodeGerCard::createWithType(typeId), kind->getGerName());
    }
}

void Zan_LayerAdventureCollectReward::cs_explore_collect() {
    Zan_Message::showWait(collectWaitSeconds);
    // Listening starts before the request goes out, so the reply cannot arrive unheard.
    listen(&Zan_LayerAdventureCollectReward::sc_explore_scollect);
    send(ExploreCollect{chapterId_});
}

void Zan_LayerAdventureCollectReward::sc_explore_scollect(const ExploreCollectResult& reply) {
    stopListening();
    // Removes the wait before a refusal opens its own message, which would otherwise be removed
    // too.
    Zan_Message::removeALLMessage();
    if (reply.chapterId != chapterId_) return;
    if (reply.result == 1) {
        // Also takes back the encounter's notices, so the player is not reminded of something
        // already collected.
        Zan_ExplorerManager::getInstance()->removeExplorerByChapterId(chapterId_);
    } else {
        Zan_Message::showResult(exploreCollectFailures, reply.result);
    }
    // A refusal counts as a finished step too, so automatic exploring does not get stuck on it.
    finishStep();
}

// The end of the animation and the reply both report here, in either order, and the one that
// brings stepsLeft_ to 0 triggers the commit. Outside automatic mode the window waits for the
// player's click.
void Zan_LayerAdventureCollectReward::finishStep() {
    // The commit removes this window, so it is left to a timer and not run inside the callback
    // that reported the step.
    if (--stepsLeft_ == 0 && isOn(ExploreMode::automatic))
        timers().once("commit", 0, [this] { onCommitClicked(); });
}

// After a level-up the next exploration is not started from here; the level-up window is shown
// instead.
void Zan_LayerAdventureCollectReward::onCommitClicked() {
    if (hasLevelledUp(before_)) {
        Zan_LayerRoleLevelUp::show(before_);
    } else {
        Vey_AdventureWnd::continueAutoExplore();
    }
    // Comes last because the window may be destroyed by it, and before_ is read above.
    removeFromParent();
}
