/*
 * Runs the tabs of the mailbox window. Selecting a tab sets table_, asks the server for that table
 * and redraws at once from what the mailbox already holds; the reply causes another redraw. Mails
 * are drawn as rows of list_, battle reports by an embedded Zan_MailList in the same holder, so
 * only one of the two may fill it at a time. shown_ remembers which table was drawn last and
 * decides whether the scroll position survives a redraw.
 */
#include "Game/social/view/mail/Zan_MailMainView.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/mail/Zan_MailEdit.h"
#include "Game/social/view/mail/Zan_MailList.h"
#include "Game/social/view/mail/Zan_MailSubItem.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

// Indexed by tab, in step with the names in bind(): the widgets named Union, at index 3, therefore
// belong to the battle reports. A change of order has to be made in both places.
constexpr kmMailsTable tabTables[] = {kmMailsTableSystem, kmMailsTablePerson, kmMailsTableFriend,
                                      kmMailsTableBattle};
/// The share that a single reward offers.
constexpr uint16_t mailShare = 10003;

Zan_MailData& mailbox() {
    return *Zan_MailData::getInstance();
}

}  // namespace

Zan_MailMainView::Zan_MailMainView() {
    loadLayout("ccbfiles/gui_main_maillist.ccbi");
    // The mailbox reads the list; the window only needs to know that one came, and a list of thousands is
    // not read twice.
    onArrival({MailInfoReply::id}, [this] { sc_mail_info(); });
    // The handler is virtual, so a derived window that overrides it gets the reply instead.
    listen(&Zan_MailMainView::sc_mail_draw_reward);
    listen(&Zan_MailMainView::sc_mail_delete);
    listen(&Zan_MailMainView::sc_mail_unread_num);
    redrawOn(
        {MailMoreReply::id, MailAgreeFriendResult::id, MailInviteOperateResult::id, FriendRemoveRequest::id});
    // The reports' list reads its own replies; the tabs' badges follow the unread count that they bring.
    redrawOn({HistGetListReply::id, HistMoreReply::id, HistUnreadNum::id});
    request();
}

Zan_MailMainView::~Zan_MailMainView() = default;

