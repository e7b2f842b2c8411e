/*
 * Builds the arena window in two kinds from one layout, plus the PVP page that hosts the plainer
 * kind, the arena banner and the window after a free fight. The tab handlers record the choice in
 * tab_ and call dirty(), while onResetWnd works out the looks of tabs, badge and rank panel from
 * that state. Lists come from requests whose replies may arrive after the player has changed tabs,
 * so the reply handlers check tab_ before they show anything. A one-second timer drives both
 * countdowns through timeTick.
 */
#include "Game/pvp/view/arena/ArenaWindows.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/FightOutcome.h"
#include "Game/items/data/DailyRewardMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/battleReports.h"
#include "Game/pvp/data/ArenaRules.h"
#include "Game/pvp/data/Vey_Championship.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "Game/pvp/view/arena/ArenaRanking.h"
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr int mostUnreadShown = 99;
constexpr int64_t secondsPerDay = 86400;

// A chosen tab is disabled only if the caller asks for it. One that stays enabled can be tapped
// again while its list is on show.
void setTabLook(MenuItem& item, bool chosen, bool disable) {
    item.setSelected(chosen);
    item.setEnabled(!(chosen && disable));
}

}  // namespace

// The order matters: the layout must be loaded before a panel is touched, and rewardTime_ must be
// set before the first timeTick reads it.
ArenaWindow::ArenaWindow(ArenaWindowKind kind) : kind_(kind) {
    loadLayout("ccbfiles/gui_main_pvprp_1.ccbi");
    titlePanel_->setVisible(kind_.full);
    reportPanel_->setVisible(false);
    // The reports' list, once fetched, tells how many are still unread: none, once the player has opened it.
    for (const MessageId id : battleReportReplies()) redrawOn({id});
    // A changed number of challenges is shown on arrival, without waiting for the next tick of the
    // timer.
    onArrival({RoleBuyEnergyResult::id, RoleUpdatePvpTimes::id}, [this] {
        showRestCount();
        timeTick();
    });
    listen<PvpGetFirstEightReplaysReply>([this](const PvpGetFirstEightReplaysReply& reply) {
        // The request may be answered after the player has left this tab. Without this check the
        // late list would replace the one now on show.
        if (tab_ != topEight) return;
        const Ref<Zan_LyaerReportTop8> list = Zan_LyaerReportTop8::create();
        Node& holder = kind_.full ? *container2_ : *container_;
        showList(list, holder);
        list->setData(reply.replays);
        list->setScrollSize(holder.getContentSize());
        Zan_Message::removeALLMessage();
    });
    if (kind_.full) {
        listen<DailyDrawResult>([](const DailyDrawResult& reply) {
            // A reward already drawn today says so; one the player has not earned shows nothing.
            if (reply.result == itemResultOk) Zan_Message::showMessage(getText("20000492"));
            if (reply.result == DailyDrawResult::alreadyDrawn) Zan_Message::showMessage(getText("10000157"));
        });
        listen<PvpFightResult>([this](const PvpFightResult& reply) {
            constexpr int mysteryBoxTag = 10089;
            // A challenge refused for want of tries takes down the child with this tag, if the
            // window holds one.
            if (reply.result == PvpFightResult::noTriesLeft) removeChildByTag(mysteryBoxTag);
            // A win moves the own place, which the manager has taken from the reply, and the ladder.
            dirty();
            // The redraw above follows every fight reply, but the ladder is asked for again only
            // after a fight that took place and was won.
            if (reply.result == PvpFightResult::fought && reply.fight.won())
                Zan_DataPVPManager::getInstance()->cs_pvp_get_list();
        });
        // Only the full window has this time. In the plain one it stays 0, and timeTick returns
        // before reading it.
        rewardTime_ = nextArenaRewardTime(serverTime());
    }
    // Opens the ranking as the first tab. It works because tab_ starts as reports: were it to
    // start as ranking, OnClickScramble would return at once and the window would open without a
    // list.
    OnClickScramble();
    dirty();
    timeTick();
    timers().every("timeTick", 1.0f, [this](float) { timeTick(); });
}

