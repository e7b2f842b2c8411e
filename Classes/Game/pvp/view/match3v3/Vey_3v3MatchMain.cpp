/*
 * Runs the window of the 3v3 match, with a match page and three list pages. Requests go out from
 * the buttons, the replies land in the store behind match(), and the arrival handlers set in the
 * constructor mostly mark the window dirty, so that onResetWnd draws page_ anew from the store.
 * Dragging an own cell is the exception: the cells swap at once and the server is asked
 * afterwards. dragSource_ then stays set until sc_team_move or the end of the wait clears it,
 * which keeps a second drag from starting meanwhile.
 */
#include "Game/pvp/view/match3v3/Vey_3v3MatchMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/view/match3v3/Match3v3Cells.h"
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr float slideSeconds = 0.1f;
// The cells rest at 0, so the carried one is drawn over its neighbours. The end and the cancelling
// of a drag set it back.
constexpr int draggedZOrder = 2;

Vey_3v3MatchInterface& match() {
    return *findEntrance<Vey_3v3MatchInterface>();
}

Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

// The first amount is widened before the sum, so 2,000,000,000 and 500,000,000 add up without
// overflowing 32 bits.
int64_t diamonds() {
    return int64_t{role().getGold()} + role().getGoldBoune();
}

void offerRecharge() {
    Zan_Message::showConfirm({.title = "提示",
                              .text = "钻石不足，是否充值？",
                              .ok = "充值",
                              .cancel = "取消",
                              .onOk = Zan_RoleData::goCharge});
}

// Only sends the request. The new count shows when RoleBuyEnergyResult arrives and showTimes runs.
void buyTries() {
    role().cs_role_buy_energy(kBuyTimesType::teamPk);
}

// Returns a reversed copy, so records 1, 2, 3 come out as 3, 2, 1 and the store keeps its own
// order.
template <class Record>
std::vector<Record> newestFirst(const std::vector<Record>& records) {
    return {records.rbegin(), records.rend()};
}

int triesPurchasesLeft() {
    return purchasesLeft(role().getNowBuyLimit(kBuyTimesType::teamPk), role().getTeamPkBuyTimes());
}

}  // namespace

Vey_3v3MatchMain::Vey_3v3MatchMain() {
    loadLayout("ccbfiles/gui_main_3v3.ccbi");
    openView_->setVisible(false);
    closedView_->setVisible(false);
    closeTimeNode_->setVisible(false);
    openTime_->setVisible(false);
    setSwallowsTouches(false);
    setTouchEnabled(true);

    // Opening and closing both lead to the match page, even from a list page.
    onArrival({TeamPkOpen::id, TeamPkClose::id}, [this] {
        page_ = Match3v3Page::match;
        dirty();
    });
    // A fight moves the ranking and adds to the own records: a page of them shown, or seen again, asks anew
    // rather than keep what it had before the fight.
    onArrival({TeamPkFightResult::id}, [this] {
        listTimes_.forget(Match3v3Page::ranking);
        listTimes_.forget(Match3v3Page::ownRecords);
        const bool listShown = page_ == Match3v3Page::ranking || page_ == Match3v3Page::ownRecords;
        if (listShown && listTimes_.askNow(*page_, serverTime())) return askForPage(*page_);
        dirty();
    });
    // Makes the handler for one page's reply. The reply ends the wait even if the player has moved
    // on, but redraws only the page it belongs to. The inner function copies this and page, as it
    // outlives the constructor.
    const auto redrawOnPage = [this](Match3v3Page page) {
        return [this, page] {
            pageAsked_.end();
            if (page_ == page) dirty();
        };
    };
    // When the wait runs out, the window returns to the page that stood before the asking.
    pageAsked_.onLetGo([this] {
        page_ = pageShown_;
        dirty();
    });
    onArrival({TeamPkRefreshResult::id}, redrawOnPage(Match3v3Page::match));
    onArrival({TeamPkRankReply::id}, redrawOnPage(Match3v3Page::ranking));
    onArrival({TeamPkSelfRecordReply::id}, redrawOnPage(Match3v3Page::ownRecords));
    onArrival({TeamPkRecordReply::id}, redrawOnPage(Match3v3Page::highlights));
    listen(&Vey_3v3MatchMain::sc_team_move);
    // A move whose answer never came lets the next drag start, from the team as the store has it.
    moving_.onLetGo([this] {
        dragSource_.reset();
        dragTarget_.reset();
        if (page_ == Match3v3Page::match && match().isOpen()) showOwnTeam();
    });
    onArrival({TeamPkNewStatusReply::id}, [] { match().cs_team_pk_info(); });
    // Only the own team is rebuilt. Marking the window dirty would run showOpen and play its
    // timeline again.
    onArrival({SpecialFightPowerUpdate::id}, [this] {
        if (page_ == Match3v3Page::match && match().isOpen()) showOwnTeam();
    });
    // Tries that the server takes or gives back while the window is open (a try recovered on the clock)
    // show at once, as a purchase does, so that the count never says more or fewer than the fight finds.
    onArrival({RoleBuyEnergyResult::id, RoleUpdateTeamPkTimes::id}, [this] { showTimes(); });
}

