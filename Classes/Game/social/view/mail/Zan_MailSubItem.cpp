/*
 * Shows one mail as a row and turns taps on its buttons into requests to the mail data. A row
 * keeps the mail's ID and no pointer to the mail, so the redraw and the handlers that need its
 * contents look it up anew. Answers do not come back here: the handlers send and return. The
 * "more" row does the same for a whole table, asking for its next page.
 */
#include "Game/social/view/mail/Zan_MailSubItem.h"

#include "Game/player/data/pvpChallenges.h"
#include "Game/social/data/MailActions.h"
#include "Game/social/data/MailTexts.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/mail/Zan_MailMainView.h"
#include "Game/ui/view/RichBox.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

namespace {

Zan_MailData& mailbox() {
    return *Zan_MailData::getInstance();
}

}  // namespace

Zan_MailSubItem::Zan_MailSubItem(std::string_view layout, uint64_t mailID) : mailID_(mailID) {
    loadLayout(layout);
    text_ = RichBox::showIn(*textHolder_, "没有初始化我啊 ！！！！");
}

void Zan_MailSubItem::bind(LayoutBinder& layout) {
    // The names stand in the order of MailAction, because onResetWnd uses an action's value as the
    // index into buttons_. The loop runs to the size of buttons_, so a new action needs its name
    // here and a larger array in the header.
    constexpr std::string_view names[] = {"Take", "Agree", "Refuse", "Reply", "Delete", "Replay", "BeatBack"};
    for (size_t index = 0; index < buttons_.size(); ++index) layout.member(names[index], buttons_[index]);
    layout.member("RichBoxPosition", textHolder_);
    layout.member("Time", time_);
    layout.button("OnClickTake", &Zan_MailSubItem::OnClickTake);
    layout.button("OnClickReply", &Zan_MailSubItem::OnClickReply);
    layout.button("OnClickAgree", &Zan_MailSubItem::OnClickAgree);
    layout.button("OnClickDelete", [this] { mailbox().cs_mail_delete(mailID_); });
    layout.button("OnClickRefuse", &Zan_MailSubItem::OnClickRefuse);
    layout.button("OnClickReplay", &Zan_MailSubItem::OnClickReplay);
    layout.button("OnClickBeatBack", &Zan_MailSubItem::OnClickBeatBack);
}

void Zan_MailSubItem::setMailUid(uint64_t mailID) {
    mailID_ = mailID;
    dirty();
}

void Zan_MailSubItem::onResetWnd() {
    // A row can be given another mail by setMailUid, so the buttons of the one before are hidden
    // before those of this one are shown.
    for (const Member<Node>& button : buttons_) button->setVisible(false);
    const sMailCell* mail = mailbox().queryMail(mailID_);
    if (!mail) return;
    for (const MailAction action : mailActions(*mail))
        buttons_[static_cast<size_t>(action)]->setVisible(true);
    text_ = RichBox::showIn(*textHolder_, mailRowText(*mail));
    time_->setText(mailAgeText(mail->time, serverTime()));
}

void Zan_MailSubItem::OnClickTake() {
    auto* view = findAncestor<Zan_MailMainView>();
    // The view is told first, while the mail can still be looked up; the request itself needs just
    // the ID and goes out in either case.
    if (const sMailCell* mail = mailbox().queryMail(mailID_); mail && view) view->expectRewardOf(*mail);
    mailbox().cs_mail_draw_reward(mailID_);
}

void Zan_MailSubItem::OnClickReply() {
    const sMailCell* mail = mailbox().queryMail(mailID_);
    auto* view = findAncestor<Zan_MailMainView>();
    if (mail && view) view->writeTo(mail->senderName);
}

void Zan_MailSubItem::OnClickAgree() {
    const sMailCell* mail = mailbox().queryMail(mailID_);
    if (!mail) return;
    // The button serves two kinds, each with a request of its own; for other kinds a tap does
    // nothing.
    if (mail->kind == MailKind::friendRequest) mailbox().cs_mail_agree_friend(mailID_);
    if (mail->kind == MailKind::invitation)
        mailbox().cs_mail_invite_operate(mailID_, MailInviteAnswer::accept);
}

void Zan_MailSubItem::OnClickRefuse() {
    const sMailCell* mail = mailbox().queryMail(mailID_);
    if (!mail) return;
    // A refused friend request is simply deleted, while an invitation gets an explicit answer.
    if (mail->kind == MailKind::friendRequest) mailbox().cs_mail_delete(mailID_);
    if (mail->kind == MailKind::invitation)
        mailbox().cs_mail_invite_operate(mailID_, MailInviteAnswer::refuse);
}

void Zan_MailSubItem::OnClickReplay() {
    if (!mailbox().queryMail(mailID_)) return;
    mailbox().cs_hist_replay(mailID_, mailbox().queryMailTabel(mailID_));
}

void Zan_MailSubItem::OnClickBeatBack() {
    const sMailCell* report = mailbox().queryMail(mailID_);
    // Reports of kmMailsTableBattle can be answered with a fight, those of kmMailsTableBattle2
    // cannot.
    if (!report || mailbox().queryMailTabel(mailID_) != kmMailsTableBattle) return;
    // Before the ladder has been opened, the newest ranked report tells the place that the fight starts
    // from, so that the result does not count up from 0.
    const std::vector<sMailCell>& reports = mailbox().getMails(kmMailsTableBattle);
    // The search takes the first match, so it relies on the table running from new to old. Ranked
    // reports with values 0, 52 and 60 give 52; with no match the fight gets 0.
    const auto newest = std::ranges::find_if(
        reports, [](const sMailCell& cell) { return cell.kind == MailKind::rankReport && cell.value != 0; });
    fightBackInArena(report->senderID, report->senderName, newest != reports.end() ? newest->value : 0);
}

// The "more" row.

Zan_MailSelectMore::Zan_MailSelectMore(kmMailsTable table) : table_(table) {
    loadLayout("ccbfiles/obj_list_more.ccbi");
}

void Zan_MailSelectMore::bind(LayoutBinder& layout) {
    layout.member("More", more_);
    layout.button("OnClickMore", &Zan_MailSelectMore::OnClickMore);
}

void Zan_MailSelectMore::setCurrentTable(kmMailsTable table) {
    table_ = table;
    dirty();
}

void Zan_MailSelectMore::onResetWnd() {
    more_->setScale(1);
    // An empty table has no page to continue from, so the button is hidden.
    more_->setVisible(!mailbox().getMails(table_).empty());
}

void Zan_MailSelectMore::OnClickMore() {
    // The two battle tables are paged by the history request, the others by the mail request.
    if (table_ == kmMailsTableBattle || table_ == kmMailsTableBattle2) return mailbox().cs_hist_more(table_);
    mailbox().cs_mail_more(table_);
}