void Zan_MailMainView::bind(LayoutBinder& layout) {
    constexpr std::string_view names[][3] = {{"System", "m_pNodeMailSystem", "MailNumSystem"},
                                             {"Preson", "m_pNodeMailPerson", "MailNumPreson"},
                                             {"Friend", "m_pNodeMailFriend", "MailNumFriend"},
                                             {"Union", "m_pNodeMailUnion", "MailNumUnion"}};
    for (size_t tab = 0; tab < tabs_.size(); ++tab) {
        layout.member(names[tab][0], tabs_[tab].item);
        layout.member(names[tab][1], tabs_[tab].badge);
        layout.member(names[tab][2], tabs_[tab].count);
    }
    layout.member("PositionSign", holder_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.button("OnSelectSystem", [this] { OnSelectSystem(); });
    layout.button("OnSelectPreson", [this] { OnSelectPreson(); });
    layout.button("OnSelectFriend", [this] { OnSelectFriend(); });
    layout.button("OnSelectUnion", [this] { OnSelectUnion(); });
    layout.button("OnClose", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
    // With an editor already open, this empties its recipient and leaves its content.
    layout.button("OnWriteNewMail", [this] { writeTo(""); });
}

// Kept apart from onResetWnd so that a new unread count can update the badges at once.
void Zan_MailMainView::showBadges() {
    for (size_t tab = 0; tab < tabs_.size(); ++tab) {
        const int count = mailbox().queryMailUnRead(tabTables[tab]);
        tabs_[tab].badge->setVisible(count > 0);
        if (count > 0) tabs_[tab].count->setText(shown::count(count));
    }
}

void Zan_MailMainView::onResetWnd() {
    showBadges();
    for (size_t tab = 0; tab < tabs_.size(); ++tab) tabs_[tab].item->setSelected(tabTables[tab] == table_);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    if (table_ == kmMailsTableBattle) return showReports();

    // Takes the reports' list out of the shared holder before the mails are drawn there. The null
    // pointer makes showReports build a new one next time.
    if (reports_) reports_->removeFromParent();
    reports_ = nullptr;
    const size_t count = mailbox().getMails(table_).size();
    emptyHint_->setVisible(count == 0);
    list_.show(holder_, count, [this, table = table_](int index) -> Ref<Node> {
        // The mailbox is read again for each row, and it may hold fewer mails by then than were
        // counted; an index past the end gives no row.
        const sMailCell* mail = elementAt(mailbox().getMails(table), index);
        return mail ? makeRow(mail->mailID) : nullptr;
    });
    // Goes to the top only for another table or after sc_mail_info has cleared shown_. A redraw
    // after a deletion finds the same table in shown_ and leaves the player's place in the list.
    if (shown_ != table_) list_.setScroll(0);
    shown_ = table_;
}

/// The reports have their own list, with a row that asks for more.
void Zan_MailMainView::showReports() {
    // A player who has fought no one yet is told so, as in the other tabs: its list holds only the row that
    // asks for more, which shows nothing while there is none.
    emptyHint_->setVisible(mailbox().getMails(kmMailsTableBattle).empty());
    // An existing list is only told to redraw; it reads the new reports from the mailbox itself.
    if (reports_) return reports_->dirty();
    // Showing zero rows clears the mails of the previous tab from the holder.
    list_.show(holder_, 0, [](int) { return nullptr; });
    reports_ = make<Zan_MailList>();
    // A new Zan_MailList starts on kmMailsTableBattle2, so the table has to be set here.
    reports_->setCurrentTable(kmMailsTableBattle);
    holder_->addChild(reports_);
    reports_->setScrollSize(holder_->getContentSize());
    // Recorded here too, so that going back to a mail tab counts as a change of table and starts
    // at the top.
    shown_ = table_;
}

Ref<Node> Zan_MailMainView::makeRow(uint64_t mailID) {
    return make<Zan_MailSubItem>(mailID);
}

void Zan_MailMainView::selectTable(kmMailsTable table) {
    table_ = table;
    request();
}

// Reports and mails are asked for by different requests. The redraw does not wait for the reply:
// it marks the selected tab and shows the mails held so far.
void Zan_MailMainView::request() {
    if (table_ == kmMailsTableBattle) {
        mailbox().cs_hist_get_list(table_);
    } else {
        mailbox().cs_mail_info(table_);
    }
    dirty();
}

// Has to run before the reply to the draw request arrives, because sc_mail_draw_reward takes the
// rewards from rewards_ and does not look up the mail.
void Zan_MailMainView::expectRewardOf(const sMailCell& mail) {
    rewards_ = NSGameHelper::mailRewardConvert2ValueTemplateArray(mail.reward.items.entries(),
                                                                  mail.reward.monsters.entries());
}

// Keeps to one editor: if the sub-layer is one already, it gets the new name, and a second is not
// pushed over it.
void Zan_MailMainView::writeTo(std::string_view name) {
    if (auto* editor = dynamic_cast<Zan_MailEdit*>(getSubLayer())) return editor->setRecipient(name);
    pushLayer(make<Zan_MailEdit>(name), Push::onTop);
}

void Zan_MailMainView::sc_mail_info() {
    // An emptied shown_ equals no table, so the next redraw scrolls the fresh list to its top.
    shown_.reset();
    dirty();
}

// One reward opens the single window with its share, several open the list window. A failed draw,
// or one for which no reward was noted, only redraws.
void Zan_MailMainView::sc_mail_draw_reward(const MailDrawRewardResult& reply) {
    dirty();
    if (reply.result != 1 || rewards_.empty()) return;
    if (rewards_.size() == 1) {
        const auto single = make<Zan_LayerRewardOne>(rewards_.front());
        single->setShareType(mailShare);
        return pushLayer(single, Push::onTop);
    }
    pushLayer(make<Zan_LayerRewardMore>(rewards_), Push::onTop);
}

void Zan_MailMainView::sc_mail_delete(const MailDeleteResult&) {
    // An empty table with unread mails still counted means that the server has more: with none
    // held and 5 unread the table is asked for again, with 0 unread the redraw shows the empty
    // hint.
    if (mailbox().getMails(table_).empty() && mailbox().queryMailUnRead(table_) > 0) return request();
    dirty();
}

void Zan_MailMainView::sc_mail_unread_num(const MailUnreadNumReply&) {
    showBadges();
    for (const kmMailsTable table : {kmMailsTableFriend, kmMailsTablePerson}) {
        if (mailbox().queryMailUnRead(table) > 0) request();
    }
}
