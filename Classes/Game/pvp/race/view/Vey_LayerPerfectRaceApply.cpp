/*
 * Lets the player sign up for this race or switch the automatic sign-up, and shows how long the
 * sign-up lasts. Presses send requests through the entrance, and the redraw reads the state kept
 * there, not a copy of its own. Race information with any other step than the sign-up makes this
 * window open the main window in its place.
 */
#include "Game/pvp/race/view/Vey_LayerPerfectRaceApply.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Vey_LayerPerfectRaceApply::Vey_LayerPerfectRaceApply()
    : RaceFrontWindow({"onRaceRuleClicked", "onPreRaceRecordClicked"}) {
    loadLayout("ccbfiles/gui_kingrace_apply.ccbi");
    auto_->setZoomsOnPress(false);
    // After the entrance, which has stored the state by then.
    listen(&Vey_LayerPerfectRaceApply::sc_race_info);
    listen<RaceAutoUnsignReply>([this](const RaceAutoUnsignReply& reply) { onAutoSignReply(reply.result); });
    listen<RaceAutoSignReply>([this](const RaceAutoSignReply& reply) { onAutoSignReply(reply.result); });
    listen(&Vey_LayerPerfectRaceApply::sc_race_sign);
    redrawOn({RaceNewStatus::id});
}

void Vey_LayerPerfectRaceApply::bind(LayoutBinder& layout) {
    layout.member("m_pMenuAuto", auto_);
    layout.member("ttf_timetitle", timeTitle_);
    layout.member("ttf_time", time_);
    layout.member("ttf_signed", signed_);
    layout.member("btn_sign", sign_);
    layout.member("node_lastking", lastKing_);
    layout.member("ttf_lastkingname", lastKingName_);
    bindShared(layout);
    layout.button("onGroupRecordClicked", [] {});
    layout.button("onSignClicked", &Vey_LayerPerfectRaceApply::onSignClicked);
    layout.button("onAutoSignClicked", &Vey_LayerPerfectRaceApply::onAutoSignClicked);
}

void Vey_LayerPerfectRaceApply::onResetWnd() {
    const Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    // The last champion is shown only with both a name and an ID; either one missing hides the
    // node.
    lastKing_->setVisible(!entrance->getKingName().empty() && entrance->getKingID() != 0);
    lastKingName_->setText(entrance->getKingName());
    signed_->setVisible(entrance->getIsSign());
    sign_->setVisible(!entrance->getIsSign());
    auto_->setSelected(entrance->getAutoSign());
    updateTime();
}

// Relies on onResetWnd, its caller, having checked the entrance. Outside the sign-up step both
// labels are hidden and the countdown is stopped, so nothing goes on writing to them.
void Vey_LayerPerfectRaceApply::updateTime() {
    const bool signUp = race()->getStep() == race::signUpStep;
    timeTitle_->setVisible(signUp);
    time_->setVisible(signUp);
    if (signUp)
        showTimeLeft(*time_, race::signUpTimeLeft);
    else
        stopTimeLeft();
}

void Vey_LayerPerfectRaceApply::onSignClicked() {
    Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    // Marks that the player is waiting; sc_race_sign ends this wait and stays silent when there
    // was none.
    signing_.await(Zan_Message::usualWaitSeconds);
    entrance->cs_race_sign();
    // After the entrance, which stores the sign-up by then.
    stopListening(RaceSignReply::id);
    listen(&Vey_LayerPerfectRaceApply::sc_race_sign);
}

void Vey_LayerPerfectRaceApply::onAutoSignClicked() {
    Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    Zan_Message::showWait();
    // The stored state picks the request: a player with the automatic sign-up on is taken off it,
    // and one without is put on.
    if (entrance->getAutoSign())
        entrance->cs_race_auto_unsign();
    else
        entrance->cs_race_auto_sign();
}

// What the reply says is told only while the player waits for it.
void Vey_LayerPerfectRaceApply::sc_race_sign(const RaceSignReply& reply) {
    // Comes before the early return, so that a reply nobody waited for still switches between the
    // button and the signed-up text.
    dirty();
    if (!signing_.end()) return;
    Zan_Message::removeALLMessage();
    if (reply.result == 0) return Zan_Message::showMessage(getText("10000112"));
    Zan_Message::showResult(raceSignFailures, reply.result);
}

// Serves both the sign-on and the sign-off reply. The box is set from the entrance whatever the
// result, so after a refusal it shows the state that really holds.
void Vey_LayerPerfectRaceApply::onAutoSignReply(uint8_t result) {
    Zan_Message::removeALLMessage();
    if (const Vey_PerfectRaceInterface* entrance = race()) auto_->setSelected(entrance->getAutoSign());
    if (result != 0) Zan_Message::showResult(raceSignFailures, result);
}

void Vey_LayerPerfectRaceApply::sc_race_info(const RaceInfoReply& reply) {
    Vey_PerfectRaceInterface* entrance = race();
    // The main window makes the opposite test, so for a given step only one of the two windows
    // gives way to the other.
    if (reply.step == race::signUpStep || !entrance) return dirty();
    open(entrance->createFunctionDialog(), "enter main window error");
}