void Vey_3v3MatchMain::bind(LayoutBinder& layout) {
    layout.member("m_pTTFSelfRank", selfRank_);
    layout.member("m_pTTFSelfScore", selfScore_);
    layout.members("m_pBTPage{}", tabs_);
    layout.member("m_pNodeShowOpen", openView_);
    layout.member("m_pNodeShowMatch", matchView_);
    layout.member("m_pTTFSelfPower", selfPower_);
    layout.member("m_pTTFOtherPower", otherPower_);
    layout.member("m_pNodeFreeSelfRefresh", freeSelfRefresh_);
    layout.member("m_pNodePaidSelfRefresh", paidSelfRefresh_);
    layout.member("m_pTTFPaidSelf", paidSelf_);
    layout.member("m_pTTFPaidOther", paidOther_);
    layout.member("m_pNodeFreeOtherRefresh", freeOtherRefresh_);
    layout.member("m_pNodePaidOtherRefresh", paidOtherRefresh_);
    layout.member("m_pNodeShowClose", closedView_);
    layout.member("m_pNodeOpenTime", openTime_);
    layout.member("m_pNodeCloseTime", closeTimeNode_);
    layout.member("m_pTTFCloseTime", closeTime_);
    layout.member("m_pTTFNextTime", nextTime_);
    layout.members("m_pNodeNumber{}", numbers_, 0);
    layout.members("m_pNodeSelfMember{}", selfSlots_, 0);
    layout.members("m_pNodeOtherMember{}", otherSlots_, 0);
    layout.member("m_pNodeList", listHolder_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.member("m_pFightTimes", fightTimes_);
    layout.member("m_pTimesCountDown", timesCountDown_);
    layout.member("m_pNodeCountDown", countDownNode_);

    layout.button("onFreeSelfRefreshClicked", [this] { onRedraw(TeamPkSide::self, false); });
    layout.button("onPaidSelfRefreshClicked", [this] { onRedraw(TeamPkSide::self, true); });
    layout.button("onFreeOtherRefreshCilcked", [this] { onRedraw(TeamPkSide::other, false); });
    layout.button("onPaidOtherRefreshCilcked", [this] { onRedraw(TeamPkSide::other, true); });
    layout.button("onFightClicked", &Vey_3v3MatchMain::onFightClicked);
    layout.button("onBuyTimes", &Vey_3v3MatchMain::onBuyTimes);
    // The tab number is cast straight to the page, and onResetWnd compares the other way round, so
    // the enum must keep the order of the tabs.
    layout.buttons("onPage{}Clicked", 4, [this](int tab) { showPage(static_cast<Match3v3Page>(tab)); });
    layout.button("onRuleClicked", [] { showFunctionRule(FunctionType::match3v3); });
    layout.button("onRewardClicked",
                  [this] { pushLayer(Vey_LayerRankReward::create(FunctionType::match3v3), Push::onTop); });
    layout.button("onClosedClicked",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub); });
}

