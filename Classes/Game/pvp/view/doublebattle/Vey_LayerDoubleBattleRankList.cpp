/*
 * Shows one of three lists at a time, with the player's own row beside the two ladders. showTab
 * records the chosen tab, calls dirty() for a redraw and, for everyone's ladder and the records,
 * sends a request. The replies are checked against tab_ before they cause another redraw, and
 * onResetWnd reads the rows from the manager. The friends' list is not asked for here: it has to
 * be in the manager before the window opens.
 */
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleRankList.h"

#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/data/openDoubleBattle.h"
#include "Game/pvp/view/doublebattle/DoubleBattleCells.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"

namespace {

Vey_DoubleBattleManager& manager() {
    return *Vey_DoubleBattleManager::getInstance();
}

/// The lists are kept from the bottom row up.
template <class Record>
std::vector<Record> topFirst(const std::vector<Record>& list) {
    // Returns a reversed copy and leaves the manager's list alone: third, second, first becomes
    // first, second, third. An empty list gives an empty one.
    return {list.rbegin(), list.rend()};
}

}  // namespace

Vey_LayerDoubleBattleRankList::Vey_LayerDoubleBattleRankList() {
    loadLayout("ccbfiles/gui_newpvp_rank.ccbi");
    // The player's own row is built once, here; onResetWnd merely hides it on the records tab and
    // shows it on the others.
    addCentered(*self_,
                make<Vey_NodeDoubleBattleRank>(manager().getSelfRank(), Vey_NodeDoubleBattleRank::Row::own,
                                               Vey_NodeDoubleBattleRank::Server::current));
    // A late reply for a tab that the player has left changes nothing on the screen.
    listen<DoubleMatchRankInfoReply>([this](const DoubleMatchRankInfoReply& reply) {
        if (reply.result != 1) return;
        const Tab owner = reply.list == DoubleMatchList::friends ? Tab::friends : Tab::everyone;
        if (owner == tab_) dirty();
    });
    listen<DoubleMatchRecordListReply>([this](const DoubleMatchRecordListReply& reply) {
        if (reply.result == 1 && tab_ == Tab::records) dirty();
    });
}

void Vey_LayerDoubleBattleRankList::bind(LayoutBinder& layout) {
    layout.members("Tab{}", tabs_, 0);
    layout.member("m_pNodeSelf", self_);
    layout.member("tableview", ladder_);
    layout.member("tableview2", records_);
    layout.member("m_pNodeDown1", ladderDecor_);
    layout.member("m_pNodeDown2", recordsDecor_);
    // The button's number is cast straight to Tab, so the enum's order has to match the order of
    // the tabs in the layout: 0 is friends, 1 everyone, 2 records.
    layout.buttons("onPage{}Clicked", 3, [this](int tab) { showTab(static_cast<Tab>(tab)); }, 0);
    layout.button("onCloseClick", [] { openDoubleBattleHub(); });
}

void Vey_LayerDoubleBattleRankList::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
}

void Vey_LayerDoubleBattleRankList::onResetWnd() {
    // Each tab button is set on every redraw, which leaves just the current one selected.
    for (size_t tab = 0; tab < tabs_.size(); ++tab) tabs_[tab]->setSelected(static_cast<size_t>(tab_) == tab);
    const bool showsRecords = tab_ == Tab::records;
    self_->setVisible(!showsRecords);
    ladderDecor_->setVisible(!showsRecords);
    ladder_->setVisible(!showsRecords);
    recordsDecor_->setVisible(showsRecords);
    records_->setVisible(showsRecords);
    using Row = Vey_NodeDoubleBattleRank::Row;
    using Server = Vey_NodeDoubleBattleRank::Server;
    switch (tab_) {
        case Tab::friends:
            // Both ladders share ladder_ and ladderList_, so showing one replaces the rows of the
            // other.
            return ladderList_.show(
                ladder_, Vey_NodeDoubleBattleRank::getSize(), topFirst(manager().getFriendRank()),
                [](const Vey_DoubleBattleRole& role) {
                    return make<Vey_NodeDoubleBattleRank>(role, Row::other, Server::current);
                });
        case Tab::everyone:
            // These rows are passed in the manager's own order, without topFirst, and with
            // Server::theirs where the friends' rows take Server::current.
            return ladderList_.show(ladder_, Vey_NodeDoubleBattleRank::getSize(), manager().getAllRankInfo(),
                                    [](const Vey_DoubleBattleRole& role) {
                                        return make<Vey_NodeDoubleBattleRank>(role, Row::other,
                                                                              Server::theirs);
                                    });
        case Tab::records:
            return recordList_.show(records_, Vey_NodeDoubleBattleReport::getSize(),
                                    topFirst(manager().getRecordList()),
                                    [](const Vey_DoubleBattleMacthUnit& record) {
                                        return make<Vey_NodeDoubleBattleReport>(record);
                                    });
    }
}

void Vey_LayerDoubleBattleRankList::showTab(Tab tab) {
    // The list on show is asked for again, so that one whose reply never came can be had.
    const bool again = tab == tab_;
    tab_ = tab;
    // A change of tab is redrawn at once, before any reply, so that the right panels and tab
    // button show. Choosing the same tab again leaves the screen alone until the reply.
    if (!again) dirty();
    if (tab == Tab::everyone) {
        // The rows and the start position are both reset before asking from 0, so that rows of an
        // earlier request are not mixed with the new ones.
        manager().getAllRankInfo().clear();
        manager().setStartPos(0);
        manager().cs_doublematch_rankinfo(DoubleMatchList::everyone, 0);
    } else if (tab == Tab::records) {
        manager().cs_doublematch_record_list();
    }
}
