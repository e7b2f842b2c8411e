/*
 * Chooses the window that ends a team fight: a 3v3 match with gains gets the result window and one
 * without gets the report, while for pairs the fight kind separates a live battle from a replay.
 */
#include "Game/pvp/view/scenes/TeamBattleResults.h"

#include "Game/pvp/view/doublebattle/DoubleBattleResults.h"
#include "Game/pvp/view/match3v3/Vey_Layer3v3MatchResult.h"

Ref<Node> resultWindowOf(const GroupBattleSetup& match, std::function<void()> watchAgain) {
    if (match.gain) return make<Vey_Layer3v3MatchResult>(match, std::move(watchAgain));
    return make<Vey_Layer3v3MatchReportResult>(match, std::move(watchAgain));
}

Ref<Node> resultWindowOf(const DoubleBattleSetup& match) {
    if (match.fight.fightKind == FightKind::doubleBattle)
        return make<Vey_LayerResultDoubelBattle>(match.resultValue);
    return make<Vey_LayerResulDoubleBattleReplay>(match.resultValue);
}
