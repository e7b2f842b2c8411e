/*
 * Draws the finals bracket with its clock and buttons, and leads on to the group, live, record and
 * guess windows. A redraw checks the entrance once in onResetWnd, and the update methods it calls
 * then use it unchecked. The button handlers and replies check for themselves, since the entrance
 * may have gone by then. Race information that is back at the sign-up step opens the sign-up
 * window in place of this one.
 */
#include "Game/pvp/race/view/Vey_LayerPerfectRaceMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/pvp/race/view/Vey_LayerRaceGuess.h"
#include "Game/pvp/tournament/Vey_NodePerfectRacePlayerHead.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/nodes/Label.h"

Vey_LayerPerfectRaceMain::Vey_LayerPerfectRaceMain()
    : RaceFrontWindow({"onRuleClicked", "onPreRecordClicked"}) {
    // The command bar stays hidden for the window's whole life; the destructor brings it back.
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_main_kingrace.ccbi");
    kingName_->setVisible(false);
    listen(&Vey_LayerPerfectRaceMain::sc_race_info);
    redrawOn({RaceNewPos::id, RaceNewStatus::id});
    listen(&Vey_LayerPerfectRaceMain::sc_race_guess_info);
}

Vey_LayerPerfectRaceMain::~Vey_LayerPerfectRaceMain() {
    setCommandBarVisible(true);
}

void Vey_LayerPerfectRaceMain::bind(LayoutBinder& layout) {
    bracket_.bind(layout);
    layout.member("ttf_timeTitle", timeTitle_);
    layout.member("ttf_time", time_);
    layout.member("node_directview", directView_);
    layout.member("ttf_owen_group", ownGroup_);
    layout.member("btn_live", live_);
    layout.member("ttf_kingname", kingName_);
    layout.member("sp_namebg", nameBackground_);
    layout.member("m_pBtnViewSelfRecord", viewSelfRecord_);
    layout.member("btn_guess", guess_);
    layout.member("m_pNodeSelfInfo", selfInfo_);
    layout.members("btn{}", recordButtons_);
    bindShared(layout);
    layout.button("onGroupRecordClicked", [this] {
        if (Vey_PerfectRaceInterface* entrance = race()) entrance->onGroupRecordClicked();
    });
    layout.button("onLiveClicked", [this] {
        if (Vey_PerfectRaceInterface* entrance = race()) entrance->goLiving();
    });
    layout.button("onRecordClicked", [this](Node* sender) {
        // Shifts the button's tag to a place in the finals, so tag 1 asks for place 9.
        // updaetRecordButton uses the same shift to decide which buttons show, and the two must
        // agree.
        if (Vey_PerfectRaceInterface* entrance = race()) entrance->onFinalRecordClicked(sender->getTag() + 8);
    });
    layout.button("onViewSelfRecordClicked", [this] {
        if (Vey_PerfectRaceInterface* entrance = race())
            pushLayer(entrance->createSelfRaceRecordDialog(), Push::onTop);
    });
    layout.button("onGuessClicked", &Vey_LayerPerfectRaceMain::onGuessClicked);
    layout.button("onGroupClicked", [this](Node* sender) { onGroupClicked(sender->getTag()); });
}

void Vey_LayerPerfectRaceMain::onResetWnd() {
    if (!race()) return;
    updateTime();
    updateSelfDetail();
    updateAllPlayer();
    updaetRecordButton();
    updateLine();
}

// A time stamp of 0 means that there is no end to count down to: the countdown stops and both
// labels keep their last text.
void Vey_LayerPerfectRaceMain::updateTime() {
    const Vey_PerfectRaceInterface& entrance = *race();
    if (entrance.getTimeStap() == 0) return stopTimeLeft();
    timeTitle_->setText(std::string(race::getStatusString(entrance.getStep())));
    showTimeLeft(*time_, race::stepTimeLeft);
}

void Vey_LayerPerfectRaceMain::updateSelfDetail() {
    // Group 0 stands for a player without a group. The text is set all the same, but the label,
    // the own-record button and the player's details are hidden.
    const uint8_t group = race()->getGroupId();
    ownGroup_->setText(std::string("您被分到第") + shown::count(group) + "组");
    for (Node* node : std::initializer_list<Node*>{ownGroup_, viewSelfRecord_, selfInfo_})
        node->setVisible(group != 0);
}

// Goes through the eight starting places and then the champion's. The first starting place without
// a player ends the update, and the champion is then not looked up either.
void Vey_LayerPerfectRaceMain::updateAllPlayer() {
    const Vey_PerfectRaceInterface& entrance = *race();
    for (int pos = 1; pos <= 8; ++pos) {
        const Vey_RacePos* place = entrance.queryFinalPlayerByPos(pos);
        if (!place) return;
        updatePlayer(*place);
    }
    if (const Vey_RacePos* champion = entrance.queryFinalPlayerByPos(race::championPos))
        updatePlayer(*champion);
}

