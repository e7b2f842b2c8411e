/*
 * Runs the announcement of a newly opened feature and tells the guide, through one pop-up name,
 * while it is on the screen. The flag goes up on entering and down on leaving, so both buttons
 * clear it just by removing the tip. Going there also completes a guide step, and then either the
 * home page or the feature itself opens.
 */
#include "Game/player/view/Vey_FunctionActivatedTip.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/goMessageShow.h"
#include "Game/ui/view/MainSceneLayer.h"

constexpr std::string_view popUpName = "Vey_FunctionActivatedTip";

Ref<Vey_FunctionActivatedTip> Vey_FunctionActivatedTip::create(
    std::string_view layout, NSGameFunction::CCFunctionInterface* entrance) {
    const auto tip = make<Vey_FunctionActivatedTip>();
    tip->entrance_ = entrance;
    return tip->loadLayout(layout) ? tip : nullptr;
}

void Vey_FunctionActivatedTip::bind(LayoutBinder& layout) {
    layout.button("onGoIndexClick", &Vey_FunctionActivatedTip::onGoIndexClick);
    layout.button("onCloseClick", &Vey_FunctionActivatedTip::onCloseClick);
}

void Vey_FunctionActivatedTip::onEnter() {
    Zan_LayerWindow::onEnter();
    Zan_TutorialManager::getInstance()->setPopUpOpen(popUpName, true);
}

void Vey_FunctionActivatedTip::onExit() {
    Zan_LayerWindow::onExit();
    // The tip may leave when the manager has already gone, and asking for the instance then is
    // avoided.
    if (Zan_TutorialManager::isAlive()) Zan_TutorialManager::getInstance()->setPopUpOpen(popUpName, false);
}

void Vey_FunctionActivatedTip::onGoIndexClick() {
    Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
    setCommandBarVisible(true);
    guide->setPopUpOpen(dungeonMapPopUps, false);
    completeOpenTutorialStep();
    // A part of the guide that begins at this level leads the way itself, from the home page.
    if (!guide->getNextLayerRoleLevelUp() && !guide->getSkipTutorial()) {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
    } else if (entrance_) {
        // The entrance is held weakly; if it has gone, the tip merely closes.
        entrance_->onEnterThisFunction(this);
    }
    // Comes last, since the calls above are still handed this tip.
    removeFromParent();
}

void Vey_FunctionActivatedTip::onCloseClick() {
    // First, or this tip would release the guide that the next one holds back.
    removeFromParent();
    goMessageShow();
}
