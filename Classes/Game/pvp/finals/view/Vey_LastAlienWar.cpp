/*
 * Draws the finals bracket from the manager's data and opens the pop-ups for group players,
 * fights, replays and the guess. A click notes which list was asked for, then either opens the
 * cached list or sends a request, whose reply opens it if type and group still match. Both paths
 * first fill rows_ through a set...DataSource method and open a window just when that answers
 * true. A one-second timer drives the countdown until it has run out.
 */
#include "Game/pvp/finals/view/Vey_LastAlienWar.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/finals/data/FinalsRules.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/finals/view/FinalsLists.h"
#include "Game/pvp/finals/view/Vey_LayerLastAlienGuess.h"
#include "Game/pvp/tournament/ServerNumber.h"
#include "Game/pvp/tournament/Vey_NodePerfectRacePlayerHead.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/PopUpHost.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int ruleType = 702;
constexpr auto countdownTimer = "Vey_LastAlienWar::timeTick";

Vey_LastAlienWarDataManager& finalsData() {
    return *Vey_LastAlienWarDataManager::getInstance();
}

const tournament::ReplayDescription finalsReplay{
    .functionType = FunctionType::worldKing,
    .request = [](uint64_t replayID) { finalsData().cs_alien_finals_fight_replay(replayID); },
    .kind = FightKind::replay,
};

}  // namespace

Vey_LastAlienWar::Vey_LastAlienWar() : TournamentReplayDelegate(*this, finalsReplay) {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    loadLayout("ccbfiles/gui_main_playoff.ccbi");
    listen(&Vey_LastAlienWar::sc_alien_finals_records);
    listen(&Vey_LastAlienWar::sc_alien_finals_list);
    listen<AlienFinalsFightReplayReply>(
        [this](const AlienFinalsFightReplayReply& reply) { playReplay(reply.fight); });
    redrawOn({AlienFinalsInfoReply::id});
    // The result is dropped here, so a reply that still allows no guess does not lead to another
    // request; the click handler is what asks.
    listen<AlienFinalsStakeListReply>([this](const AlienFinalsStakeListReply&) { showGuessWnd(); });
    timers().every(countdownTimer, 1.0F, [this](float) { timeTick(); });
    // Shows the time at once instead of after the first second. It comes after the timer is
    // registered because a countdown that is already over cancels that timer here.
    timeTick();
}

void Vey_LastAlienWar::bind(LayoutBinder& layout) {
    bracket_.bind(layout);
    layout.members("ReplayBtn{}", replays_);
    layout.members("ServerID{}", servers_);
    layout.member("ttf_owen_group", ownGroup_);
    layout.member("ttf_time", time_);
    layout.member("ttf_timeTitle", timeTitle_);
    layout.member("m_pCurrentTitle", currentTitle_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onGroupClicked", &Vey_LastAlienWar::onGroupClicked);
    layout.button("onRuleClicked", &Vey_LastAlienWar::onRuleClicked);
    layout.button("onGuessClicked", &Vey_LastAlienWar::onGuessClicked);
    layout.button("onRecordClicked", &Vey_LastAlienWar::onRecordClicked);
}

// It covers the whole screen, so the command bar hides while it is shown.
void Vey_LastAlienWar::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    setCommandBarVisible(false);
}

void Vey_LastAlienWar::onExit() {
    setCommandBarVisible(true);
    Zan_LayerWindow::onExit();
}

// Drawing

void Vey_LastAlienWar::onResetWnd() {
    // Before the finals there is nothing to show. This runs on a tick, with the window in its place.
    if (finalsData().getCurrentStatus() == FinalsStatus::notStarted) return popLayer(Reset::no);
    showOwnGroup();
    addEightPlayer();
    addWinner();
    addTitle();
    setReplayBtn();
    showLines();
    // A new phase brings its end time at once.
    if (counting_) timeTick();
}

