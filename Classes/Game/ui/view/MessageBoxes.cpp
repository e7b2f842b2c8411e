/*
 * Builds four message windows from layout files: a confirm box, a wait box, a toast and an
 * edit-box prompt. Each loads its layout before touching its members, since they are bound by that
 * reading. The confirm box and the prompt close on an answer or the back key, the wait box at the
 * end of its timed sequence, and the toast when its animation completes.
 */
#include "Game/ui/view/MessageBoxes.h"

#include "Common/net/SocketClient.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/EditBoxes.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

using namespace engine::actions;

namespace {

constexpr int promptMaxLength = 24;

/// The controls of a box enter after it, so at the same priority they come before it.
void makeModal(Layer& box, std::initializer_list<Layer*> controls) {
    box.setTouchPriority(TouchPriority::message);
    box.setTouchEnabled(true);
    for (Layer* control : controls) control->setTouchPriority(TouchPriority::message);
}

/// The box is as high as its text, up to a height past which the text takes a smaller font.
void setTextToFit(Label& label, std::string_view text) {
    constexpr float smallestFont = 14;
    constexpr float tallest = 170;
    label.setText(text);
    // A font of 20 tries 18, 16 and 14 until the text fits; at 14 the loop ends, and a text still
    // too tall keeps its height.
    while (label.getContentSize().height > tallest && label.getFontSize() > smallestFont) {
        label.setFontSize(label.getFontSize() - 2);
    }
}

}  // namespace

// The confirm box

Zan_MessageBox2::Zan_MessageBox2(Confirm confirm)
    : confirm_(std::move(confirm)), shownFor_(SocketClient::replyInDelivery()) {
    Node* root = loadLayout("ccbfiles/gui_warning_messagebox.ccbi");
    makeModal(*this, {ok_, cancel_, loneOk_});
    title_->setText(confirm_.title);
    titleBar_->setVisible(!confirm_.title.empty());
    setTextToFit(*text_, confirm_.text);
    showButtons();
    // Comes last, because the text's height and the choice of buttons are settled only by the
    // lines above.
    engine::arrangeAgain(root);
}

void Zan_MessageBox2::bind(LayoutBinder& layout) {
    layout.member("m_title", title_);
    layout.member("titleBar", titleBar_);
    layout.member("text_message", text_);
    layout.member("m_onOk", ok_);
    layout.member("m_onOk2", loneOk_);
    layout.member("m_onCancel", cancel_);
    layout.button("onConfirmClicked", [this] { answer(confirm_.onOk); });
    layout.button("onConfirmClicked2", [this] { answer(confirm_.onOk); });
    layout.button("onBackClicked", [this] { answer(confirm_.onCancel); });
}

// A box shown outside any reply's delivery gives false, and so does a call made outside one. A box
// shown during reply 7 gives true while reply 8 is being delivered, and false during 7 itself.
bool Zan_MessageBox2::unreadForAnotherReply() const {
    const std::optional<MessageId> reply = SocketClient::replyInDelivery();
    return shownFor_ && reply && *reply != *shownFor_;
}

void Zan_MessageBox2::showButtons() {
    // The presence of a cancel caption decides, even if it is empty. The layout holds a pair of
    // buttons and a lone one, and just one of these sets shows.
    const bool hasTwo = confirm_.cancel.has_value();
    ok_->setVisible(hasTwo);
    cancel_->setVisible(hasTwo);
    loneOk_->setVisible(!hasTwo);
    (hasTwo ? ok_ : loneOk_)->setTitle(confirm_.ok);
    if (hasTwo) cancel_->setTitle(*confirm_.cancel);
}

void Zan_MessageBox2::onEnter() {
    Zan_LayerWindow::onEnter();
    // Held from entering to leaving the scene; onExit must release it under the same name and the
    // same condition, or the guide would stay held.
    if (confirm_.holdsGuideBack) Zan_TutorialManager::getInstance()->setPopUpOpen("Zan_MessageBox2", true);
}

void Zan_MessageBox2::onExit() {
    if (confirm_.holdsGuideBack) Zan_TutorialManager::getInstance()->setPopUpOpen("Zan_MessageBox2", false);
    Zan_LayerWindow::onExit();
}

// Presses a button rather than just closing, so the usual answer follows: cancel where there is
// one, otherwise the lone OK with its onOk.
bool Zan_MessageBox2::onBackKey() {
    (confirm_.cancel ? cancel_ : loneOk_)->activate();
    return true;
}

void Zan_MessageBox2::answer(const std::function<void()>& callback) {
    completeOpenTutorialStep();
    // Set before the callback and read after it, so that clearing the flag during the callback
    // keeps the box open. Setting it anew for every answer stops an earlier clearing from lasting.
    closesAfterClick_ = true;
    if (callback) callback();
    if (closesAfterClick_) removeFromParent();
}

// The wait box

Zan_MessageBox3::Zan_MessageBox3(int touchPriority) {
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    // The frame of showing is what waitsForAnother later compares with. The client may already be
    // gone, so both places ask isAlive before getInstance.
    if (SocketClient::isAlive()) shownIn_ = SocketClient::getInstance()->frame();
}

