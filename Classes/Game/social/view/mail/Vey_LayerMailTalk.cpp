/*
 * Draws one stored conversation file as a scrolling list of message rows. The window keeps its own
 * file_; setMsgFile replaces it and marks the window dirty, and onResetWnd then rebuilds the name,
 * the rows and the scroll position from it. A row gets its texts once, in its constructor, and is
 * told there which side it belongs to.
 */
#include "Game/social/view/mail/Vey_LayerMailTalk.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/nodes/Label.h"

Vey_LayerMailTalk::Vey_LayerMailTalk(Vey_MailMsgFile file) : file_(std::move(file)) {
    loadLayout("ccbfiles/gui_mail_rp2.ccbi");
}

void Vey_LayerMailTalk::bind(LayoutBinder& layout) {
    layout.member("m_pNodeName", name_);
    layout.member("m_pNodeContainer", container_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerMailTalk::setMsgFile(Vey_MailMsgFile file) {
    file_ = std::move(file);
    dirty();
}

void Vey_LayerMailTalk::onResetWnd() {
    name_->setText(file_.getName());
    list_.show(container_, file_.messages(), [](const Vey_MailMsgData& message) {
        // The title of a message is compared with the player's current name: equal means the
        // player wrote it.
        return make<Vey_NodeMailTalkUnit>(message, message.title == Zan_RoleData::getInstance()->getName());
    });
    // The rows must exist before the list can scroll to the last one.
    list_.scrollToEnd();
}

/// A message is shown as it was typed.
Vey_NodeMailTalkUnit::Vey_NodeMailTalkUnit(const Vey_MailMsgData& message, bool isOwn) {
    loadLayout("ccbfiles/obj_mail_unit3.ccbi");
    const std::string time = NSGameHelper::getDataTimeByUnixStamp(message.time);
    leftTime_->setText(isOwn ? "" : time);
    rightTime_->setText(isOwn ? time : "");
    content_->setText(message.chat);
    content_->setAlignment(isOwn ? engine::TextAlign::right : engine::TextAlign::left);
}

void Vey_NodeMailTalkUnit::bind(LayoutBinder& layout) {
    layout.member("m_pLeftTime", leftTime_);
    layout.member("m_pRightTime", rightTime_);
    layout.member("m_pContent", content_);
}
