/*
 * Fills the closing window of a 3v3 match, after a fresh match with what it gained, or after a
 * replay with a win or lose mark for each team. Both constructors load a layout first, since
 * everything shown afterwards is written into nodes that bind has connected. The two teams go
 * through the same routine, which differs only in the type of cell it makes. The callback for
 * watching again is kept by the base class and tied to the replay button in its bind.
 */
#include "Game/pvp/view/match3v3/Vey_Layer3v3MatchResult.h"

#include "Common/text/Format.h"
#include "Game/pvp/view/match3v3/Match3v3Cells.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

template <class Cell>
void Vey_Layer3v3MatchResult::Team::show(const std::vector<Vey_3v3MatchMember2>& members) const {
    uint64_t total = 0;
    // Members beyond team3v3Size get no cell and don't count in the total, and a shorter list
    // leaves the remaining holders as they were. The dead are marked but still count: powers 100,
    // 200 and 300 give 600 whoever has fallen.
    for (size_t i = 0; i < std::min(members.size(), team3v3Size); ++i) {
        const auto cell = make<Cell>(members[i], static_cast<int>(i) + 1, Cell::Info::withheld);
        cell->setDead(members[i].isDead);
        addCentered(*holders[i], cell);
        total += members[i].fightPower;
    }
    power->setText(shown::count(total));
}

Vey_Layer3v3MatchResult::Vey_Layer3v3MatchResult(const GroupBattleSetup& match,
                                                 std::function<void()> watchAgain)
    : watchAgain_(std::move(watchAgain)) {
    loadLayout("ccbfiles/gui_3v3_result.ccbi");
    showTeams(match);
    // Exactly one of the two panels shows, and showGain runs only when there is a gain to read.
    gains_->setVisible(match.gain.has_value());
    noGains_->setVisible(!match.gain);
    if (match.gain) showGain(*match.gain);
}

void Vey_Layer3v3MatchResult::bind(LayoutBinder& layout) {
    layout.member("m_pTTFSelfPower", own_.power);
    layout.member("m_pTTFOtherPower", other_.power);
    layout.members("m_pNodeSelfMember{}", own_.holders, 0);
    layout.members("m_pNodeOtherMember{}", other_.holders, 0);
    layout.member("m_pNodeSelfResult", gains_);
    layout.member("m_pNodeOtherResult", noGains_);
    layout.member("m_pNodeRankNoChange", rankKept_);
    layout.member("m_pNodeRankChange", rankChanged_);
    layout.member("m_pTTFRank", rank_);
    layout.member("m_pTTFExp", exp_);
    layout.member("m_pTTFCoin", coins_);
    layout.member("m_pTTFScore", score_);
    bindExit(layout, "onBackClicked");
    layout.button("onReplayClicked", [this] {
        removeFromParent();
        watchAgain_();
    });
}

void Vey_Layer3v3MatchResult::showTeams(const GroupBattleSetup& match) {
    own_.show<Vey_3v3MatchTeamMemberUnit>(match.selfSide);
    other_.show<Vey_3v3MatchOtherTeamMemberUnit>(match.otherSide);
}

void Vey_Layer3v3MatchResult::showGain(const Vey_3v3GainResult& gain) {
    showOutcome(gain.isWin);
    // A move in either direction counts as a change: from 12 to 9 and from 9 to 12 both show the
    // changed panel, with the new rank.
    const bool moved = gain.oldRank != gain.newRank;
    rankKept_->setVisible(!moved);
    rankChanged_->setVisible(moved);
    // A kept rank leaves the number as the layout drew it.
    if (moved) rank_->setText(shown::ranking(gain.newRank));
    exp_->setText(std::string("经验x") + shown::count(gain.addExp));
    coins_->setText(std::string("金币x") + shown::count(gain.addCoin));
    score_->setText(std::string("积分x") + shown::count(gain.addScore));
}

Vey_Layer3v3MatchReportResult::Vey_Layer3v3MatchReportResult(const GroupBattleSetup& match,
                                                             std::function<void()> watchAgain)
    : Vey_Layer3v3MatchResult(std::move(watchAgain)) {
    // A virtual call made while the base constructor runs can't reach an override of this class,
    // so the base is built without a layout and this one is loaded here, where bind also connects
    // the marks.
    loadLayout("ccbfiles/gui_3v3_resultreport.ccbi");
    showTeams(match);
    for (size_t team = 0; team < winMarks_.size(); ++team) {
        // Index 0 is the player's own team. If the match was won, team 0 compares true with true
        // and gets the win mark, and team 1 compares true with false and gets the lose mark; a
        // lost match swaps them.
        const bool won = match.won() == (team == 0);
        winMarks_[team]->setVisible(won);
        loseMarks_[team]->setVisible(!won);
    }
}

void Vey_Layer3v3MatchReportResult::bind(LayoutBinder& layout) {
    Vey_Layer3v3MatchResult::bind(layout);
    layout.members("m_pNodeWin{}", winMarks_);
    layout.members("m_pNodeLose{}", loseMarks_);
}