// Ties the layout's names to the members and handlers. The names are matched as text, so each must
// stay equal to the one in the layout file, and the constructor relies on this being done once
// loadLayout returns.
void ArenaWindow::bind(LayoutBinder& layout) {
    layout.member("MailNum", mailNum_);
    layout.member("m_pNodeMailNum", mailBadge_);
    layout.member("Report", reportTab_);
    layout.member("ReportTop8", topEightTab_);
    layout.member("Scramble", rankingTab_);
    layout.member("rest_count", restCount_);
    layout.member("rest_recovery", restRecovery_);
    layout.member("m_pContainer", container_);
    layout.member("m_pContainer2", container2_);
    layout.member("NodeTitle", titlePanel_);
    layout.member("NodeReport", reportPanel_);
    layout.member("m_pTimeTTF", countdown_);
    layout.member("m_prank", rank_);
    layout.member("PVPPOINT", points_);
    layout.member("reputation", reputation_);
    layout.member("coin", coin_);
    layout.button("OnClickScramble", &ArenaWindow::OnClickScramble);
    layout.button("OnClickReport", &ArenaWindow::OnClickReport);
    layout.button("OnClickReportTop8", &ArenaWindow::OnClickReportTop8);
    layout.button("onCloseClick", &ArenaWindow::onCloseClick);
    layout.button("OnClickPVPshop", &ArenaWindow::OnClickPVPshop);
    layout.button("onEnterReport", &ArenaWindow::onEnterReport);
    layout.button("onCloseReportClick", &ArenaWindow::onCloseReportClick);
    layout.button("OnClickReward", &ArenaWindow::OnClickReward);
}

Vey_Championship* ArenaWindow::entrance() const {
    return findEntrance<Vey_Championship>();
}

// Runs each time the window is entered, not just once as the constructor does. The full window
// checks for a waiting mystery box and brings up the command bar; the plain one asks for a redraw,
// so that its counts are current again.
void ArenaWindow::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    if (kind_.full) {
        Vey_LayerMysteryBox::showWaitingOn(*this);
        setCommandBarVisible(true);
    } else {
        dirty();
    }
}

void ArenaWindow::showRestCount() {
    restCount_->setText(std::string("剩余次数:") +
                        shown::countOf(Zan_RoleData::getInstance()->getPVPTimes(), arenaChallengeCap));
}

// Called by the timer, by the constructor and when the number of challenges changes. It compares
// stored moments with the server's time instead of counting down, so an extra call or a late tick
// does no harm.
void ArenaWindow::timeTick() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    const bool recovering = recoveryRuns(role->getPVPTimes(), arenaChallengeCap, role->getNextPvpcvTime());
    restRecovery_->setVisible(recovering);
    if (recovering) {
        // Widened to 64 bits before the subtraction, so that a moment already past gives a
        // negative number instead of wrapping round.
        int64_t remaining = int64_t{role->getNextPvpcvTime()} - serverTime();
        // The moment has passed: the count is written again and the clock is held at 00:00 rather
        // than showing a negative time.
        if (remaining < 0) {
            showRestCount();
            remaining = 0;
        }
        // Minutes are not split into hours: 125 seconds give 02:05, and 3700 seconds give 61:40.
        restRecovery_->setText(format("下次恢复:%02d:%02d", remaining / 60, remaining % 60));
    }
    if (!kind_.full) return;
    int64_t left = rewardTime_ - serverTime();
    // At the reward's own second the countdown moves on to the next day's: with 0 seconds left,
    // rewardTime_ grows by 86400 and the label starts again from a full day.
    if (left < 1) {
        rewardTime_ += secondsPerDay;
        left = rewardTime_ - serverTime();
    }
    countdown_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
}

