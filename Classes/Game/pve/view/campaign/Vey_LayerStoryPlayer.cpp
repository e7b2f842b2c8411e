/*
 * Types a story out line by line while it swaps the speaker's picture and the voice.
 * setNextDialogue takes a plot, empties the label and starts the sound. tick then lengthens the
 * label until isTyping finds the line complete. A tap either completes the line or calls
 * setNextDialogue, which ends in over once the plots run out. line_ is a view, so plots_ must stay
 * unchanged while a line is shown.
 */
#include "Game/pve/view/campaign/Vey_LayerStoryPlayer.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/text/Strings.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/NextFrame.h"

namespace {

std::string speakerPicture(const Vey_Plot& plot) {
    if (!plot.isSpokenByTrainer()) return "car_ger/" + plot.headIcon;
    const Vey_TrainerData& trainer = *Vey_TrainerData::getInstance();
    const Vey_TRImage* image = trainer.getImage(trainer.getTrainerID());
    if (!image) return {};
    return trainer.getSpecailID() != Specialization::none ? image->special : image->normal;
}

}  // namespace

Vey_LayerStoryPlayer::Vey_LayerStoryPlayer(std::vector<Vey_Plot> plots) : plots_(std::move(plots)) {
    // The tick types the line out, a character a frame.
    engine::keepFramesComing(*this);
    engine::loadSheet("pic_2.plist");
    loadLayout("ccbfiles/gui_main_story.ccbi");
    // An empty story can't call over here, as no callback has been set yet; the first tap ends it
    // instead.
    if (!plots_.empty()) setNextDialogue();
}

void Vey_LayerStoryPlayer::bind(LayoutBinder& layout) {
    layout.member("left", left_);
    layout.member("right", right_);
    layout.member("text", label_);
    layout.button("onNextStepClicked", &Vey_LayerStoryPlayer::onNextStepClicked);
    layout.button("onPlotOverClicked", &Vey_LayerStoryPlayer::over);
}

void Vey_LayerStoryPlayer::setNextDialogue() {
    if (next_ == plots_.size()) return over();
    const Vey_Plot& plot = plots_[next_++];
    line_ = plot.text;
    charactersShown_ = 0;
    label_->setText("");
    showSpeaker(plot);
    Zan_Audio* audio = Zan_Audio::getInstance();
    // A quick reader may move on while the last line is still being spoken.
    if (voice_) audio->stopEffect(*voice_);
    voice_ = audio->playEffect(plot.sound);
}

void Vey_LayerStoryPlayer::showSpeaker(const Vey_Plot& plot) {
    // Both sides are emptied, as the next speaker may stand on the other one.
    left_->removeAllChildren();
    right_->removeAllChildren();
    const auto picture = make<Sprite>();
    NSGameHelper::setSpriteFrame(picture, speakerPicture(plot));
    if (plot.headPos == Vey_Plot::left) addCentered(*left_, picture);
    if (plot.headPos == Vey_Plot::right) addCentered(*right_, picture);
}

bool Vey_LayerStoryPlayer::isTyping() const {
    // Looks at the label, not at charactersShown_, which lags behind after a tap has filled in the
    // whole line.
    return label_->getText().size() < line_.size();
}

void Vey_LayerStoryPlayer::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    if (isTyping()) label_->setText(firstCharacters(line_, ++charactersShown_));
}

void Vey_LayerStoryPlayer::onNextStepClicked() {
    if (isTyping()) return label_->setText(line_);
    setNextDialogue();
}

bool Vey_LayerStoryPlayer::onBackKey() {
    over();
    return true;
}

void Vey_LayerStoryPlayer::over() {
    // The callback is taken out before it runs, so it can't run twice. Removal comes last because
    // it may destroy this window.
    if (const auto onOver = std::exchange(onOver_, {})) onOver();
    removeFromParent();
}