void Vey_LastAlienWar::showOwnGroup() {
    const int group = finalsData().getSelfGroupID();
    // Groups 1 to 8 are named in the text and 0 has a text of its own; any other number falls
    // through to the last text and is logged.
    if (group >= 1 && group <= 8) return ownGroup_->setText(format(getText("40000058"), group));
    if (group == 0) return ownGroup_->setText(getText("40000059"));
    ownGroup_->setText(getText("40000071"));
    logInfo("error");
}

// Holders count from 1 and servers_ from 0: the eight players are holders 1 to 8, and the winner
// is holder 9 with label 8.
void Vey_LastAlienWar::showHead(int holder, const Vey_RaceFighter& fighter) {
    Label& server = *servers_[static_cast<size_t>(holder - 1)];
    server.setVisible(true);
    auto* shown = dynamic_cast<Vey_NodePerfectRacePlayerHead*>(bracket_.head(holder));
    // The same fighter keeps his head and server text, so a redraw does not rebuild them. The
    // label must be made visible before this return, because both callers hide it first.
    if (shown && shown->getPlayer().roleId == fighter.roleId) return;
    bracket_.setHead(holder, make<Vey_NodePerfectRacePlayerHead>(fighter));
    server.setText(serverTextOf(fighter.roleId));
}

void Vey_LastAlienWar::addEightPlayer() {
    // Hidden first so that a place without a player shows no server: with 5 players, labels 0 to 4
    // come back and 5 to 7 stay hidden.
    for (size_t index = 0; index < 8; ++index) servers_[index]->setVisible(false);
    const FinalsPlayers players = finalsData().playerList(2);
    if (!players) return logInfo("GroupWinner has not generate");
    // The cap of 8 keeps a longer list from running into the winner's label and past the end of
    // servers_.
    for (size_t index = 0; index < std::min<size_t>(players->size(), 8); ++index)
        showHead(static_cast<int>(index) + 1, (*players)[index]);
}

void Vey_LastAlienWar::addWinner() {
    servers_[8]->setVisible(false);
    const FinalsPlayers winner = finalsData().playerList(5);
    if (!winner) return logInfo("FinalWinner has not generate");
    showHead(9, winner->front());
}

void Vey_LastAlienWar::addTitle() {
    if (!timeTitle_) return;
    const FinalsStatus status = finalsData().getCurrentStatus();
    const uint8_t round = finalsData().getCurrentRound();
    // The countdown pair is the default state, restored on each redraw because an earlier phase
    // may have swapped it for the current title.
    currentTitle_->setVisible(false);
    time_->setVisible(true);
    timeTitle_->setVisible(true);
    const std::optional<finals::Title> title = finals::titleOf(status, round);
    if (!title || status == FinalsStatus::notStarted)
        logInfo("current status is {} round is {}", static_cast<int>(status), round);
    if (!title) return;
    // An empty current title marks a phase that counts down to something, so the countdown's
    // caption is set. Otherwise the phase is under way, and its title replaces both caption and
    // time.
    if (title->current.empty()) return timeTitle_->setText(title->countdown);
    currentTitle_->setText(title->current);
    currentTitle_->setVisible(true);
    time_->setVisible(false);
    timeTitle_->setVisible(false);
}

void Vey_LastAlienWar::setReplayBtn() {
    const auto shown = finals::replayButtons(finalsData().getCurrentStatus(), finalsData().getCurrentRound());
    // The flags are matched to the buttons by index, so the rules must give at least as many flags
    // as replays_ has entries.
    for (size_t index = 0; index < replays_.size(); ++index) replays_[index]->setVisible(shown[index]);
}

void Vey_LastAlienWar::showLines() {
    bracket_.showLines(finals::matches, [](int seat) { return finals::seatOf(finalsData(), seat); });
}