void Vey_3v3MatchMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    setCommandBarVisible(false);
    // Noted on entering and used once by onOpened, after the opening timeline. A fight drops it.
    pendingBox_ = Vey_LayerMysteryBox::anyWaiting();
}

void Vey_3v3MatchMain::onExit() {
    setCommandBarVisible(true);
    Vey_FunctionMainWnd::onExit();
}

void Vey_3v3MatchMain::onResetWnd() {
    // The tab of the current page is disabled and the rest are enabled. Without a page yet, all
    // can be pressed.
    for (size_t tab = 0; tab < tabs_.size(); ++tab)
        tabs_[tab]->setEnabled(!page_ || static_cast<size_t>(*page_) != tab);
    const Vey_3v3MatchData& data = match().getMatchData();
    selfRank_->setText(shown::ranking(data.selfRank));
    selfScore_->setText(shown::count(data.selfScore));

    openView_->setVisible(false);
    closedView_->setVisible(false);
    // An empty list would still take the touches of the match page under it.
    listHolder_->setVisible(page_ && *page_ != Match3v3Page::match);
    emptyHint_->setVisible(false);
    list_.show(listHolder_, 0, [](int) { return Ref<Node>{}; });
    closeTimeNode_->setVisible(match().isOpen());
    openTime_->setVisible(!match().isOpen());
    showTimes();

    if (!page_) return;
    if (*page_ != Match3v3Page::match) return showList(*page_);
    match().isOpen() ? showOpen() : showClosed();
}

// Touches only the tries and their countdown, so the arrival of a new count can call it without a
// full redraw.
void Vey_3v3MatchMain::showTimes() {
    const int left = role().getTeamPkTimes();
    const int limit = role().getTeamPkLimit();
    fightTimes_->setText(shown::countOf(left, limit));
    countDownNode_->setVisible(recoveryRuns(left, limit, role().getNextTeamPkTime()));
    triesCountdown_.start(role().getNextTeamPkTime(), [this](int seconds) {
        // 3725 seconds show as 01:02:05.
        timesCountDown_->setText(format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60));
    });
}

// The match page

void Vey_3v3MatchMain::showOpen() {
    // No drag may start until the timeline has ended and onOpened turns touches on again.
    touchesOn_ = false;
    openView_->setVisible(true);
    const Vey_3v3MatchData& data = match().getMatchData();
    freeSelfRefresh_->setVisible(data.refreshSelf > 0);
    paidSelfRefresh_->setVisible(data.refreshSelf == 0);
    freeOtherRefresh_->setVisible(data.refreshOther > 0);
    paidOtherRefresh_->setVisible(data.refreshOther == 0);

    showOwnTeam();
    uint64_t otherPower = 0;
    const std::vector<Vey_3v3MatchMember>& others = match().getOtherTeam();
    for (size_t slot = 0; slot < otherSlots_.size(); ++slot) {
        // The slot is emptied even when the team is shorter, so a redraw leaves no cell of an
        // earlier team behind.
        otherSlots_[slot]->removeAllChildren();
        if (slot >= others.size()) continue;
        auto cell = make<Vey_3v3MatchOtherTeamMemberUnit>(others[slot], static_cast<int>(slot) + 1,
                                                          Vey_3v3MatchTeamMemberUnit::Info::allowed);
        // Own cells use the tags from 0 up to teamSize - 1, so these start at teamSize.
        cell->setTag(static_cast<int>(slot) + teamSize);
        addCentered(*otherSlots_[slot], cell);
        otherPower += others[slot].fightPower;
    }
    otherPower_->setText(shown::count(otherPower));

    timelines()->setOnComplete(guarded(this, [this] { onOpened(); }));
    // A redraw's "myteam" or "enemy" plays once, and the exchange puts "normal" back for the next
    // time.
    timelines()->play(std::exchange(animation_, "normal"));
    showCountdown();
}

