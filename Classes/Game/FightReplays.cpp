// How a fight of each kind is watched again: the places that keep its replay.
#include "Game/battle/data/FightOutcome.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/data/Vey_Championship.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "engine/scene/Director.h"

namespace {

// Works for each raid whose manager is a CampRaidManager. It asks for the replay the manager holds
// as its last, not for the battle's replayID.
void requestLastReplay(CampRaidManager* raid) {
    raid->requestReplay(raid->getLastReplay());
}

// The kind is tested before the handler, so a world king replay never reaches replayHandler. A
// fight with neither sends nothing. king is used only for the two world king kinds, so other
// fights do not need that entrance.
void requestReplayByKind(const sc_fight& fight) {
    auto* king = findEntrance<Vey_WorldKingInterface>();
    if (fight.fightKind == FightKind::worldKingReplay)
        return king->cs_alien_fight_replay(king->getNowReplayID());
    if (fight.fightKind == FightKind::worldKingOwnReplay)
        return king->cs_alien_self_fight_replay(king->getNowReplayID());
    if (fight.replayHandler) fight.replayHandler();
}

}  // namespace

// Leaves the battle's scene first, whatever the type, so the two unrepeatable types do nothing but
// go back. Mail takes its replay id from the battle, while the championship, the union war and the
// raids ask their own managers.
void rePlay(const BattleSetup& battle) {
    engine::director().popScene();
    switch (battle.replayType) {
        case ReplayType::mail:
            return Zan_MailData::getInstance()->cs_hist_replay(battle.replayID, kmMailsTable{battle.table});
        case ReplayType::unrepeatable1:
        case ReplayType::unrepeatable2: return;
        case ReplayType::championship: {
            auto* arena = findEntrance<Vey_Championship>();
            return arena->cs_pvp_eight_replay(arena->getFightReplayUID());
        }
        case ReplayType::unionWar: {
            auto* war = Zan_UnionWarDataManager::getInstance();
            return war->cs_family_fight_replay(war->getNowReplayID());
        }
        case ReplayType::karos: return requestLastReplay(Vey_KarosManager::getInstance());
        case ReplayType::galactica: return requestLastReplay(Vey_GalacticaManager::getInstance());
        default: return requestReplayByKind(battle.fight);
    }
}
