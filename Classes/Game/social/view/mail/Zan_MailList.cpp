/*
 * Shows the battle reports of one table, and the unread badge on the mail button. Both read the
 * shared mailbox when they redraw, and replies from the server only mark them for redrawing. The
 * list takes its table and size from the window that embeds it.
 */
#include "Game/social/view/mail/Zan_MailList.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/mail/Zan_MailMainView.h"
#include "Game/social/view/mail/Zan_MailSubItem.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

Zan_MailData& mailbox() {
    return *Zan_MailData::getInstance();
}

}  // namespace

Zan_MailList::Zan_MailList() {
    loadLayout("ccbfiles/gui_main_pvprc_1.ccbi");
    listen(&Zan_MailList::sc_hist_more);
    redrawOn({HistGetListReply::id});
}

void Zan_MailList::bind(LayoutBinder& layout) {
    layout.member("layout", holder_);
}

void Zan_MailList::setScrollSize(Size size) {
    setContentSize(size);
    holder_->setContentSize(size);
    holder_->setPosition({0, 0});
    dirty();
    list_.setScroll(0);
}

void Zan_MailList::setCurrentTable(kmMailsTable table) {
    table_ = table;
    dirty();
}

void Zan_MailList::onResetWnd() {
    const size_t reports = mailbox().getMails(table_).size();
    // One row more than there are reports: with 3 reports, indices 0 to 2 find one, and index 3
    // finds none and becomes the row that asks for more.
    list_.show(holder_, reports + 1, [table = table_](int index) -> Ref<Node> {
        if (const sMailCell* report = elementAt(mailbox().getMails(table), index)) {
            return make<Zan_MailReportSubItem>(report->mailID);
        }
        return make<Zan_MailSelectMore>(table);
    });
    list_.setScroll(0);
}

void Zan_MailList::sc_hist_more(const HistMoreReply& reply) {
    // An empty reply changes nothing in the list, so it is not redrawn and keeps its scroll
    // position.
    if (reply.reports.empty()) return Zan_Message::showMessage("没有更多内容了");
    dirty();
}

// The mail button. Its screen is the window that holds it.

Zan_MailEnter::Zan_MailEnter() {
    loadLayout("ccbfiles/obj_index_mail.ccbi");
    redrawOn({MailUnreadNumReply::id, MailInfoReply::id, MailMoreReply::id, HistUnreadNum::id});
}

void Zan_MailEnter::bind(LayoutBinder& layout) {
    layout.member("MailNum", count_);
    layout.member("m_pNodeNum", badge_);
    layout.button("OnClickOpenMail", &Zan_MailEnter::OnClickOpenMail);
}

void Zan_MailEnter::onResetWnd() {
    const Zan_MailData& mail = mailbox();
    // Battle reports are left out of the badge: of 9 unread in total, with 2 and 1 in the two
    // battle tables, it shows 6.
    const int unread = mail.queryMailTotalUnRead() - mail.queryMailUnRead(kmMailsTableBattle) -
                       mail.queryMailUnRead(kmMailsTableBattle2);
    badge_->setVisible(unread > 0);
    if (unread > 0) count_->setText(shown::count(unread));
}

void Zan_MailEnter::OnClickOpenMail() {
    // A parent that is not a Zan_LayerWindow cannot hold the mailbox, and the click then does
    // nothing.
    if (auto* screen = dynamic_cast<Zan_LayerWindow*>(getParent())) {
        screen->pushLayer(make<Zan_MailMainView>(), Push::onTop);
    }
}
