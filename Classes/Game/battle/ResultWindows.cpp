/*
 * Answers the question of which window ends a fight by passing the window's name to
 * notYetAvailable and returning null, for single fights, group matches and double battles alike.
 * Overload resolution on the setup type picks the function, so the caller needs no kind check of
 * its own. Callers must be ready for null.
 */
#include "Game/battle/ResultWindows.h"

#include "Game/ui/notYetAvailable.h"

Ref<Node> resultWindowOf(const FightOutcome& outcome) {
    switch (outcome.kind()) {
        case FightKind::campaign: notYetAvailable("Zan_LayerResultPve"); break;
        case FightKind::arena: notYetAvailable("Zan_LayerResultPVPRanking"); break;
        case FightKind::huLao:
        case FightKind::nanMan: notYetAvailable("Zan_LayerResultHuLao"); break;
        case FightKind::huaRong: notYetAvailable("Zan_LayerResultHuaRong"); break;
        case FightKind::replay:
        case FightKind::worldKingReplay:
        case FightKind::worldKingOwnReplay: notYetAvailable("Zan_LayerResultRepLay"); break;
        case FightKind::worldKing: notYetAvailable("Vey_LayerResultWorldKingRanking"); break;
        case FightKind::unionWorship: notYetAvailable("Zan_LayerUnionOrzResult"); break;
        case FightKind::unionWar: notYetAvailable("Zan_LayerResultUnionWar"); break;
        case FightKind::stoneWar: notYetAvailable("Vey_LayerStoneWarResult"); break;
        case FightKind::freePvp: notYetAvailable("Vey_LayerResultPVPFree"); break;
        case FightKind::winOrLose: notYetAvailable("Vey_LayerKarosFightResult"); break;
        case FightKind::unionChapter: notYetAvailable("Zan_LayerUnionChapterResult"); break;
        case FightKind::raidBoss: notYetAvailable("Vey_LayerDragonResult"); break;
        case FightKind::homeland: notYetAvailable("Vey_LayerHomeMotengResult"); break;
        // The kinds none, group, doubleBattle and doubleBattleReplay give null without a notice;
        // the last three belong to matches that have their own setup types.
        default: break;
    }
    return nullptr;
}

Ref<Node> resultWindowOf(const GroupBattleSetup& match, std::function<void()> /*watchAgain*/) {
    // A set `gain` selects the match result, an unset one the report of a match.
    if (match.gain) {
        notYetAvailable("Vey_Layer3v3MatchResult");
    } else {
        notYetAvailable("Vey_Layer3v3MatchReportResult");
    }
    return nullptr;
}

Ref<Node> resultWindowOf(const DoubleBattleSetup& match) {
    // Only doubleBattle itself counts as live; every other kind, doubleBattleReplay among them,
    // takes the replay branch.
    if (match.fight.fightKind == FightKind::doubleBattle) {
        notYetAvailable("Vey_LayerResultDoubelBattle");
    } else {
        notYetAvailable("Vey_LayerResulDoubleBattleReplay");
    }
    return nullptr;
}
