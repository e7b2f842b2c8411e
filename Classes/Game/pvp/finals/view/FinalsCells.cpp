/*
 * Draws the rows of the finals' lists: a player, left to TournamentPlayerCell with the finals'
 * layout, and a line of a fight list. The line's type picks one of two layouts, bind ties the
 * named nodes to members, and onResetWnd fills them in. A click on replay goes up to the delegate
 * above the row.
 */
#include "Game/pvp/finals/view/FinalsCells.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/pvp/tournament/ServerNumber.h"
#include "Game/pvp/tournament/TournamentReplay.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

// A player

namespace {

const PlayerCellKind finalsPlayer{.layout = "ccbfiles/obj_role_unitrace1.ccbi", .showsServer = true};

}  // namespace

Vey_NodeAlienWarPlayerHead::Vey_NodeAlienWarPlayerHead(std::optional<Vey_RaceFighter> fighter)
    : TournamentPlayerCell(finalsPlayer, std::move(fighter)) {}

// A line of a fight list

Vey_AlienWarBattleRecordUnit::Vey_AlienWarBattleRecordUnit(std::optional<p_alien_finals_record> line)
    : line_(std::move(line)) {
    // Needs line_ to be set already, since its type decides which layout is loaded.
    build();
}

void Vey_AlienWarBattleRecordUnit::build() {
    loadLayout(isHeader() ? "ccbfiles/obj_racebattle_rp3.ccbi" : "ccbfiles/obj_racebattle_rp4.ccbi");
}

// The names cover both layouts; onResetWnd touches only the nodes that belong to the line's own
// kind.
void Vey_AlienWarBattleRecordUnit::bind(LayoutBinder& layout) {
    layout.member("AttackName", atkName_);
    layout.member("DefName", defName_);
    layout.member("AttackServerID", atkServer_);
    layout.member("DefServerID", defServer_);
    layout.member("Round", round_);
    layout.member("AttackWin", atkWin_);
    layout.member("AttackLose", atkLose_);
    layout.member("DefWin", defWin_);
    layout.member("DefLose", defLose_);
    layout.member("cellSize", cellSize_);
    layout.button("onReplayClicked", &Vey_AlienWarBattleRecordUnit::onReplayClicked);
}

void Vey_AlienWarBattleRecordUnit::setRecord(p_alien_finals_record line) {
    // Taken before line_ is replaced, or the change of kind would go unnoticed.
    const bool wasHeader = isHeader();
    line_ = std::move(line);
    if (isHeader() != wasHeader) {
        // The old layout goes first, or its nodes would stay beside the new ones. A line of the
        // same kind keeps the layout and is only filled in anew.
        removeAllChildren();
        build();
    }
    dirty();
}

Size Vey_AlienWarBattleRecordUnit::getUnitSize() const {
    if (!cellSize_) {
        logInfo("Vey_AlienWarBattleRecordUnit m_pcellSize is null");
        return {};
    }
    return cellSize_->getContentSize();
}

void Vey_AlienWarBattleRecordUnit::onResetWnd() {
    if (!line_) return;
    if (line_->dataType == p_alien_finals_record::roundHeader) {
        round_->setText(format(getText("40000050"), line_->round));
        return;
    }
    if (line_->dataType != p_alien_finals_record::fight) return;
    atkName_->setText(line_->atkName);
    defName_->setText(line_->defName);
    // The record carries no server, so the text is derived from the role ID.
    atkServer_->setText(serverTextOf(line_->atkRoleID));
    defServer_->setText(serverTextOf(line_->defRoleID));
    const bool attackerWon = line_->isAtkWin;
    // All four marks are set every time, because a reused row may still show the result of its
    // previous line.
    atkWin_->setVisible(attackerWon);
    defLose_->setVisible(attackerWon);
    atkLose_->setVisible(!attackerWon);
    defWin_->setVisible(!attackerWon);
}

void Vey_AlienWarBattleRecordUnit::onReplayClicked() {
    logInfo("onReplayClicked");
    if (!line_) return;
    // With no delegate above the row, the click has no further effect.
    if (TournamentReplayDelegate* delegate = TournamentReplayDelegate::above(this))
        delegate->onRecrodRequest(line_->replayUID, line_->atkName, line_->defName);
}
