/*
 * Lets the player type a mail, cleans its text and hands it to the mailbox. The content field is
 * created in code to fill a holder from the layout, while the recipient's box comes from the
 * layout itself. Text is cleaned of dirty words when typing ends and once more on sending, so what
 * is sent is what the field shows. The server's result comes back to sc_mail_new.
 */
#include "Game/social/view/mail/Zan_MailEdit.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/friends/Vey_LayerFriend.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int recipientCharacters = 16;

}  // namespace

Zan_MailEdit::Zan_MailEdit(std::string_view recipient) {
    loadLayout("ccbfiles/gui_mail_edit.ccbi");
    content_ = make<engine::TextField>();
    content_->setContentSize(contentHolder_->getContentSize());
    content_->setPlaceholder(Zan_GameInfo::GetDescription(GameText::contentPlaceholder));
    content_->setFontSize(24);
    content_->getLabel()->setAlignment(engine::TextAlign::left);
    addCentered(*contentHolder_, content_);
    // The limit counts bytes, not characters: 84 bytes hold 84 ASCII letters, but only 28 Chinese
    // characters of three UTF-8 bytes each.
    limitBytes(*content_, contentBytes, getText("20000100"));
    content_->setOnEnded([this] {
        // Puts back a hint after onInputClick has blanked it for the time of typing.
        content_->setPlaceholder(getText("20000099"));
        std::string text = content_->getText();
        Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
        content_->setText(std::move(text));
    });

    recipient_->setPlaceholder(Zan_GameInfo::GetDescription(GameText::recipientPlaceholder));
    recipient_->setMaxLength(recipientCharacters);
    recipient_->setInputMode(engine::InputMode::singleLine);
    dropSixPerEmSpaces(*recipient_);
    // The name is set last, when the box already has its length limit and input mode.
    setRecipient(recipient);
    listen(&Zan_MailEdit::sc_mail_new);
}

void Zan_MailEdit::bind(LayoutBinder& layout) {
    layout.member("RoleName", recipient_);
    layout.member("m_pEditBox", contentHolder_);
    layout.member("m_pBtFriend", friendButton_);
    layout.button("OnClickClose", [this] { popLayer(Reset::no); });
    layout.button("onInputClick", [this] {
        content_->beginEditing();
        content_->setPlaceholder("  ");
    });
    layout.button("OnClickSend", &Zan_MailEdit::OnClickSend);
    layout.button("OnClickFriend", &Zan_MailEdit::OnClickFriend);
}

void Zan_MailEdit::setRecipient(std::string_view name) {
    recipient_->setText(std::string(name));
}

void Zan_MailEdit::hideFriendButton() {
    friendButton_->setVisible(false);
}

// The checks run in a fixed order, and the first that fails shows its message and sends nothing.
// The safety check sees the text as typed; the test for emptiness comes after the cleaning, so it
// judges the text that would really go out.
void Zan_MailEdit::OnClickSend() {
    if (!NSGameHelper::safeContentChect(content_->getText()))
        return Zan_Message::showMessage(getText("20000095"));
    content_->setPlaceholder(getText("20000099"));
    std::string text = content_->getText();
    Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    content_->setText(text);
    if (text.empty()) return Zan_Message::showMessage(getText("20000101"));
    if (recipient_->getText().empty()) return Zan_Message::showMessage(getText("20000102"));
    // The recipient is given by name alone; the ID stays 0.
    Zan_MailData::getInstance()->cs_mail_new(
        {.content = text, .targetID = 0, .targetName = recipient_->getText()});
}

void Zan_MailEdit::OnClickFriend() {
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(Vey_LayerFriend::create(true));
}

// On any result but 1 the editor stays open with its text, so the player can correct it and send
// again.
void Zan_MailEdit::sc_mail_new(const MailNewResult& reply) {
    if (reply.result == 1) popLayer(Reset::no);
}
