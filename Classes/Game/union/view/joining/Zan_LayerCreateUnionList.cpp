/*
 * Lists unions to a player without one and follows the applications through to membership. The
 * window keeps its own rows in shown_, first copied from the manager, then extended by each page
 * pulled in or replaced by a search result. searchMode_ remembers that the rows came from a
 * search, and loading_ holds back a second page request until the first is answered. The rows send
 * the requests to apply or withdraw, but the replies arrive at the window, which redraws them with
 * the manager's marks. Once the manager reports a union, the window opens the union screens and
 * closes itself.
 */
#include "Game/union/view/joining/Zan_LayerCreateUnionList.h"

#include "Common/Lookup.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"

namespace {

constexpr uint16_t pageRows = 10;
constexpr float pageWaitSeconds = 15;
constexpr float infoWaitSeconds = 20;
constexpr float applyWaitSeconds = 16;

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

}  // namespace

// No page is requested here: the window starts with what the manager's list holds at this moment.
// A row with an empty summary is built just to measure its height, which scrollViewDidScroll needs
// for its threshold.
Zan_LayerCreateUnionList::Zan_LayerCreateUnionList()
    : shown_(unions().getUnionArray()),
      rowHeight_(make<Zan_NodeUnionSummary>(Vey_FamilySummary{})->getUnitSize().height) {
    loadLayout("ccbfiles/gui_union_apply.ccbi");
    listen(&Zan_LayerCreateUnionList::sc_family_search_by_family_name);
    listen(&Zan_LayerCreateUnionList::sc_family_get_list);
    listen(&Zan_LayerCreateUnionList::sc_family_get_info);
    listen(&Zan_LayerCreateUnionList::sc_family_agree_join);
    // The list answers for its rows, which a redraw makes anew.
    listen(&Zan_LayerCreateUnionList::sc_family_request_join);
    listen(&Zan_LayerCreateUnionList::sc_family_cancel_join);
    // The first call sets the display at once instead of a second after opening.
    tickColdTime();
    timers().every("coldTime", 1.0F, [this] { tickColdTime(); });
}

void Zan_LayerCreateUnionList::bind(LayoutBinder& layout) {
    layout.member("m_pSearch", search_);
    layout.member("m_pColdTime", coldTime_);
    layout.member("m_pNodeCold", cold_);
    layout.member("node_list", holder_);
    layout.button("onCloseClick", [this] { close(); });
    layout.button("onSearchClicked", &Zan_LayerCreateUnionList::onSearchClicked);
    layout.button("onCreateUnionClicked", &Zan_LayerCreateUnionList::onCreateUnionClicked);
}

void Zan_LayerCreateUnionList::tickColdTime() {
    // The difference is taken in 64 bits, so a moment already past gives a negative number. With a
    // timestamp of 1000 and a server time of 910, 90 seconds are shown; from 1000 on the node is
    // hidden.
    const int64_t left = int64_t{unions().getTimestamp()} - serverTime();
    cold_->setVisible(left >= 1);
    if (left >= 1) coldTime_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
}

void Zan_LayerCreateUnionList::onResetWnd() {
    // Carries the applied marks from the manager into the copy. A row whose id the manager's list
    // does not hold keeps the mark it had.
    for (Vey_FamilySummary& summary : shown_) {
        if (const auto* kept =
                findBy(unions().getUnionArray(), &Vey_FamilySummary::familyID, summary.familyID))
            summary.isRequest = kept->isRequest;
    }
    showRows();
}

void Zan_LayerCreateUnionList::showRows() {
    list_.show(holder_, shown_,
               [](const Vey_FamilySummary& summary) { return make<Zan_NodeUnionSummary>(summary); });
    // The callback is set after every show, since it belongs to the table that list_ has at that
    // time; there may be none.
    if (TableView* table = list_.getTable())
        table->setOnScroll(guarded(this, [this] { scrollViewDidScroll(); }));
}

void Zan_LayerCreateUnionList::scrollViewDidScroll() {
    TableView* table = list_.getTable();
    // Nothing is loaded while the finger is still down, while a page is on its way, or when there
    // is no row to continue from.
    if (!table || table->isDragging() || loading_ || shown_.empty()) return;
    const float pulled = table->getOffset().y - table->maxOffset().y;
    const std::vector<Vey_FamilySummary>& page = unions().getUnionArray();
    // The pull must exceed half a row: with rows 100 high, an offset 60 past the end loads and one
    // of 40 does not. A page of fewer than ten rows was the last one, so 7 unions in the manager's
    // list end the paging even without its end flag.
    if (pulled <= rowHeight_ / 2 || page.size() < pageRows || unions().getIsListEnd() != 0) return;
    Zan_Message::showWait(pageWaitSeconds);
    // The last row's rank is the place to go on from: after a page ending at rank 20, the next ten
    // follow it.
    unions().cs_family_get_list(page.back().rank, pageRows, UnionListKind::thisServer);
    loading_ = true;
    table->stopMoving();
    // Touch stays off, and loading_ set, until sc_family_get_list undoes both.
    table->setTouchEnabled(false);
}