// Draws everything that depends on tab_, the unread reports and the player's rank. It sends no
// request, so it can run as often as a redraw is wanted.
void ArenaWindow::onResetWnd() {
    for (MenuItem* item : {reportTab_.get(), topEightTab_.get(), rankingTab_.get()}) item->setEnabled(true);
    // In the full window the chosen report tab can't be tapped again. In the plain window it can,
    // which sends its request once more.
    const bool disableChosen = kind_.full;
    setTabLook(*reportTab_, tab_ == reports, disableChosen);
    setTabLook(*topEightTab_, tab_ == topEight, disableChosen);
    // The open ranking tab shows as chosen too, as the other two do.
    setTabLook(*rankingTab_, tab_ == ranking, false);
    const int unread = unreadBattleReports();
    // The plain window drops the badge while its reports are open; the full one keeps it as long
    // as something is unread.
    mailBadge_->setVisible(unread >= 1 && (kind_.full || tab_ != reports));
    // The number is capped to fit the badge: 7 unread are shown as 7, and 120 as 99. With none
    // unread the old text stays, hidden along with the badge.
    if (unread >= 1) mailNum_->setText(shown::count(std::min(unread, mostUnreadShown)));
    showRestCount();
    if (!kind_.full) return;
    // The three rewards are worked out from this rank, so all four labels must be written together
    // to agree.
    const uint16_t rank = Zan_DataPVPManager::getInstance()->getRoleRank();
    rank_->setText(shown::ranking(rank));
    const ArenaRankReward reward = arenaRankReward(rank);
    points_->setText(shown::count(reward.points));
    reputation_->setText(shown::count(reward.reputation));
    coin_->setText(shown::count(reward.coin));
}

// Empties both containers, not just the one to be filled. In the full window the ranking lies in
// one and the other lists in the second, so a change of tab would otherwise leave the old list in
// place.
void ArenaWindow::showList(const Ref<Node>& list, Node& container) {
    container_->removeAllChildren();
    container2_->removeAllChildren();
    container.addChild(list);
}

// Tabs

void ArenaWindow::OnClickScramble() {
    // Spares a new request and a rebuilt list when the ranking is already on show.
    if (tab_ == ranking) return;
    tab_ = ranking;
    dirty();
    // The plain window builds its ranking at once from what is there; the full one first waits for
    // a fresh list.
    if (!kind_.full) return showList(Zan_LayerPVPRanking::create(container_->getContentSize()), *container_);
    Zan_Message::showWait();
    listen<PvpGetListReply>([this](const PvpGetListReply&) {
        // The listener serves one reply only. Left in place, it would rebuild the ranking on every
        // later list, such as the one asked for after a win.
        stopListening(PvpGetListReply::id);
        Zan_Message::removeALLMessage();
        dirty();
        // The waiting notice goes in any case, but the ranking is shown only if the player is
        // still on its tab.
        if (tab_ == ranking) showList(Zan_LayerPVPRanking::create(container_->getContentSize()), *container_);
    });
    Zan_DataPVPManager::getInstance()->cs_pvp_get_list();
}

// Asks for the reports even when the tab is already open, then builds the list just on a change of
// tab. The list goes up at once, without waiting for the reply.
void ArenaWindow::OnClickReport() {
    askBattleReports();
    if (tab_ == reports) return;
    tab_ = reports;
    Node& holder = kind_.full ? *container2_ : *container_;
    // Within its holder, or the list of its own size lies over the tabs and takes their touches.
    showList(battleReportList(holder.getContentSize()), holder);
    dirty();
}

// Only sends the request and marks the tab. The listener set up in the constructor shows the list,
// so the previous tab's list stays in place until the reply comes.
void ArenaWindow::OnClickReportTop8() {
    // As the reports: the tab on show asks again, so that a list whose reply never came can be had.
    entrance()->cs_pvp_get_first_eight_replays();
    if (tab_ == topEight) return;
    tab_ = topEight;
    dirty();
}

// Buttons

void ArenaWindow::onCloseClick() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub);
}

void ArenaWindow::OnClickPVPshop() {
    pushLayer(pvpShopWindow(), Push::onTop);
}

// Swaps the title panel for the report panel and then opens the reports as a tap on their tab
// would. onCloseReportClick undoes both steps.
void ArenaWindow::onEnterReport() {
    reportPanel_->setVisible(true);
    titlePanel_->setVisible(false);
    OnClickReport();
}