/// The cells lie over the slots, in their common parent, so that a drag can carry one across.
void Vey_3v3MatchMain::showOwnTeam() {
    uint64_t power = 0;
    const std::vector<Vey_3v3MatchMember>& own = match().getSelfTeam();
    for (size_t slot = 0; slot < ownCells_.size(); ++slot) {
        // The entry is nulled before its cell goes, so a slot without a member stays null, which
        // the touch handlers test for.
        if (ownCells_[slot]) std::exchange(ownCells_[slot], nullptr)->removeFromParent();
        if (slot >= own.size()) continue;
        const Vey_3v3MatchMember& member = own[slot];
        const bool isPlayer = member.roleID == role().getUID();
        // The player's power comes from the team data, so a redraw after SpecialFightPowerUpdate
        // can show a new figure without a new team list.
        const uint64_t memberPower =
            isPlayer ? Zan_TeamData::getInstance()->getFightPower() : member.fightPower;
        auto cell = make<Vey_3v3MatchTeamMemberUnit>(member, static_cast<int>(slot) + 1,
                                                     Vey_3v3MatchTeamMemberUnit::Info::allowed);
        cell->setFightPower(memberPower);
        cell->setTag(static_cast<int>(slot));
        cell->setPosition(slotCentre(static_cast<int>(slot)));
        selfSlots_[slot]->getParent()->addChild(cell);
        ownCells_[slot] = cell;
        power += memberPower;
    }
    selfPower_->setText(shown::count(power));
}

void Vey_3v3MatchMain::onOpened() {
    // The handler is cleared so that a later timeline cannot call it.
    timelines()->setOnComplete({});
    touchesOn_ = true;
    if (!std::exchange(pendingBox_, false)) return;
    Vey_LayerMysteryBox::showWaitingOn(*this);
}

void Vey_3v3MatchMain::showClosed() {
    closedView_->setVisible(true);
    const std::vector<Vey_3v3MatchMember>& featured = match().getOtherTeam();
    for (size_t slot = 0; slot < numbers_.size(); ++slot) {
        numbers_[slot]->removeAllChildren();
        if (slot < featured.size())
            addCentered(*numbers_[slot],
                        make<Vey_3v3RoleIconUnit>(Vey_3v3RoleIconUnit::ShowModel::info, featured[slot]));
    }
    showCountdown();
}

void Vey_3v3MatchMain::showCountdown() {
    const Vey_3v3MatchData& data = match().getMatchData();
    // One countdown serves both states: open, it runs to colosTime in closeTime_, and closed, to
    // nextTimeTamp in nextTime_.
    Label* text = match().isOpen() ? closeTime_.get() : nextTime_.get();
    const int64_t end = match().isOpen() ? data.colosTime : data.nextTimeTamp;
    roundCountdown_.start(
        end, [text](int seconds) { text->setText(NSGameHelper::convertDeltaTime2String(seconds)); });
}

// The list pages

void Vey_3v3MatchMain::showList(Match3v3Page page) {
    Vey_3v3MatchInterface& feature = match();
    switch (page) {
        case Match3v3Page::ranking:
            return list_.show(listHolder_, feature.getRankList(), [](const Vey_3v3RankMember& member) {
                auto cell = make<Vey_3v3RankUnit>(member);
                cell->setTag(static_cast<int>(member.roleID));
                return cell;
            });
        // The records arrive oldest first. A page without any says so, rather than stand blank.
        case Match3v3Page::ownRecords:
            emptyHint_->setVisible(feature.getSelfRecords().empty());
            return list_.show(listHolder_, newestFirst(feature.getSelfRecords()),
                              [](const Vey_3v3Record& record) { return make<Vey_3v3ReportUnit>(record); });
        case Match3v3Page::highlights:
            emptyHint_->setVisible(feature.get1v3Records().empty());
            return list_.show(listHolder_, newestFirst(feature.get1v3Records()),
                              [](const Vey_1v3Record& record) { return make<Vey_3v3ReportUnit>(record); });
        case Match3v3Page::match: return;
    }
}

void Vey_3v3MatchMain::showPage(Match3v3Page page) {
    // The list on show is asked for again as after a switch, so that one whose reply never came can be had.
    if (page_ == page && page == Match3v3Page::match) return;
    // While a reply is awaited, page_ names a page not yet drawn. Going from match to ranking and
    // on to own records before any reply keeps match as the page to fall back on.
    if (!pageAsked_) pageShown_ = page_;
    page_ = page;
    // askNow decides whether to ask again. If not, the list in the store is drawn at once.
    if (page != Match3v3Page::match && listTimes_.askNow(page, serverTime())) return askForPage(page);
    dirty();
}