void Vey_LayerPerfectRaceMain::updatePlayer(const Vey_RacePos& place) {
    auto head = make<Vey_NodePerfectRacePlayerHead>(place);
    // Each place hides the champion's name and its background, and only the champion's own place
    // shows them again. That is why updateAllPlayer must update the champion last: any other place
    // after it would hide the name.
    kingName_->setVisible(false);
    nameBackground_->setVisible(false);
    if (place.pos != race::championPos) {
        head->setMenuVisible(false);
        return bracket_.setHead(place.pos, head);
    }
    kingName_->setText(place.roleName);
    kingName_->setVisible(true);
    nameBackground_->setVisible(true);
    // The name stands in the window's own label, so the one on the head is hidden to avoid showing
    // it twice.
    head->getRoleName()->setVisible(false);
    bracket_.setHead(TournamentBracket::championHolder, head);
}

void Vey_LayerPerfectRaceMain::updaetRecordButton() {
    const Vey_PerfectRaceInterface& entrance = *race();
    // A record button shows once its match has a winner: button 1 appears when place 9 is held,
    // button 2 when place 10 is.
    for (int button = 1; button <= recordButtons; ++button)
        recordButtons_[static_cast<size_t>(button - 1)]->setVisible(
            entrance.queryFinalPlayerByPos(button + 8) != nullptr);
    const bool living = entrance.getIsLiving();
    live_->setVisible(living);
    // From the finals step on the live button is hidden even during a live fight, which overrides
    // the line before. Guessing is offered only from that step and only between live fights: a
    // finals fight in progress hides both buttons.
    if (entrance.getStep() >= race::finalsStep) {
        guess_->setVisible(!living);
        live_->setVisible(false);
    } else {
        guess_->setVisible(false);
    }
    // The clock gives way during a live fight; updateTime sets its text but leaves its visibility
    // to this line.
    time_->setVisible(!living);
}

void Vey_LayerPerfectRaceMain::updateLine() {
    const Vey_PerfectRaceInterface& entrance = *race();
    bracket_.showLines(tournament::raceMatches, [&](int pos) {
        // Seats are filled by role ID, so the lines depend on who holds a place and not on the
        // name shown there.
        const Vey_RacePos* place = entrance.queryFinalPlayerByPos(pos);
        // A place nobody holds yet: its match is still to come, and its winner's seat is empty.
        if (!place) return pos >= race::firstDecidedPos ? tournament::Seat::emptySeat() : tournament::Seat{};
        return tournament::Seat::filledBy(place->roleId);
    });
}

void Vey_LayerPerfectRaceMain::onGroupClicked(int group) {
    Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    // The step decides what a press on a group opens: a group still waiting, the live one, or, in
    // every other case, the group's record.
    switch (race::getGroupRaceStatus(entrance->getStep(), group)) {
        case race::GroupStatus::waiting: return entrance->onOpenGroup(group);
        case race::GroupStatus::live: return entrance->onLiveingClicked();
        default: return entrance->goGroupRecordLayer(group);
    }
}

void Vey_LayerPerfectRaceMain::onGuessClicked() {
    Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    const auto& places = entrance->getRaceList();
    // Also true for an empty list, so without a single named player the guess request is not sent
    // and the player gets a message instead.
    if (std::ranges::none_of(places, [](const Vey_RacePos& place) { return !place.roleName.empty(); }))
        return Zan_Message::showMessage(getText("20000226"));
    Zan_Message::showWait();
    entrance->cs_race_guess_info();
}

void Vey_LayerPerfectRaceMain::sc_race_guess_info(const RaceGuessInfoReply& reply) {
    // Comes before the checks, so that none of the early returns leaves the wait message on the
    // screen.
    Zan_Message::removeALLMessage();
    Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    Ref<Zan_LayerWindow> window = entrance->createGuessDialog();
    auto* guess = dynamic_cast<Vey_LayerRaceGuess*>(window.get());
    // Covers both a dialog that was not created and one of another type, as the cast gives null
    // for each.
    if (!guess) return;
    // The dialog gets its coin choices and the player's present guess before it is pushed, so it
    // is already filled when it appears.
    guess->setCoinList(reply.coinChoices);
    guess->setGuessInfo(reply.guessRoleID, reply.guessCoin);
    pushLayer(window, Push::onTop);
}

void Vey_LayerPerfectRaceMain::sc_race_info(const RaceInfoReply& reply) {
    Vey_PerfectRaceInterface* entrance = race();
    // Every other step only redraws, as this window serves all the steps after the sign-up.
    if (reply.step != race::signUpStep || !entrance) return dirty();
    open(entrance->createApplyDialog(), "enter apply window error");
}
