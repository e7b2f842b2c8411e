/*
 * Runs the chat window that takes the place of a raid's map. The shared base lists the talk, sends
 * new lines through the raid's manager and follows the clock to the war's end. The boss raids add
 * what comes after a won or lost war; the camp raids add a second page with the war's ranks and
 * both sides' score. Construction goes in steps: the middle classes load the layout, then the last
 * constructors finish the building and register for their raid's messages, since the building
 * calls methods that they override.
 */
#include "Game/raids/view/chat/RaidTeamChat.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TalkText.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/raids/data/CampRaidManager.h"
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/RaidReports.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/TwinsMessages.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/raids/view/chat/RaidChatCells.h"
#include "Game/raids/view/karos/KarosScoreLines.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

/// The first length in bytes that a line may not have.
constexpr size_t tooLong = 151;
constexpr float rewardsDelay = 2;
constexpr float galacticaWait = 10;
constexpr std::string_view warOver = "20000435";

// 3725 seconds give 01:02:05: one whole hour, 125 seconds left of which two are whole minutes, and
// 5 seconds.
std::string clock(int seconds) {
    return format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

/// On the next frame, since the chat itself gives way to what it opens.
void later(Node& node, std::function<void()> work) {
    node.timers().once("close", 0, std::move(work));
}

}  // namespace

// What every team chat has

RaidTeamChat::RaidTeamChat(RaidKind kind, std::string_view layout)
    : layout_(layout), kind_(kind), lines_(raid().talkLines()) {
    listen<Vey_Carlos_Talk>(raid().description().talk.reply, [this](const Vey_Carlos_Talk& line) {
        // The chat is open, so a line that arrives now counts as read at once and leaves no mark
        // on the map's button.
        raid().setMessageCount(0);
        Zan_Message::removeALLMessage();
        lines_.push_back(line);
        showLines();
    });
}

RaidManager& RaidTeamChat::raid() const {
    return RaidManager::of(kind_);
}

void RaidTeamChat::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChatContent", chatContent_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.member("m_pItemSend", sendItem_);
    layout.member("SendButton", send_);
    layout.member("m_pNodeEdit", edit_);
    layout.member("m_pNodeChat", chatPage_);
    layout.member("m_pTimeCount", time_);
    layout.member("m_pNodeTime", nodeTime_);
    layout.button("onCommitClicked", &RaidTeamChat::onCommitClicked);
    layout.button("onSendTouch", &RaidTeamChat::onSendTouch);
    layout.button("onCloseClick", [this] { onCloseClick(); });
}

void RaidTeamChat::finishBuilding(bool countsDown) {
    sendItem_->setVisible(false);
    edit_->setColor({255, 255, 255});
    dropSixPerEmSpaces(*edit_);
    emptyHint_->setText(getText(noTalkYet));
    showLines();
    // The clock is shown before the countdown starts, because showTimeLeft hides it again when no
    // time is left. In the other order a finished clock would come back.
    nodeTime_->setVisible(countsDown);
    if (countsDown) {
        countdown_.start(raid().getEndTime(), [this](int left) { showTimeLeft(left); });
    } else {
        // Without a countdown the time is worked out once, which still gives the subclass its one
        // tick. An end already past is raised to zero: an end of 1000 at server time 1030 gives
        // -30, then 0.
        showTimeLeft(std::max<int64_t>(0, int64_t{raid().getEndTime()} - serverTime()));
    }
}

void RaidTeamChat::showLines() {
    const bool namesIslands = raidScreens(kind_).chatNamesIslands;
    const float width = chatContent_->getContentSize().width;
    list_.show(chatContent_, lines_, [namesIslands, width](const Vey_Carlos_Talk& line) -> Ref<Node> {
        Ref<RaidChatLine> cell;
        if (namesIslands) {
            cell = make<Vey_NodeDragonChat>();
        } else {
            cell = make<Vey_NodeKarosChat>();
        }
        // The width comes first, since setData lays the text out in the width that the cell has by
        // then.
        cell->fitWidth(width);
        cell->setData(line);
        return cell;
    });
    // Until someone speaks, the box says so rather than stand empty.
    emptyHint_->setVisible(lines_.empty());
    // Rows count from 0, so with 12 lines the list goes to row 11, the newest. An empty list has
    // no row to go to.
    if (!lines_.empty()) list_.scrollToRow(static_cast<int>(lines_.size()) - 1);
}