void Vey_3v3MatchMain::askForPage(Match3v3Page page) {
    Vey_3v3MatchInterface& feature = match();
    pageAsked_.hold(Zan_Message::usualWaitSeconds);
    if (page == Match3v3Page::ranking) return feature.cs_team_rank();
    if (page == Match3v3Page::ownRecords) return feature.cs_team_self_record();
    return feature.cs_team_record();
}

// The buttons

void Vey_3v3MatchMain::onFightClicked() {
    if (role().getTeamPkTimes() > 0) {
        // A box still waiting is dropped, so that onOpened does not show it once the fight has
        // been asked for.
        pendingBox_ = false;
        return match().cs_team_fight();
    }
    Zan_Message::showConfirm(
        {.title = "提示",
         .text = format("当前已经没有挑战次数，是否花费%d钻石购买%d次，当前VIP还可购买%d次，是否继续？",
                        role().getTeamPkTimesCost(), role().getTeamPkTimesOnce(), triesPurchasesLeft()),
         .ok = "确认",
         .cancel = "取消",
         .onOk = buyTries});
}

// The checks run from full tries over used-up purchases to missing diamonds, so the player hears
// the first reason that applies, and the purchase itself waits for the confirmation.
void Vey_3v3MatchMain::onBuyTimes() {
    const int left = role().getTeamPkTimes();
    if (left >= role().getTeamPkLimit()) return Zan_Message::showMessage("当前挑战次数已满，不能购买");
    if (triesPurchasesLeft() == 0) {
        return Zan_Message::showConfirm(
            {.title = getText("20000280"),
             .text = "训练师，您今日3v3购买次数已经使用完毕，充值成为更高级的VIP，可以立马增加恢复次数。",
             .ok = getText("10000098"),
             .cancel = getText("10000099"),
             .onOk = Zan_RoleData::goCharge});
    }
    // Read once, so that the check and the question use the same price. Exactly enough diamonds
    // will do: at a price of 50, 50 passes and 49 leads to the recharge.
    const int price = role().getTeamPkTimesCost();
    if (diamonds() < price) return offerRecharge();
    Zan_Message::showConfirm(
        {.title = "提示",
         .text = format("当前挑战次数为%d次，是否花费%d钻石购买%d次，当前VIP还可购买%d次，是否继续？", left,
                        price, role().getTeamPkTimesOnce(), triesPurchasesLeft()),
         .ok = "确认",
         .cancel = "取消",
         .onOk = buyTries});
}

void Vey_3v3MatchMain::onRedraw(TeamPkSide side, bool paid) {
    if (paid && !canPayRedraw(diamonds())) return offerRecharge();
    // Chosen now but played later, when the reply brings showOpen.
    animation_ = side == TeamPkSide::self ? "myteam" : "enemy";
    match().cs_team_refresh(side);
}

// Reordering the own team

std::optional<int> Vey_3v3MatchMain::ownSlotUnder(Point world) const {
    for (int slot = 0; slot < teamSize; ++slot) {
        if (selfSlots_[static_cast<size_t>(slot)]->isHitBy(world)) return slot;
    }
    return std::nullopt;
}

Point Vey_3v3MatchMain::slotCentre(int slot) const {
    const Node& holder = *selfSlots_[static_cast<size_t>(slot)];
    // The cells are siblings of the slots, so the centre goes from the slot's own space through
    // the world into that of their parent.
    return holder.getParent()->toLocal(holder.toWorld(holder.getContentSize().center()));
}

bool Vey_3v3MatchMain::onTouchBegan(const Touch& touch) {
    // A set dragSource_ means a drag under way or a move not yet answered. Both refuse a new
    // touch.
    if (page_ != Match3v3Page::match || !touchesOn_ || !match().isOpen() || dragSource_) return false;
    const std::optional<int> slot = ownSlotUnder(touch.location);
    // An empty slot has nothing to carry.
    if (!slot || !ownCells_[static_cast<size_t>(*slot)]) return false;
    dragSource_ = slot;
    auto* cell = static_cast<Vey_3v3MatchTeamMemberUnit*>(ownCells_[static_cast<size_t>(*slot)].get());
    // A flag left from an earlier drag would swallow a plain tap.
    cell->setDragged(false);
    cell->setZOrder(draggedZOrder);
    return true;
}

