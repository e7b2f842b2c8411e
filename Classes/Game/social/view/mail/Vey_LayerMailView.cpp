/*
 * Builds the rows of the system and personal tabs, and the window that a system mail's row opens.
 * Rows and window keep a mail's ID and ask the mailbox for the mail each time they need it, since
 * it may have been deleted in the meantime. Requests go out through the mailbox, and the detail
 * window listens for the results. Its commit button either draws the reward or deletes the mail,
 * and awaitsReply_ ties a result to the press that asked for it.
 */
#include "Game/social/view/mail/Vey_LayerMailView.h"

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/rewards/view/Vey_LayerRewardContainer.h"
#include "Game/social/data/MailTexts.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/board/Zan_LayerChatBoard.h"
#include "Game/social/view/mail/Zan_MailEdit.h"
#include "Game/social/view/mail/Zan_MailSubItem.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/RichBox.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_MailData& mailbox() {
    return *Zan_MailData::getInstance();
}

}  // namespace

// The tables without a case here keep the base window's row. Battle reports do not come this way,
// as the base window hands them to a Zan_MailList.
Ref<Node> Vey_LayerMailView::makeRow(uint64_t mailID) {
    switch (getCurrentTable()) {
        case kmMailsTableSystem: return make<Vey_NodeMailSystem>(mailID);
        case kmMailsTablePerson: return make<Vey_NodePersonMail>(mailID);
        default: return Zan_MailMainView::makeRow(mailID);
    }
}

// A system mail's row.

Vey_NodeMailSystem::Vey_NodeMailSystem(uint64_t mailID) : mailID_(mailID) {
    loadLayout("ccbfiles/obj_mail_unit.ccbi");
    // show() dereferences the queried mail without a test, so it may run only after check() has
    // found the mail. Otherwise the row keeps the texts of its layout.
    if (check(mailID)) show();
}

bool Vey_NodeMailSystem::check(uint64_t mailID) {
    return mailbox().queryMail(mailID) != nullptr;
}

void Vey_NodeMailSystem::bind(LayoutBinder& layout) {
    layout.member("m_pMailTitle", title_);
    layout.member("m_pSourceText", source_);
    layout.member("m_pTimeText", time_);
    layout.button("onViewEmailClicked", [this] {
        // The mail window is looked up on the click, because a row has no parent yet while it is
        // being constructed.
        if (auto* view = findAncestor<Vey_LayerMailView>()) {
            view->pushLayer(make<Vey_LayerSystemMailDetail>(mailID_), Push::onTop);
        }
    });
}

void Vey_NodeMailSystem::show() {
    const sMailCell& mail = *mailbox().queryMail(mailID_);
    source_->setText("系统");
    time_->setText(NSGameHelper::getDataTimeByUnixStamp(mail.time));
    RichBox::showIn(*title_, systemMailRowTitle(mail));
}

// A personal mail's row.

Vey_NodePersonMail::Vey_NodePersonMail(uint64_t mailID) {
    loadLayout("ccbfiles/obj_mail_person.ccbi");
    setObjectData(mailID);
}

void Vey_NodePersonMail::bind(LayoutBinder& layout) {
    layout.member("m_pNodeIcon", head_);
    layout.member("m_pName", name_);
    layout.member("m_pTime", time_);
    layout.member("m_pContent", content_);
    layout.button("onViewDetailClicked", &Vey_NodePersonMail::onViewDetailClicked);
    layout.button("onReplayClick", &Vey_NodePersonMail::onReplayClick);
    // Nothing is removed here: the mail window redraws its list when the MailDeleteResult arrives.
    layout.button("onDeletClick", [this] { mailbox().cs_mail_delete(mailID_); });
}

// The ID is stored even if the mailbox has no such mail. The texts then stay as they were, and the
// buttons that look the mail up do nothing.
void Vey_NodePersonMail::setObjectData(uint64_t mailID) {
    mailID_ = mailID;
    const sMailCell* mail = mailbox().queryMail(mailID);
    if (!mail) return;
    name_->setText(mail->senderName);
    // The content is a label added as a child, so without this a second call would draw the new
    // text over the old.
    content_->removeAllChildren();
    addCentered(*content_, NSGameHelper::createLabelText(mail->content, content_->getContentSize()));
    NSGameHelper::setRoleIcon(head_, mail->sex == 1, mail->head, 1);
    time_->setText(mailAgeText(mail->time, serverTime()));
}

void Vey_NodePersonMail::onViewDetailClicked() {
    const sMailCell* mail = mailbox().queryMail(mailID_);
    auto* view = findAncestor<Zan_MailMainView>();
    if (!mail || !view) return;
    view->pushLayer(Zan_LayerChatBoard::create(mail->senderName, static_cast<int32_t>(mail->senderID)),
                    Push::onTop);
}

// If an editor is already open, writeTo only changes its recipient, and what has been typed stays.
void Vey_NodePersonMail::onReplayClick() {
    const sMailCell* mail = mailbox().queryMail(mailID_);
    auto* view = findAncestor<Zan_MailMainView>();
    if (mail && view) view->writeTo(mail->senderName);
}

