/*
 * Shows the level-up box over the running scene and, on closing, tells the features of the new
 * level. Confirming may first raise the question of registration, whose answers lead back to the
 * same closing step. While the box is on stage, the tutorial manager has it listed as an open
 * pop-up.
 */
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::string_view popUpName = "Zan_LayerRoleLevelUp";

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

// Walks from the main scene to the campaign and on to the exploration window, and does nothing if
// any of them is not there.
void redrawExploration() {
    const Node* mainScene = MainSceneLayer::running();
    const Node* campaign = mainScene ? mainScene->getChildByTag(Tag::campaign) : nullptr;
    if (auto* window = campaign ? campaign->getChildByTag<Zan_LayerWindow>(Tag::exploration) : nullptr)
        window->dirty();
}

}  // namespace

void Zan_LayerRoleLevelUp::show(RoleBeforeLevelUp before) {
    engine::runningScene()->addChild(make<Zan_LayerRoleLevelUp>(before), ZOrder::roleLevelUp);
}

Zan_LayerRoleLevelUp::Zan_LayerRoleLevelUp(RoleBeforeLevelUp before) : before_(before) {
    // Takes off the exploration that was just used, so that the old figure is what the trainer had
    // left: 5 becomes 4.
    --before_.discoveryTimes;
    loadLayout(RoleLevelUpPanel::layoutFor(before_));
}

void Zan_LayerRoleLevelUp::bind(LayoutBinder& layout) {
    panel_.bind(layout);
    layout.button("onConfirmClicked", &Zan_LayerRoleLevelUp::onConfirmClicked);
    layout.button("onShareClick", &Zan_LayerRoleLevelUp::onShareClick);
}

void Zan_LayerRoleLevelUp::onEnter() {
    Zan_LayerWindow::onEnter();
    Zan_TutorialManager::getInstance()->setPopUpOpen(popUpName, true);
    dirty();
}

void Zan_LayerRoleLevelUp::onExit() {
    // On shutdown the manager may be gone already; otherwise the entry made in onEnter must be
    // cleared, or the pop-up would still count as open.
    if (Zan_TutorialManager::isAlive()) Zan_TutorialManager::getInstance()->setPopUpOpen(popUpName, false);
    Zan_LayerWindow::onExit();
}

void Zan_LayerRoleLevelUp::onResetWnd() {
    // After the player agrees to register, the next redraw closes the box in place of filling it.
    if (registering_) return goClose();
    panel_.show(before_);
    panel_.showTitleHint();
}

void Zan_LayerRoleLevelUp::onConfirmClicked() {
    // False means that no question was raised, so the box closes now. Otherwise it stays until an
    // answer: agreeing closes it through the redraw, cancelling directly.
    if (!offerRegistration(guarded(this,
                                   [this] {
                                       registering_ = true;
                                       dirty();
                                   }),
                           guarded(this, &Zan_LayerRoleLevelUp::goClose)))
        goClose();
}

void Zan_LayerRoleLevelUp::goClose() {
    // The exploration is redrawn only if no feature shows its unlock tip.
    if (!goCheck()) redrawExploration();
    removeFromParent();
}

bool Zan_LayerRoleLevelUp::goCheck() {
    // The exchange gives back the old value: the first call finds false and goes on to the
    // features, and a later one finds true and stops before them.
    return !std::exchange(passedOn_, true) &&
           Vey_FunctionManager::getInstance()->onRoleLevelUp(role().getLevel());
}

void Zan_LayerRoleLevelUp::onShareClick() {
    pushLayer(make<Zan_LayerWeiboShare>(levelUpShareText()), Push::inPlace);
}