void Vey_3v3MatchMain::onTouchMoved(const Touch& touch) {
    if (!dragSource_) return;
    Node* cell = ownCells_[static_cast<size_t>(*dragSource_)];
    if (!cell || !cell->getParent()) return;
    cell->setPosition(cell->getParent()->toLocal(touch.location));
    // The first movement makes this a drag, so the cell ignores the tap at its end.
    static_cast<Vey_3v3MatchTeamMemberUnit*>(cell)->setDragged(true);
}

void Vey_3v3MatchMain::onTouchEnded(const Touch& touch) {
    if (!dragSource_) return;
    const int source = *dragSource_;
    ownCells_[static_cast<size_t>(source)]->setZOrder(0);
    dragTarget_ = ownSlotUnder(touch.location);
    const int target = dragTarget_.value_or(source);
    // Dropped at home, outside the slots or on an empty one, the cell slides back and nothing is
    // sent, so the drag ends here.
    if (target == source || !ownCells_[static_cast<size_t>(target)]) {
        slideCell(source, source);
        dragSource_.reset();
        dragTarget_.reset();
        return;
    }
    touchesOn_ = false;
    // Both slides come before the swap, because slideCell looks the cells up by their old slots.
    // From 0 to 2, cell 2 slides to slot 0 and cell 0 to slot 2, and then the entries change
    // places.
    slideCell(target, source);
    slideCell(source, target);
    std::swap(ownCells_[static_cast<size_t>(source)], ownCells_[static_cast<size_t>(target)]);
    // The tags and order badges follow the new slots: the cell now in slot 2 gets tag 2 and order
    // 3.
    for (const int slot : {source, target}) {
        auto* cell = static_cast<Vey_3v3MatchTeamMemberUnit*>(ownCells_[static_cast<size_t>(slot)].get());
        cell->setTag(slot);
        cell->setOrder(slot + 1);
    }
    moving_.await(Zan_Message::usualWaitSeconds);
    // Slots count from 0 and places in the request from 1, so a drag from 0 to 2 sends 1 and 3.
    match().cs_team_move(static_cast<uint8_t>(source + 1), static_cast<uint8_t>(target + 1));
    // Touches are on again, yet onTouchBegan still refuses while dragSource_ waits for the answer.
    touchesOn_ = true;
}

void Vey_3v3MatchMain::onTouchCancelled(const Touch&) {
    if (!dragSource_) return;
    ownCells_[static_cast<size_t>(*dragSource_)]->setZOrder(0);
    slideCell(*dragSource_, *dragSource_);
    dragSource_.reset();
}

void Vey_3v3MatchMain::slideCell(int cell, int toSlot) {
    if (Node* node = ownCells_[static_cast<size_t>(cell)])
        node->runAction(engine::actions::moveTo(slideSeconds, slotCentre(toSlot)));
}

// The manager has swapped the two in the team if the server did. The cells were moved ahead of the answer:
// a refusal puts them back, and a reply that comes after the wait shows the team as it stands.
void Vey_3v3MatchMain::sc_team_move(const TeamPkMoveResult& reply) {
    // False when the wait had already run out, in which case its handler has cleared the drag.
    const bool awaited = moving_.end();
    if (awaited) {
        dragSource_.reset();
        dragTarget_.reset();
        // The messages on show go first, or this would remove the failure shown below as well.
        Zan_Message::removeALLMessage();
        if (reply.result == 0) return;
        Zan_Message::showResult(teamPkMoveFailures, reply.result);
    }
    // Reached after a refusal and after a late reply. A drag begun since then is left alone,
    // because showOwnTeam would remove the cell being carried.
    if (page_ == Match3v3Page::match && match().isOpen() && !dragSource_) showOwnTeam();
}
