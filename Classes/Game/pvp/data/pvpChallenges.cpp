/*
 * Turns free-fight and arena challenges into calls on the PVP manager, which learns the arena
 * opponent's rank and identity before the fight is requested.
 */
#include "Game/player/data/pvpChallenges.h"

#include "Game/pvp/data/Zan_DataPVPManager.h"

namespace {

/// An arena challenge names no rank of its own.
constexpr uint16_t anyRank = 0xFFFF;

}  // namespace

uint32_t freeFightLevel() {
    return Zan_DataPVPManager::getInstance()->getFreeFightNeedLv();
}

void challengeToFreeFight(int32_t roleID, std::string name) {
    Zan_DataPVPManager::getInstance()->cs_pvp_free_fight(roleID, std::move(name));
}

void fightBackInArena(uint32_t roleID, const std::string& name, uint16_t reportedRank) {
    Zan_DataPVPManager* arena = Zan_DataPVPManager::getInstance();
    arena->knowRoleRank(reportedRank);
    // The level stays 0 because the caller passes none.
    arena->setTarget({.roleID = roleID, .roleLevel = 0, .name = name});
    arena->cs_pvp_fight(roleID, anyRank);
}