void RaidTeamChat::showTimeLeft(int left) {
    if (left < 1) {
        nodeTime_->setVisible(false);
        countdown_.stop();
    } else {
        time_->setText(clock(left));
    }
    // The tick is passed on at zero too, and after the clock is hidden, because the camp chats
    // read the clock's visibility to decide whether to show the end notice.
    onTimeTick(left);
}

void RaidTeamChat::stopCountdown() {
    countdown_.stop();
}

// A refused text stays in the box so that the player can change it. A sent one is not added to the
// list here: it shows up when the talk reply reaches the listener set in the constructor.
void RaidTeamChat::onCommitClicked() {
    const TalkText checked = checkTalkText(edit_->getText(), tooLong);
    if (!checked.refusal.empty()) return Zan_Message::showMessage(getText(checked.refusal));
    raid().talk(checked.text);
    edit_->setText("");
}

// This answers only while the send button is disabled, to tell the player why nothing can be sent.
void RaidTeamChat::onSendTouch() {
    if (!send_->isEnabled()) Zan_Message::showMessage(getText(warOver));
}

void RaidTeamChat::disableSending() {
    send_->setEnabled(false);
    edit_->setEnabled(false);
    edit_->setPlaceholder(getText(warOver));
}

// The boss raids

BossRaidChat::BossRaidChat(RaidKind kind) : RaidTeamChat(kind, raidScreens(kind).chatLayout) {
    // The layout is loaded here and not in the base constructor, where a virtual call such as bind
    // would not yet reach an override of a derived class.
    loadLayout(layout_);
}

// A lost war shows the time-out at once, a won one its rewards two seconds later. The delayed call
// holds the raid's kind by value and needs nothing else from the chat.
void BossRaidChat::onWarEnded(bool won) {
    stopCountdown();
    nodeTime_->setVisible(false);
    if (!won) return showRaidTimeOut();
    timers().once("rewards", rewardsDelay, [kind = kind()] { showRaidEndRewards(kind); });
}

Vey_LayerDragonChat::Vey_LayerDragonChat() : BossRaidChat(RaidKind::dragon) {
    finishBuilding(true);
    listen<CarlosRelicWarEnd>(
        [this](const CarlosRelicWarEnd& push) { onWarEnded(push.result == push.victory); });
}

void Vey_LayerDragonChat::onCloseClick() {
    later(*this, [] { showRaidMap(RaidKind::dragon); });
}

Vey_LayerTwinsChat::Vey_LayerTwinsChat() : BossRaidChat(RaidKind::twins) {
    finishBuilding(true);
    listen<TwinsWarEnd>([this](const TwinsWarEnd& push) { onWarEnded(push.result == push.victory); });
    // Closing this chat only asks for the war's data; the map opens here, once the reply has come.
    // The Dragon chat opens its map without asking.
    onArrival({twinsRaid.warBaseInfo.reply}, [] {
        Zan_Message::removeALLMessage();
        showRaidMap(RaidKind::twins);
    });
}

void Vey_LayerTwinsChat::onCloseClick() {
    later(*this, [this] { raid().requestWarBaseInfo(); });
}

// The camp raids

CampRaidChat::CampRaidChat(RaidKind kind, std::string_view layout, CampChatPage page)
    : RaidTeamChat(kind, layout), page_(page) {
    loadLayout(layout_);
}

void CampRaidChat::bind(LayoutBinder& layout) {
    RaidTeamChat::bind(layout);
    layout.member("m_pChatButton", chatTab_);
    layout.member("m_pReportButton", reportTab_);
    layout.member("m_pNodeReportContent", reportContent_);
    layout.member("m_pNodeReport", reportPage_);
    layout.member("m_pOurRes", ourRes_);
    layout.member("m_pOurResCount", ourResCount_);
    layout.member("m_pEnRes", enRes_);
    layout.member("m_pEnResCount", enResCount_);
    layout.member("m_pNodeOver", over_);
    layout.button("onChatClick", &CampRaidChat::onChatClick);
    layout.button("onReportClick", &CampRaidChat::onReportClick);
}