bool Zan_MessageBox3::waitsForAnother() const {
    return SocketClient::isAlive() && SocketClient::getInstance()->deliversAnswerAskedBefore(shownIn_);
}

void Zan_MessageBox3::wait(float seconds, std::function<void()> onTimeout) {
    loadLayout("ccbfiles/gui_warning_wait.ccbi");
    // With 10 seconds, the fade starts at 10, and onTimeout runs once waitFadeSeconds more have
    // passed. The box removes itself after that callback, so it is still in place while the
    // callback runs.
    runAction(sequence(delay(seconds), call([this] { timelines()->play("fadeOut"); }),
                       delay(Zan_Message::waitFadeSeconds), call(std::move(onTimeout)), removeSelf()));
}

// The toast

Zan_MessageBox4::Zan_MessageBox4(std::string_view text) {
    loadLayout("ccbfiles/gui_warning_messagelite.ccbi");
    text_->setText(text);
    fitBackground();
    // Measured once the strip has its final size and before any shift, as standClearOfGains takes
    // these bounds for the unshifted place.
    home_ = background_->getWorldBounds();
    timelines()->setOnComplete([this] { removeFromParent(); });
    timelines()->play(Timelines::defaultName);
}

void Zan_MessageBox4::onEnter() {
    Zan_LayerWindow::onEnter();
    standClearOfGains();
}

// Moves the toast off the columns of gains that it would cover. The shift is worked out from home_
// and not from the present position, so entering again doesn't add to an earlier shift.
void Zan_MessageBox4::standClearOfGains() {
    constexpr float gap = 8;
    const float screenHeight = engine::windowSize().height;
    std::optional<Rect> inTheWay;
    for (const Rect& column : gainsColumns()) {
        // Overlapped columns are joined into one rectangle, so that clearing one doesn't leave the
        // toast on another.
        if (column.overlaps(home_)) inTheWay = inTheWay ? inTheWay->united(column) : column;
    }
    float shift = 0;
    if (inTheWay) {
        const float above = inTheWay->top() + gap - home_.bottom();
        const float below = inTheWay->bottom() - gap - home_.top();
        // Above is preferred, then below, then flush with the screen's top. For a column from 300
        // to 500 and a toast from 380 to 420, above is 128 and needs a screen 548 high; on one of
        // 540, below is -128 and puts the toast at 252 to 292.
        if (home_.top() + above <= screenHeight)
            shift = above;
        else if (home_.bottom() + below >= 0)
            shift = below;
        else
            shift = screenHeight - home_.top();
    }
    setPositionY(shift);
}

void Zan_MessageBox4::bind(LayoutBinder& layout) {
    layout.member("text_message", text_);
    layout.member("background", background_);
}

/// A short text gets a short strip; a long one wraps, and the strip grows around it.
void Zan_MessageBox4::fitBackground() {
    constexpr Size padding{36, 22};
    const float wrapWidth = text_->getDimensions().width;
    // Clearing the dimensions lets the text's unwrapped width be measured; the layout's own width,
    // read beforehand, serves as the limit. The padding counts on both sides, so a text of 100 by
    // 20 gets a strip of 172 by 64.
    text_->setDimensions({});
    if (text_->getContentSize().width > wrapWidth) text_->setDimensions({wrapWidth, 0});
    const Size text = text_->getContentSize();
    background_->setContentSize({text.width + 2 * padding.width, text.height + 2 * padding.height});
}

// The edit-box prompt

Zan_MessageBox5::Zan_MessageBox5(std::string_view title, std::string_view placeholder,
                                 std::string_view caption, OnConfirm onConfirm)
    : onConfirm_(std::move(onConfirm)) {
    loadLayout("ccbfiles/gui_warning_editbox.ccbi");
    makeModal(*this, {ok_, field_});
    title_->setText(title);
    ok_->setTitle(std::string(caption));
    field_->setPlaceholder(std::string(placeholder));
    field_->setMaxLength(promptMaxLength);
    field_->setColor(colors::white);
    dropSixPerEmSpaces(*field_);
}

void Zan_MessageBox5::bind(LayoutBinder& layout) {
    layout.member("m_title", title_);
    layout.member("m_onOk2", ok_);
    layout.member("Account", field_);
    layout.button("onConfirmClicked2", &Zan_MessageBox5::onConfirmClicked2);
}

// Closes without calling onConfirm_, unlike the confirm box, whose back key gives an answer.
bool Zan_MessageBox5::onBackKey() {
    removeFromParent();
    return true;
}

void Zan_MessageBox5::onConfirmClicked2() {
    // Editing ends before the text is read, so that the hook from dropSixPerEmSpaces can tidy it
    // first. An empty text is passed on too, and the prompt closes whatever the callback makes of
    // it.
    field_->endEditing();
    if (onConfirm_) onConfirm_(field_->getText());
    removeFromParent();
}