// The detail of a system mail.

Vey_LayerSystemMailDetail::Vey_LayerSystemMailDetail(uint64_t mailID) {
    loadLayout("ccbfiles/gui_mail_rp.ccbi");
    setMailUid(mailID);
    listen(&Vey_LayerSystemMailDetail::sc_mail_draw_reward);
    listen<MailDeleteResult>([this](const MailDeleteResult&) {
        // Deletions asked for elsewhere, such as by a personal mail's row, are announced here too.
        // end() finishes the wait and tells whether there was one, so a result that this window
        // does not wait for leaves it open.
        if (!awaitsReply_.end()) return;
        Zan_Message::removeALLMessage();
        popLayer(Reset::yes);
    });
}

void Vey_LayerSystemMailDetail::bind(LayoutBinder& layout) {
    layout.member("m_pMailTitle", title_);
    layout.member("m_pNodeContent", content_);
    layout.member("m_pNodeRewardList", rewardList_);
    layout.member("m_pBtnCommit", commit_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onComitClicked", &Vey_LayerSystemMailDetail::onComitClicked);
}

void Vey_LayerSystemMailDetail::setMailUid(uint64_t mailID) {
    mailID_ = mailID;
    dirty();
}

// rewards_ is filled before updateRewardNode, which reads it to lay out the window and to set
// hasReward_. If the mail is gone, the window keeps what it showed.
void Vey_LayerSystemMailDetail::onResetWnd() {
    const sMailCell* mail = mailbox().queryMail(mailID_);
    if (!mail) return;
    hasReward_ = false;
    isRewardMail_ = mail->kind == MailKind::reward;
    rewards_ = NSGameHelper::mailRewardConvert2ValueTemplateArray(mail->reward.items.entries(),
                                                                  mail->reward.monsters.entries());
    updateRewardNode();
    setTitle(systemMailTitle(*mail));
    setContent(systemMailContent(*mail));
}

void Vey_LayerSystemMailDetail::setTitle(std::string_view text) {
    logInfo("MailTitle:{}", text);
    RichBox* box = RichBox::showIn(*title_, text);
    // Centred by the width that its rows take.
    const float width = box->calculateRealWidth();
    // Half of the free width goes to the left: text 200 wide in a node of 300 moves by 50. Text
    // wider than the node gives a negative difference, which max turns into 0, so it starts at the
    // node's left edge.
    box->setPositionX(box->getPosition().x + std::max(0.0f, title_->getContentSize().width - width) / 2);
}

void Vey_LayerSystemMailDetail::setContent(std::string_view text) {
    logInfo("MailContent:{}", text);
    RichBox::showIn(*content_, text, true);
}

// Derives everything about the reward from rewards_: the height of the board, the visibility of
// the list, the caption of the button and hasReward_, which decides what the button does. The old
// children go first, so that repeated redraws do not pile up containers.
void Vey_LayerSystemMailDetail::updateRewardNode() {
    rewardList_->removeAllChildren();
    rewardShown_ = !rewards_.empty();
    // Without a reward the dialog is as much shorter.
    if (auto* board = rewardList_->findAncestor<engine::NinePatch>())
        foldAway(*board, *rewardList_, !rewardShown_);
    rewardList_->setVisible(rewardShown_);
    hasReward_ = rewardShown_;
    NSGameHelper::setControlButtonTitleAllState(commit_, rewardShown_ ? "领取" : "关闭");
    if (!rewardShown_) return;
    make<Vey_LayerRewardContainer>(rewards_, Vey_LayerRewardContainer::Tap::opensDetail)
        ->scrollIn(*rewardList_);
}

// A mail is deleted only if it has no reward to show and is not of the reward kind. A mail of the
// reward kind with an empty reward list still sends the draw request, although its button reads as
// close.
void Vey_LayerSystemMailDetail::onComitClicked() {
    if (!hasReward_ && !isRewardMail_) return deleteEmail();
    // The wait starts before the request is sent, because a result that finds no wait is ignored.
    awaitsReply_.await(Zan_Message::usualWaitSeconds);
    mailbox().cs_mail_draw_reward(mailID_);
}

void Vey_LayerSystemMailDetail::deleteEmail() {
    awaitsReply_.await(Zan_Message::usualWaitSeconds);
    mailbox().cs_mail_delete(mailID_);
}

// Result 1 closes the window, after a list of the gains if there were any; mailGone closes it
// without one. After another result the window stays open with its wait ended, so the button can
// ask again.
void Vey_LayerSystemMailDetail::sc_mail_draw_reward(const MailDrawRewardResult& reply) {
    if (!awaitsReply_.end()) return;
    if (reply.result == 1 && hasReward_) {
        // The message is given to the logical parent, since this window itself is popped on the
        // next line.
        Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), rewards_), getLogicParent());
        return popLayer(Reset::yes);
    }
    if (reply.result == 1) {
        NSGameHelper::setControlButtonTitleAllState(commit_, "关闭");
        hasReward_ = false;
        return popLayer(Reset::yes);
    }
    if (reply.result == MailDrawRewardResult::mailGone) popLayer(Reset::yes);
}