void CampRaidChat::finishCampBuilding() {
    chatTab_->setZoomsOnPress(false);
    reportTab_->setZoomsOnPress(false);
    const bool onChat = page_ == CampChatPage::chat;
    if (!onChat) disableSending();
    // A Karos chat opened on its report gets a single tick. A Galactica one keeps its countdown
    // running behind the hidden clock, so its gas figures go on being refreshed.
    finishBuilding(onChat || kind() == RaidKind::galactica);
    if (!onChat) nodeTime_->setVisible(false);
    // This comes after the last change to the clock's visibility, which decides whether the end
    // notice shows.
    showClockOrEnd();
    showReportPage();
}

/// Once the war's clock is gone, the place where it stood says that the war is over.
void CampRaidChat::showClockOrEnd() {
    over_->setVisible(!nodeTime_->isVisible());
}

void CampRaidChat::onEnter() {
    RaidTeamChat::onEnter();
    // While the group layer is up, the chat's first child, the root of its layout, stays hidden;
    // the groupClose notice brings it back. onExit ends the watch, so each onEnter starts just
    // one.
    if (Zan_RoleData::getInstance()->getIsGroupLayerCreate()) getChildren().front()->setVisible(false);
    engine::observe(this, "groupClose", [this] { getChildren().front()->setVisible(true); });
}

void CampRaidChat::onExit() {
    engine::stopObserving(this, "groupClose");
    RaidTeamChat::onExit();
}

// Switching pages only changes tabs and visibility. Both pages stay built, so going back and forth
// reloads nothing.
void CampRaidChat::onResetShow() {
    const bool onReport = page_ == CampChatPage::report;
    chatTab_->setSelected(!onReport);
    reportTab_->setSelected(onReport);
    chatPage_->setVisible(!onReport);
    reportPage_->setVisible(onReport);
}

void CampRaidChat::showReportPage() {
    reports_.show(reportContent_, reportCount(), [this](int index) { return reportRow(index); });
    onResetShow();
}

void CampRaidChat::onChatClick() {
    page_ = CampChatPage::chat;
    onResetShow();
}

void CampRaidChat::onReportClick() {
    if (page_ == CampChatPage::report) return;
    // While the war runs, the tab only asks for the ranks, and the page turns when the reply
    // arrives. After the war the rows from the end message are already there. The cast relies on
    // the raid's manager being a CampRaidManager.
    if (type_ != CampChatType::warOver) return static_cast<CampRaidManager&>(raid()).requestRanks();
    page_ = CampChatPage::report;
    onResetShow();
}

// The callers pass the final ranks to setReportArray right after this, and that call brings the
// report page up. From here on, closing the chat leads home and not to the map.
void CampRaidChat::showWarOver() {
    type_ = CampChatType::warOver;
    page_ = CampChatPage::report;
    disableSending();
    stopCountdown();
    nodeTime_->setVisible(false);
    showClockOrEnd();
}

void CampRaidChat::goHome() {
    setCommandBarVisible(true);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home);
}

// Karos

Vey_LayerKarosChat::Vey_LayerKarosChat(CampChatPage page)
    : CampRaidChat(RaidKind::karos, raidScreens(RaidKind::karos).chatLayout, page) {
    finishCampBuilding();
    listen<CarlosGetRankReply>([this](const CarlosGetRankReply& reply) {
        Zan_Message::removeALLMessage();
        // The page is set before the rows, because setReportArray ends in onResetShow, which shows
        // the page that page_ names.
        page_ = CampChatPage::report;
        setReportArray(reply.ranks);
    });
    listen(&Vey_LayerKarosChat::onWarEnd);
}

void Vey_LayerKarosChat::setReportArray(std::vector<Vey_Carlos_Rank_Dtl> rows) {
    sortKarosReport(rows);
    rows_ = std::move(rows);
    showReportPage();
}

Ref<Node> Vey_LayerKarosChat::reportRow(int index) const {
    // The index refers to the sorted rows. One outside them, a negative one included, makes at()
    // throw instead of reading past the end.
    return make<Vey_NodeKarosReport>(rows_.at(static_cast<size_t>(index)));
}

void Vey_LayerKarosChat::onWarEnd(const CarlosWarEnd& push) {
    showWarOver();
    setReportArray(push.ranks);
}

void Vey_LayerKarosChat::onTimeTick(int /*secondsLeft*/) {
    showClockOrEnd();
    showKarosScore(*ourRes_, *ourResCount_, *enRes_, *enResCount_);
}

