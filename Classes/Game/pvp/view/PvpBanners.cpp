/*
 * Sets up four hub banners, which differ in their function type, in what makes them redraw and in
 * their test for news. Three redraw on named messages, while the stone war banner polls instead.
 * The hasNews overrides read the current state when asked, so the banners keep no copy of it.
 */
#include "Game/pvp/view/PvpBanners.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/MainSceneMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/ui/Zan_Message.h"

Vey_PerfectRaceEntrance::Vey_PerfectRaceEntrance() : Vey_NodeBannerEntry(FunctionType::kingRace) {
    redrawOn({RoleUpdateLevel::id, raceInfoReplyId});
}

bool Vey_PerfectRaceEntrance::hasNews() const {
    // Any step other than zero counts as a race under way.
    return findEntrance<Vey_PerfectRaceInterface>()->getStep() != 0;
}

Vey_Node3v3Entry::Vey_Node3v3Entry() : Vey_NodeBannerEntry(FunctionType::match3v3) {
    redrawOn({TeamPkNewStatusReply::id});
}

bool Vey_Node3v3Entry::hasNews() const {
    // With no tries left the match interface is not looked up at all.
    return Zan_RoleData::getInstance()->getTeamPkTimes() != 0 &&
           findEntrance<Vey_3v3MatchInterface>()->isOpen();
}

Vey_NodeWorldWarEntry::Vey_NodeWorldWarEntry() : Vey_NodeBannerEntry(FunctionType::worldKing) {
    redrawOn({WorldKingInfoReply::id, WorldKingStageReply::id});
}

bool Vey_NodeWorldWarEntry::hasNews() const {
    return findEntrance<Vey_WorldKingInterface>()->isOpen();
}

Vey_NodeStoneWarEntry::Vey_NodeStoneWarEntry() : Vey_NodeBannerEntry(FunctionType::stoneWar) {
    pollNews(0.1f);
}

bool Vey_NodeStoneWarEntry::hasNews() const {
    return Vey_StoneWarData::getInstance()->getRestAttackTimes() != 0;
}
