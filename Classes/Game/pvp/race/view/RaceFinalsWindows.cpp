/*
 * Fills three record windows, each by collecting rows in items_. The finished fight builds all its
 * rows in the constructor, last round first. The live finals append rows as fights are pushed, and
 * a timer then raises refreshCount_ one step at a time until it reaches the number of rows. The
 * player's own fights are requested once the window has its entrance and are laid out when the
 * reply arrives.
 */
#include "Game/pvp/race/view/RaceFinalsWindows.h"

#include "Common/text/Format.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

// Starting and cancelling must use the same name, or the timer would go on running.
constexpr std::string_view refreshTimer = "tickRuningSchedule";

}  // namespace

// A finals fight

Vey_LayerFinalHistoryRecord::Vey_LayerFinalHistoryRecord(const Vey_RaceRecord& fight) : fight_(fight) {
    loadLayout("ccbfiles/gui_kingrace_rp_1.ccbi");
    std::vector<Vey_RaceRoundRecord> rounds;
    // The answer can be ignored: a fight without rounds simply leaves the list empty.
    resolvRaceRecord(fight_, rounds);
    // The rows read downwards, and the first round is at the bottom.
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) items_.emplace_back(*round);
}

void Vey_LayerFinalHistoryRecord::bind(LayoutBinder& layout) {
    layout.member("ttf_role_atk", atkName_);
    layout.member("ttf_role_def", defName_);
    layout.member("ttf_atk_score", atkScore_);
    layout.member("ttf_def_score", defScore_);
    layout.member("node_container", container_);
    bindHistoryButtons(layout);
}

void Vey_LayerFinalHistoryRecord::onResetWnd() {
    // The attacker's labels show the winner, whichever side he fought on: a fight the defender won
    // 2:1 puts his name and the 2 there.
    const RaceResult result = getResult(fight_);
    atkScore_->setText(shown::count(result.winnerWins));
    defScore_->setText(shown::count(result.loserWins));
    atkName_->setText(result.winnerName);
    defName_->setText(result.loserName);
    showItems(*container_);
}

// The finals live

void Vey_LayerFinalRecordLive::onFightPushed(const Vey_RaceRecord& fight) {
    std::vector<Vey_RaceRoundRecord> rounds;
    // The list is new, so false means a fight without rounds, and rounds.back() below needs at
    // least one.
    if (!resolvRaceRecord(fight, rounds)) return;
    for (const Vey_RaceRoundRecord& round : rounds) items_.emplace_back(round);
    const Vey_RaceRoundRecord& last = rounds.back();
    // A tie takes an even number of rounds, so the last one is attacked by the record's defender,
    // and defName is then the record's attacker. That agrees with getResult, which gives him the
    // tie.
    const std::string& winner = last.atkScore > last.defScore ? last.atkName : last.defName;
    const Vey_PerfectRaceInterface* entrance = race();
    // The round has a name only at the live steps 19, 21 and 23; at other steps, or without an
    // entrance, the sentence has a gap there.
    const std::string_view round = entrance ? race::getMatchRound(entrance->getStep()) : "";
    items_.emplace_back(format("恭喜%s在%s中胜出", winner, round));
    star();
}

void Vey_LayerFinalRecordLive::star() {
    timers().every(refreshTimer, refreshSeconds, [this] { tickRuningSchedule(); });
}

void Vey_LayerFinalRecordLive::tickRuningSchedule() {
    // With refreshCount_ four rows behind, four ticks raise it and the fifth cancels the timer.
    // Each pushed fight calls star again for that reason.
    if (refreshCount_ >= static_cast<int>(items_.size())) return timers().cancel(refreshTimer);
    ++refreshCount_;
    dirty();
}

// The player's own fights

Vey_LayerSelfRaceRecord::Vey_LayerSelfRaceRecord() {
    rowWidth_ = RaceRowWidth::dialog;
    loadLayout("ccbfiles/gui_kingrace_myself.ccbi");
    // Listening starts in the constructor, before setDataSource sends the request. The reply only
    // serves as a signal, as the fights are read from the entrance, which has to have stored them
    // by then.
    listen<RaceSelfRecordReply>([this](const RaceSelfRecordReply&) {
        Zan_Message::removeALLMessage();
        if (const Vey_PerfectRaceInterface* entrance = race()) setData(entrance->getSelfRecords());
    });
}

bool Vey_LayerSelfRaceRecord::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // The base has to accept the source first, because race() is used below without a null test.
    // The wait message stays until the reply's listener removes it.
    if (!RaceRecordWindow::setDataSource(source)) return false;
    Zan_Message::showWait();
    race()->cs_race_self_record();
    return true;
}

void Vey_LayerSelfRaceRecord::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContainer", container_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerSelfRaceRecord::setData(const std::vector<Vey_RaceRecord>& fights) {
    // Without fights, the rows already there are kept and no redraw is asked for.
    if (fights.empty()) return;
    items_.clear();
    for (const Vey_RaceRecord& fight : fights) {
        // Step 0 puts a blank title above the fight and steps 1 to 9 put the round's name; a step
        // past 9 adds the fight with no title row.
        if (fight.step == 0)
            items_.emplace_back(std::string{});
        else if (const std::string_view title = race::groupRoundTitle(fight.step); !title.empty())
            items_.emplace_back(std::string(title));
        items_.emplace_back(fight);
    }
    dirty();
}

void Vey_LayerSelfRaceRecord::onResetWnd() {
    showItems(*container_);
}