void Vey_LastAlienWar::timeTick() {
    const Vey_LastAlienWarDataManager& data = finalsData();
    const std::optional<std::string> left = finals::countdownText(
        data.getCurrentRoundEndTime(), serverTime(), data.getCurrentStatus(), data.getCurrentRound());
    // While there is text left, the label is updated and the timer goes on. Without it the fixed
    // end text is set, the timer is cancelled by the name it was started with, and counting_ keeps
    // redraws from calling here again.
    if (left) return time_->setText(*left);
    time_->setText(getText("40000033"));
    timers().cancel(countdownTimer);
    counting_ = false;
}

// Buttons

void Vey_LastAlienWar::onGroupClicked(Node* sender) {
    const int group = sender->getTag();
    const Vey_LastAlienWarDataManager& data = finalsData();
    // After this phase the button lists the group's fights; until then it lists the group's
    // players.
    if (finals::phaseIsOver(data.getCurrentStatus(), data.getCurrentRound(), 2)) {
        // Noted even when the list is cached, since createRecordLayer takes the group number in
        // its title from here.
        recordRequest_ = {1, group};
        if (!data.recordList(recordListKey(1, group))) return finalsData().cs_alien_finals_records(1, group);
        if (setRecordDataSource(recordListKey(1, group))) createRecordLayer();
        return;
    }
    // Set before the request goes out, so that the reply can be matched to it; the window's title
    // reads the group from it too.
    playerRequest_ = {1, group};
    if (data.getCurrentStatus() == FinalsStatus::notStarted) return;
    if (!data.playerList(playerListKey(1, group))) return finalsData().cs_alien_finals_list(1, group);
    if (setPlayerDataSource(playerListKey(1, group))) createPlayerLayer();
}

void Vey_LastAlienWar::onRecordClicked(Node* sender) {
    const int key = sender->getTag();
    // The button's tag packs type and group as decimal digits, so 31 means type 3, group 1. The
    // whole tag also serves as the key of the cached list.
    recordRequest_ = {key / 10, key % 10};
    const int status = static_cast<int>(finalsData().getCurrentStatus());
    // A type above the current status has not been reached, and one equal to it passes just in
    // round 0. With status 3 and round 1, type 3 is refused and type 2 goes on.
    if (recordRequest_.type > status ||
        (recordRequest_.type == status && finalsData().getCurrentRound() != 0))
        return;
    // One key is requested on each click even when its list is cached; its pop-up or replay then
    // comes with the reply.
    if (!finalsData().recordList(key) || key == finals::alwaysAskedAgain)
        return finalsData().cs_alien_finals_records(recordRequest_.type, recordRequest_.group);
    if (setRecordDataSource(key)) createRecordLayer();
}

void Vey_LastAlienWar::onGuessClicked() {
    logInfo("onGuessClicked");
    // Whatever kept the window closed, the stakes are requested, and the listener on their reply
    // tries the window again.
    if (!showGuessWnd()) finalsData().cs_alien_finals_stake_list();
}

void Vey_LastAlienWar::onRuleClicked() {
    pushLayer(make<Vey_LayerFunctionRule>(ruleType), Push::onTop);
}

bool Vey_LastAlienWar::showGuessWnd() {
    const Vey_LastAlienWarDataManager& data = finalsData();
    const FinalsPlayers players = data.playerList(2);
    if (!players) {
        Zan_Message::showMessage(getText("40000061"));
        return false;
    }
    const std::array<uint32_t, 3>& stakes = data.getStakes();
    const int rank = data.getSelfGuessRank();
    // The signed cast makes stakes above 2147483647 count as missing too: 4294967295 becomes -1. A
    // first stake of 0 also means there is nothing to bet yet.
    if (rank == Vey_LastAlienWarDataManager::noGuess || static_cast<int32_t>(stakes[0]) < 1) return false;
    auto guess = make<Vey_LayerLastAlienGuess>(players);
    guess->setCoinList(stakes);
    // Ranks count from 1, so rank 2 reads stakes[1]. Any other rank gives an amount of 0.
    const uint32_t amount = rank >= 1 && rank <= 3 ? stakes[static_cast<size_t>(rank - 1)] : 0;
    // A negative role id is raised to 0 before the cast; -1 would otherwise turn into 4294967295.
    guess->setGuessInfo(static_cast<uint32_t>(std::max(data.getSelfGuessRoleID(), 0)), amount);
    pushLayer(guess, Push::onTop);
    return true;
}