void Vey_LayerKarosChat::onCloseClick() {
    if (type_ == CampChatType::warOver) return goHome();
    if (type_ == CampChatType::robWindow) {
        Vey_KarosManager& karos = *Vey_KarosManager::getInstance();
        const Vey_Carlos_Player& self = karos.getMyPlayer();
        const Vey_Carlos_Mine* mine = karos.getMineBy(self.targetID);
        // A rebornSec of 500 means destroyed at server time 480 and alive from 500 on. Negative
        // values are raised to 0 before the cast, which would otherwise turn them into a far
        // future time.
        const bool alive = static_cast<uint32_t>(std::max(0, self.rebornSec)) <= serverTime();
        // The rob window opens again only if the player is alive and still stands at the mine that
        // is the target. In all other cases the chat closes to the map.
        if (alive && mine && mine->pos == self.startPos) {
            // The mine's id is copied, since the work runs on the next frame and the pointer may
            // no longer hold by then.
            return later(*this, [id = mine->targID] { showKarosRob(id); });
        }
    }
    later(*this, [] { showRaidMap(RaidKind::karos); });
}

// Galactica

Vey_LayerGalaticaChat::Vey_LayerGalaticaChat(CampChatPage page)
    : CampRaidChat(RaidKind::galactica, raidScreens(RaidKind::galactica).chatLayout, page) {
    finishCampBuilding();
    listen<GalaticaGetRankReply>([this](const GalaticaGetRankReply& reply) {
        Zan_Message::removeALLMessage();
        page_ = CampChatPage::report;
        setReportArray(reply.ranks);
    });
    listen(&Vey_LayerGalaticaChat::onWarEnd);
    // New gas figures are drawn through the tick. Its argument is ignored there, so the 0 does not
    // end the clock.
    onArrival({GalaticaGas::id}, [this] { onTimeTick(0); });
    onArrival({galacticaRaid.warBaseInfo.reply}, [] {
        if (!Vey_GalacticaManager::getInstance()->getIsInWar()) return;
        Zan_Message::removeALLMessage();
        showRaidMap(RaidKind::galactica);
    });
}

void Vey_LayerGalaticaChat::setReportArray(std::vector<Vey_Galactica_Rank_Dtl> rows) {
    sortGalacticaReport(rows);
    rows_ = std::move(rows);
    showReportPage();
}

Ref<Node> Vey_LayerGalaticaChat::reportRow(int index) const {
    return make<Vey_NodeKarosReport>(rows_.at(static_cast<size_t>(index)));
}

void Vey_LayerGalaticaChat::onWarEnd(const GalaticaWarEnd& push) {
    // A request for the ranks may still be waiting when the war ends, so its wait box is closed
    // here.
    Zan_Message::removeALLMessage();
    showWarOver();
    setReportArray(push.ranks);
}

void Vey_LayerGalaticaChat::onTimeTick(int /*secondsLeft*/) {
    showClockOrEnd();
    Vey_GalacticaManager& galactica = *Vey_GalacticaManager::getInstance();
    const Vey_Galactica_Player* self = galactica.getSelfPlayer();
    // Without a record of the player's own, the player counts as a defender. With 300 gas for the
    // attackers and 200 for the defenders, a defender sees 200 as ours and 300 as theirs, each
    // against the amount needed to win.
    const bool attacker = self && self->type == RaidCamp::attackers;
    const int win = galactica.getWinGas();
    const int ours = attacker ? galactica.getAttackerGas() : galactica.getDefinederGas();
    const int theirs = attacker ? galactica.getDefinederGas() : galactica.getAttackerGas();
    ourResCount_->setText(shown::countOf(ours, win));
    enResCount_->setText(shown::countOf(theirs, win));
}

void Vey_LayerGalaticaChat::onCloseClick() {
    if (type_ == CampChatType::warOver) return goHome();
    // The timers are cancelled before later() sets its own on this same node; the other way round,
    // the closing itself would be cancelled.
    timers().cancelAll();
    stopAllActions();
    later(*this, [] {
        if (!Vey_GalacticaManager::getInstance()->getIsInWar()) return;
        // The wait box covers the time until the reply, whose handler in the constructor removes
        // it and opens the map.
        Zan_Message::showWait(galacticaWait);
        Vey_GalacticaManager::getInstance()->requestWarBaseInfo();
    });
}
