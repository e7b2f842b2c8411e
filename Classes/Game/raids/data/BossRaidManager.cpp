/*
 * Matches the player's level against the levels that the difficulties need, which must be in
 * ascending order for the binary search.
 */
#include "Game/raids/data/BossRaidManager.h"

#include "Common/Lookup.h"
#include "Game/player/data/Zan_RoleData.h"

// With needs of 30, 40 and 50, level 45 gives difficulty 1. Below 30 the result is -1, the same as
// noDifficulty.
int BossRaidManager::getCanChooseItem() const {
    const int level = Zan_RoleData::getInstance()->getLevel();
    const auto firstLocked = std::ranges::upper_bound(difficultyLevels_, level);
    return static_cast<int>(firstLocked - difficultyLevels_.begin()) - 1;
}

int BossRaidManager::getLevelFromItem(int difficulty) const {
    const int* level = elementAt(difficultyLevels_, difficulty);
    return level ? *level : 0;
}