// The pop-ups

bool Vey_LastAlienWar::setPlayerDataSource(int key) {
    // On a missing or empty list rows_ keeps its former content, so callers must not open a window
    // after a false.
    const FinalsPlayers players = finalsData().playerList(key);
    if (!players) {
        logInfo("no finals player list {}", key);
        return false;
    }
    if (players->empty()) {
        logInfo("Vey_LastAlienWar::setPlayerDataSource failed");
        return false;
    }
    rows_ = finalsPlayerRows(players);
    return true;
}

bool Vey_LastAlienWar::setRecordDataSource(int key) {
    const FinalsRecords records = finalsData().recordList(key);
    if (!records) {
        logInfo("no finals record list {}", key);
        return false;
    }
    // True means that rows_ is ready for a list window. A single fight goes straight to its replay
    // and answers false, because no list is to be opened.
    switch (finals::recordOpening(key, *records)) {
        case finals::RecordOpening::list: rows_ = finalsRecordRows(*records); return true;
        case finals::RecordOpening::replay: {
            // Relies on recordOpening choosing the replay just when the first round has a fight,
            // as nothing is checked again here.
            const p_alien_finals_record fight = records->front().fights.front();
            logInfo("获取到四强赛或者半决赛数据 录像UID：{}", fight.replayUID);
            if (TournamentReplayDelegate* delegate = TournamentReplayDelegate::above(this))
                delegate->onRecrodRequest(fight.replayUID, fight.atkName, fight.defName);
            return false;
        }
        case finals::RecordOpening::nothing:
            logInfo("获取到四强赛或者半决赛数据失败 record length: {}", records->front().lines().size());
            return false;
    }
    return false;
}

void Vey_LastAlienWar::createPlayerLayer() {
    const auto group = make<Vey_LayerGroupInfo>(1, format(getText("40000060"), playerRequest_.group),
                                                "ccbfiles/gui_playoff_rp_0.ccbi", rows_);
    pushLayer(group, Push::inPlace);
    // A pop-up with its own shade, over the finals that it takes the place of: the bars go under it.
    if (group->getParent()) tellHostOfPopUp(*group);
}

void Vey_LastAlienWar::createRecordLayer() {
    pushLayer(make<Vey_LayerGroupInfo>(1, format(getText("40000060"), recordRequest_.group),
                                       "ccbfiles/gui_playoff_rp_0.ccbi", rows_),
              Push::onTop);
}

// Replies, which the manager has taken before

void Vey_LastAlienWar::sc_alien_finals_list(const AlienFinalsListReply& reply) {
    // After quick clicks on groups 3 and 5, the reply for 3 opens nothing and the one for 5 opens
    // its window.
    if (playerRequest_.is(reply.type, reply.group) &&
        setPlayerDataSource(playerListKey(reply.type, reply.group))) {
        // Opened before the request is cleared, as the title still reads the group from it.
        // Clearing it keeps a repeated reply from opening a second window.
        createPlayerLayer();
        playerRequest_ = {};
    }
    // Runs for unmatched replies too, since the bracket itself is drawn from the manager's player
    // lists.
    dirty();
}

void Vey_LastAlienWar::sc_alien_finals_records(const AlienFinalsRecordsReply& reply) {
    if (recordRequest_.is(reply.type, reply.group) &&
        setRecordDataSource(recordListKey(reply.type, reply.group))) {
        createRecordLayer();
        recordRequest_ = {};
    }
}
