#include "Game/ui/view/Zan_LayerTutorialDialog.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/text/Strings.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"

namespace {

constexpr size_t mostTextBytes = 1023;
constexpr float storySeconds = 5;

}  // namespace

Zan_LayerTutorialDialog::Zan_LayerTutorialDialog() {
    const Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
    const Zan_TutorialTemplete* step = guide->getTempleteByID(guide->getCurTypeID());
    say(step ? step->text : "", Speaker::left);
    if (step && step->soundID != Zan_TutorialTemplete::noSound) playVoice(step->soundID);
}

Zan_LayerTutorialDialog::Zan_LayerTutorialDialog(std::string_view text, Speaker speaker) {
    say(text, speaker);
    timelines()->setOnComplete(guarded(this, &Zan_LayerTutorialDialog::OnAnimationOver));
}

void Zan_LayerTutorialDialog::bind(LayoutBinder& layout) {
    layout.member("left", left_);
    layout.member("right", right_);
    layout.member("text", label_);
    layout.member("menu", menu_);
    layout.button("onCloseClicked", &Zan_LayerTutorialDialog::onCloseClicked);
}

void Zan_LayerTutorialDialog::say(std::string_view text, Speaker speaker) {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_story_dialog.ccbi");
    menu_->setTouchPriority(TouchPriority::tutorial);
    left_->setVisible(speaker == Speaker::left);
    right_->setVisible(speaker == Speaker::right);
    text_ = cutToBytes(text, mostTextBytes);
    label_->setText("");
    timers().everyFrame("tickShowText", [this] { tickShowText(); });
}

bool Zan_LayerTutorialDialog::isTyping() const {
    return label_->getText().size() < text_.size();
}

void Zan_LayerTutorialDialog::tickShowText() {
    if (isTyping()) label_->setText(firstCharacters(text_, ++charactersShown_));
}

void Zan_LayerTutorialDialog::OnAnimationOver() {
    timelines()->setOnComplete({});
    timers().once("close", storySeconds, [this] { onCloseClicked(); });
}

void Zan_LayerTutorialDialog::onCloseClicked() {
    if (isTyping()) {
        // Whoever taps reads at their own pace: a story no longer closes by itself.
        label_->setText(text_);
        timers().cancelAll();
    } else if (onClose_) {
        std::exchange(onClose_, {})();
        removeFromParent();
    } else {
        completeOpenTutorialStep();
    }
}
