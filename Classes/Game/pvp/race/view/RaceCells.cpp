/*
 * Builds the rows of the race's lists. Each row class loads a layout, ties its labels and pictures
 * to the layout's names in bind, and fills them from its own copy of the data in onResetWnd. A
 * replay button passes its replay through askReplay to the delegate found above the cell, so the
 * rows know nothing of the window that holds them.
 */
#include "Game/pvp/race/view/RaceCells.h"

#include "Common/text/Format.h"
#include "Game/pvp/tournament/TournamentReplay.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

// Sized by lastRound, so each round that create accepts has an entry. Entry 0 is the unknown
// round, which text rows borrow.
constexpr std::array<std::string_view, Vey_NodePerfectRaceRround::lastRound + 1> roundNames = {
    "---------------未知赛----------------", "----------------决赛----------------",
    "---------------半决赛----------------", "---------------八强赛----------------",
    "---------------16进8----------------",  "---------------32进16---------------",
    "---------------64进32---------------",  "--------------128进64---------------",
    "--------------256进128--------------",  "--------------512进256--------------",
};

void askReplay(Node& cell, uint64_t replayId, const std::string& atkName, const std::string& defName) {
    // An ID of 0 stands for no replay, as firstReplay answers for a fight without any; the rows
    // hide their button for the same value.
    if (replayId == 0) return;
    // Without a delegate above the cell, a click does nothing.
    if (auto* delegate = TournamentReplayDelegate::above(&cell))
        delegate->onRecrodRequest(replayId, atkName, defName);
}

const PlayerCellKind racePlayer{.layout = "ccbfiles/obj_role_unitrace.ccbi"};

}  // namespace

// A group's player

Vey_NodePerfectRacePlayer::Vey_NodePerfectRacePlayer(std::optional<Vey_RaceFighter> fighter)
    : TournamentPlayerCell(racePlayer, std::move(fighter)) {}

// A round title

Ref<Vey_NodePerfectRaceRround> Vey_NodePerfectRaceRround::create(int round, RaceRowWidth width) {
    // Guards the lookup in roundNames, which is not checked again. The constructor does not test
    // the round, so a value that may be out of range has to come through here.
    if (round < 0 || round > lastRound) return nullptr;
    return make<Vey_NodePerfectRaceRround>(round, width);
}

Vey_NodePerfectRaceRround::Vey_NodePerfectRaceRround(int round, RaceRowWidth width) : round_(round) {
    loadLayout(width == RaceRowWidth::dialog ? "ccbfiles/obj_racebattle_rp0_own.ccbi"
                                             : "ccbfiles/obj_racebattle_rp0.ccbi");
}

void Vey_NodePerfectRaceRround::forceSetShowString(std::string text) {
    forced_ = std::move(text);
    dirty();
}

void Vey_NodePerfectRaceRround::bind(LayoutBinder& layout) {
    layout.member("ttf_round", title_);
}

void Vey_NodePerfectRaceRround::onResetWnd() {
    // The optional is tested and not the string, so a forced empty text gives a blank row instead
    // of the round's name.
    title_->setText(forced_ ? *forced_ : std::string(roundNames[static_cast<size_t>(round_)]));
}

Ref<Node> raceTitleRow(std::string text, RaceRowWidth width) {
    // Round 0 passes create's range check, so the row can be used without a null test; its own
    // name is replaced by the text.
    Ref<Vey_NodePerfectRaceRround> row = Vey_NodePerfectRaceRround::create(0, width);
    row->forceSetShowString(std::move(text));
    return row;
}

// A group fight

Vey_NodeGroupRecordLive::Vey_NodeGroupRecordLive(const Vey_RaceRecord& fight, RaceRowWidth width)
    : fight_(fight) {
    // Both layouts are bound by the same names below, so a rename in one has to be made in the
    // other too.
    loadLayout(width == RaceRowWidth::dialog ? "ccbfiles/obj_racebattle_rp1_own.ccbi"
                                             : "ccbfiles/obj_racebattle_rp1.ccbi");
}

void Vey_NodeGroupRecordLive::bind(LayoutBinder& layout) {
    layout.member("ttf_atk_name", atkName_);
    layout.member("ttf_def_name", defName_);
    layout.member("ttf_win", win_);
    layout.member("sp_atk_win", atkWin_);
    layout.member("sp_atk_lose", atkLose_);
    layout.member("sp_def_win", defWin_);
    layout.member("sp_def_lose", defLose_);
    layout.member("btn_replay", replay_);
    layout.member("cellSize", cellSize_);
    // The replay is of the first round, in which the record's attacker attacks, so the names go
    // out unswapped.
    layout.button("onReplayClicked",
                  [this] { askReplay(*this, getRecordUid(), fight_.atkName, fight_.defName); });
}

// The first call builds a throwaway row of each width from an empty record, whichever width is
// asked for. The sizes then stay for the rest of the run, so a later change of layout is not
// noticed.
Size Vey_NodeGroupRecordLive::rowSize(RaceRowWidth width) {
    static const Size list =
        make<Vey_NodeGroupRecordLive>(Vey_RaceRecord{}, RaceRowWidth::list)->cellSize_->getContentSize();
    static const Size dialog =
        make<Vey_NodeGroupRecordLive>(Vey_RaceRecord{}, RaceRowWidth::dialog)->cellSize_->getContentSize();
    return width == RaceRowWidth::dialog ? dialog : list;
}

void Vey_NodeGroupRecordLive::onResetWnd() {
    atkName_->setText(fight_.atkName);
    defName_->setText(fight_.defName);
    // The winner shown is that of the first round, the same round the replay belongs to. One
    // picture of each pair is visible: an attacker's win shows his win mark and the defender's
    // loss mark.
    const bool attackerWon = fight_.firstRoundWonByAttacker();
    atkWin_->setVisible(attackerWon);
    defLose_->setVisible(attackerWon);
    atkLose_->setVisible(!attackerWon);
    defWin_->setVisible(!attackerWon);
    win_->setText(format("恭喜%s进入了下一轮", attackerWon ? fight_.atkName : fight_.defName));
    replay_->setVisible(getRecordUid() != 0);
}

// A finals round

Vey_NodeFinalRecordLive::Vey_NodeFinalRecordLive(const Vey_RaceRoundRecord& round) : round_(round) {
    loadLayout("ccbfiles/obj_racebattle_rp2.ccbi");
}

void Vey_NodeFinalRecordLive::bind(LayoutBinder& layout) {
    layout.member("label_atk_name", atkName_);
    layout.member("label_def_name", defName_);
    layout.member("label_atk_score", atkScore_);
    layout.member("label_def_score", defScore_);
    layout.member("label_win", win_);
    layout.member("btn_replay", replay_);
    layout.button("onReplayClicked",
                  [this] { askReplay(*this, round_.recordUID, round_.atkName, round_.defName); });
}

void Vey_NodeFinalRecordLive::onResetWnd() {
    atkName_->setText(round_.atkName);
    defName_->setText(round_.defName);
    // The scores are already seen from this round's attacker, so they match the names above
    // without a swap.
    atkScore_->setText(shown::count(round_.atkScore));
    defScore_->setText(shown::count(round_.defScore));
    win_->setText("恭喜" + round_.winnerName() + "获胜");
    replay_->setVisible(round_.recordUID != 0);
}