void ArenaWindow::onCloseReportClick() {
    reportPanel_->setVisible(false);
    titlePanel_->setVisible(true);
    // From the reports or the top eight this changes the tab, so the ranking is asked for afresh.
    OnClickScramble();
}

void ArenaWindow::OnClickReward() {
    ItemManager::getInstance()->cs_daily_draw(DailyRewardKind::title);
}

// The report's details are handed to the entrance before the replay is asked for, so they are
// already there when the reply comes.
void ArenaWindow::onReplayClicked(Zan_NodeReportBox& box) {
    replay_ = box.getReportInfo();
    Vey_Championship* arena = entrance();
    arena->setFightReplay(replay_);
    arena->cs_pvp_eight_replay(box.getReportUid());
}

// The PVP page

Zan_LayerPVP::Zan_LayerPVP(int page) {
    loadLayout("ccbfiles/gui_main_pvp_0.ccbi");
    // Set ahead of enterLayer, which leaves page_ alone for a number it has no case for. The
    // number given is then kept all the same.
    page_ = page;
    enterLayer(page);
}

void Zan_LayerPVP::enterLayer(int page) {
    switch (page) {
        case arena:
            // A window already open on the page is replaced and dropped from the back stack, so
            // arenas don't pile up; with none open, the arena is pushed on top.
            if (Zan_LayerWindow* shown = getSubLayer()) {
                shown->replaceLayer(Zan_PvpTable::create(), BackStack::drop);
            } else {
                pushLayer(Zan_PvpTable::create(), Push::onTop);
            }
            page_ = arena;
            return;
        case kingBattle:
        case further: page_ = page; return;
        default: return;
    }
}

// The level is checked first, so a locked page always answers with the level it needs: at level 19
// a page that needs 20 shows the message, and at level 20 it opens. Tapping the open page does
// nothing.
void Zan_LayerPVP::enterPage(Page page, int functionType) {
    const int needLevel = Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(functionType);
    if (Zan_RoleData::getInstance()->getLevel() < needLevel)
        return Zan_Message::showMessage(format(functionLockedText, needLevel));
    if (page_ == page) return;
    enterLayer(page);
}

// The banner

Vey_ChampionshipEntryDialog::Vey_ChampionshipEntryDialog() : Vey_NodeBannerEntry(FunctionType::championship) {
    // hasNews reads the challenges left, so the banner has to be redrawn when they change or its
    // mark would go stale.
    redrawOn({RoleUpdateLevel::id, RoleUpdatePlunderTimes::id, RoleUpdatePvpTimes::id});
}

bool Vey_ChampionshipEntryDialog::hasNews() const {
    return Zan_RoleData::getInstance()->getPVPTimes() != 0;
}

// After a free fight

Vey_LayerResultPVPFree::Vey_LayerResultPVPFree(bool won, uint32_t opponentID) : opponentID_(opponentID) {
    loadLayout("ccbfiles/gui_result_pvp5.ccbi");
    timelines()->play(won ? "win" : "lose");
}

void Vey_LayerResultPVPFree::bind(LayoutBinder& layout) {
    layout.button("onBackClicked", [this] { leave(); });
    layout.button("onFightClicked", [this] {
        // done_ is read before leave() sets it, so a second tap can't send a second challenge.
        if (done_) return;
        leave();
        Zan_DataPVPManager::getInstance()->cs_pvp_free_fight(static_cast<int32_t>(opponentID_), "");
    });
    // Comparing neither closes the window nor sets done_, so the other buttons still work
    // afterwards.
    layout.button("onCompareClicked",
                  [this] { Zan_TeamData::getInstance()->cs_ger_view_other(opponentID_, 0); });
}

// The window goes with the battle, and by itself where none lies under it.
void Vey_LayerResultPVPFree::leave() {
    // exchange returns the former value: the first call gets false and goes on, and later calls
    // get true and stop, so the battle is left only once.
    if (std::exchange(done_, true)) return;
    leaveBattle();
    removeFromParent();
}
