#include "Game/ui/view/Zan_LayerTutorial.h"

#include "Game/ui/RunningScene.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/scene/Director.h"

Zan_LayerTutorial::Zan_LayerTutorial(Node& anchor) : anchor_(&anchor) {
    loadLayout("ccbfiles/obj_tutorial_pos.ccbi");
    addChild(loadResource("ccbfiles/obj_tutorial_skip.ccbi"));
    menu_->setTouchPriority(TouchPriority::tutorial);
    skipButton_->setTouchPriority(TouchPriority::tutorial);
    skip_->setVisible(false);
}

void Zan_LayerTutorial::bind(LayoutBinder& layout) {
    layout.member("menu", menu_);
    layout.member("skip", skip_);
    layout.member("skipbutton", skipButton_);
    layout.button("onSkipClicked", &Zan_LayerTutorial::onSkipClicked);
}

// A step starts as its window enters, often before that has slid or scrolled the anchor into place.
void Zan_LayerTutorial::tick(float seconds) {
    dirty();
    Zan_LayerWindow::tick(seconds);
}

void Zan_LayerTutorial::onResetWnd() {
    constexpr float margin = 10;
    // Just below the band that the screens' headers take, so that the trainer's portrait, name and purses
    // stay whole under the skip button.
    constexpr float headerBand = 110;
    if (anchor_ && anchor_->isRunning()) {
        setPosition(getParent()->toLocal(anchor_->getParent()->toWorld(anchor_->getPosition())));
    }
    if (const Node* holder = skip_->getParent()) {
        skip_->setPosition(holder->toLocal({margin, engine::windowSize().height - headerBand}));
    }
    skip_->setVisible(true);
}

void Zan_LayerTutorial::onSkipClicked() {
    Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
    if (guide->getIsOpen()) guide->skipTutorial();
    removeFromParent();
}
