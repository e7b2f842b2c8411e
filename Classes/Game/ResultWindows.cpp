/*
 * Builds the window that closes a fight, chosen by the kind the feature stored in its battle
 * setup. Each window gets just what it shows: the setup, the whole outcome, or the win flag with a
 * few reward fields. The caller owns the new node through the returned Ref, and gets null for a
 * kind without a window here.
 */
#include "Game/battle/ResultWindows.h"

#include "Game/battle/view/results/Vey_LayerKarosFightResult.h"
#include "Game/battle/view/results/Zan_LayerResultHuLao.h"
#include "Game/battle/view/results/Zan_LayerResultRepLay.h"
#include "Game/battle/view/results/Zan_LayerUnionOrzResult.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMotengProduce.h"
#include "Game/pve/view/campaign/Zan_LayerResultPve.h"
#include "Game/pve/view/huarong/Zan_LayerResultHuaRong.h"
#include "Game/pvp/view/arena/ArenaWindows.h"
#include "Game/pvp/view/arena/Zan_LayerResultPVPRanking.h"
#include "Game/pvp/view/stonewar/StoneWarSweep.h"
#include "Game/raids/view/dragon/Vey_LayerDragonResult.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterResult.h"
#include "Game/union/view/war/Zan_LayerResultUnionWar.h"

Ref<Node> resultWindowOf(const FightOutcome& outcome) {
    const BattleSetup& battle = outcome.battle;
    switch (outcome.kind()) {
        case FightKind::campaign: return make<Zan_LayerResultPve>(battle);
        case FightKind::arena: return make<Zan_LayerResultPVPRanking>(battle);
        case FightKind::huLao:
        case FightKind::nanMan: return make<Zan_LayerResultHuLao>(outcome);
        case FightKind::huaRong:
            // Live fights and replays share this kind; the second argument is true only when the
            // setup's replayType is huaRong, which tells the window which of the two it closes.
            return make<Zan_LayerResultHuaRong>(battle, battle.replayType == ReplayType::huaRong);
        case FightKind::replay:
        case FightKind::worldKingReplay:
        case FightKind::worldKingOwnReplay: return make<Zan_LayerResultRepLay>(outcome);
        case FightKind::worldKing: return make<Vey_LayerResultWorldKingRanking>(battle);
        case FightKind::unionWar: return make<Zan_LayerResultUnionWar>(outcome.won(), battle.table);
        case FightKind::winOrLose: return make<Vey_LayerKarosFightResult>(outcome.won(), battle.rewardArray);
        case FightKind::unionWorship:
            // The first reward number is read without a check, so the feature must have filled it
            // in before a unionWorship fight ends, lost fights included.
            return make<Zan_LayerUnionOrzResult>(outcome.won(), battle.rewardNumbers[0]);
        case FightKind::stoneWar: return make<Vey_LayerStoneWarResult>(outcome);
        case FightKind::freePvp: return make<Vey_LayerResultPVPFree>(outcome.won(), battle.roleId);
        case FightKind::unionChapter:
            return make<Zan_LayerUnionChapterResult>(outcome.won(), battle.rewardArray, battle.leftNum);
        case FightKind::raidBoss: return make<Vey_LayerDragonResult>(outcome.won(), battle.rewardArray);
        // The Moteng's fight reply carries no rewards.
        case FightKind::homeland:
            return make<Vey_LayerHomeMotengResult>(Vey_HomeLandManager::getInstance()->getMotengLayer2(),
                                                   outcome.won(), RewardValues{});
        // Reached by none, group, doubleBattle and doubleBattleReplay. A new FightKind also lands
        // here silently until it gets a case.
        default: break;
    }
    return nullptr;
}