// A page after a search starts the list anew; a further page is added below, with the rows seen before
// staying where they were.
void Zan_LayerCreateUnionList::sc_family_get_list(const FamilyGetListReply& reply) {
    // A reply for all servers or without unions leaves the rows and searchMode_ alone, but the
    // lines after this block still run, so that the table can be pulled again.
    if (reply.kind == UnionListKind::thisServer && !reply.unions.empty()) {
        const bool restart = searchMode_;
        // The scroll position is read before showRows builds the rows anew, and put back
        // afterwards unless the list restarts from the top.
        const float scroll = list_.getScroll();
        if (restart) shown_.clear();
        shown_.insert(shown_.end(), reply.unions.begin(), reply.unions.end());
        searchMode_ = false;
        showRows();
        list_.setScroll(restart ? 0 : scroll);
    }
    if (TableView* table = list_.getTable()) table->setTouchEnabled(true);
    Zan_Message::removeALLMessage();
    loading_ = false;
}

void Zan_LayerCreateUnionList::onSearchClicked() {
    const std::string& name = search_->getText();
    if (name.empty()) return Zan_Message::showMessage(getText("20000093"));
    Zan_Message::showWait(pageWaitSeconds);
    unions().cs_family_search_by_family_name(name);
}

void Zan_LayerCreateUnionList::sc_family_search_by_family_name(const FamilySearchResult& reply) {
    if (!reply.succeeded()) return;
    // The next page of the ranking then replaces the found unions instead of being added below
    // them.
    searchMode_ = true;
    Zan_Message::removeALLMessage();
    // The found unions are taken from the manager, not from the reply, so the manager must have
    // stored them first.
    shown_ = unions().getUnionArray();
    showRows();
    list_.setScroll(0);
}

void Zan_LayerCreateUnionList::sc_family_get_info(const FamilyGetInfoReply& /*reply*/) {
    Zan_Message::removeALLMessage();
    // While the manager knows of no union, the window stays open under a fresh wait.
    if (!unions().hasUnion()) {
        Zan_Message::showWait(infoWaitSeconds);
        return;
    }
    Zan_LayerUnionCommand::open();
    popLayer(Reset::yes);
}

// The applicant hears of the acceptance under the id of the approval, with the flag 1.
void Zan_LayerCreateUnionList::sc_family_agree_join(const FamilyAgreeJoinResult& reply) {
    // Other uses of this message carry another flag and are ignored. The union's data is requested
    // here, and sc_family_get_info opens the union when it arrives.
    if (reply.succeeded() && reply.value.flag == acceptedApplicant) unions().cs_family_get_info();
}

void Zan_LayerCreateUnionList::sc_family_request_join(const FamilyRequestJoinResult& reply) {
    // A successful application by somebody else does not concern this window.
    if (!reply.isSelf && reply.result == 0) return;
    if (reply.result == 0) {
        Zan_Message::removeALLMessage();
        // The redraw goes through onResetWnd, which copies the new mark from the manager into
        // shown_.
        return dirty();
    }
    // The player is in a union already; its reply opens it.
    if (reply.result == 1) unions().cs_family_get_info();
}

void Zan_LayerCreateUnionList::sc_family_cancel_join(const FamilyCancelJoinResult& reply) {
    if (reply.result != 0 && !reply.isSelf) return;
    Zan_Message::removeALLMessage();
    dirty();
}

void Zan_LayerCreateUnionList::onCreateUnionClicked() {
    pushLayer(make<Zan_LayerUnionCreate>(), Push::onTop);
}

// A row

Zan_NodeUnionSummary::Zan_NodeUnionSummary(const Vey_FamilySummary& summary) : summary_(summary) {
    loadLayout("ccbfiles/obj_union_applyunit.ccbi");
}

Size Zan_NodeUnionSummary::getUnitSize() const {
    return size_->getContentSize();
}

void Zan_NodeUnionSummary::bind(LayoutBinder& layout) {
    layout.member("m_pSize", size_);
    layout.member("m_pRank", rank_);
    layout.member("m_pUnionName", name_);
    layout.member("m_pUnionOwnerName", ownerName_);
    layout.member("m_pNumber", number_);
    layout.member("m_pFightPower", fightPower_);
    layout.member("m_pNotice", slogan_);
    layout.member("m_pUionLevel", level_);
    layout.member("m_pNotApply", notApply_);
    layout.member("m_pApplyed", applied_);
    layout.button("onApplayClicked", &Zan_NodeUnionSummary::onApplayClicked);
    layout.button("onCancelApplayClicked", &Zan_NodeUnionSummary::onCancelApplayClicked);
}

void Zan_NodeUnionSummary::onResetWnd() {
    rank_->setText(shown::ranking(summary_.rank));
    name_->setText(summary_.name);
    ownerName_->setText(summary_.ownerRoleName);
    level_->setText(std::string("Lv.") + shown::level(summary_.level));
    slogan_->setText(summary_.slogan);
    // The member limit grows by two with each level: 20 at level 1, 38 at level 10.
    number_->setText(shown::countOf(summary_.curNum, 2 * summary_.level + 18));
    fightPower_->setText(shown::count(summary_.fightPower));
    // Exactly one of the two nodes is visible, so a row offers either applying or withdrawing.
    notApply_->setVisible(!summary_.isRequest);
    applied_->setVisible(summary_.isRequest);
}

void Zan_NodeUnionSummary::onApplayClicked() {
    Zan_Message::showWait(applyWaitSeconds);
    // The row does not listen for the answer; the list window does, and it also takes down the
    // wait.
    unions().cs_family_request_join(summary_.familyID);
}

void Zan_NodeUnionSummary::onCancelApplayClicked() {
    Zan_Message::showWait(applyWaitSeconds);
    unions().cs_family_cancel_join(summary_.familyID);
}
