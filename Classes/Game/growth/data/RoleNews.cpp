/*
 * Passes the role level on to the magic book manager.
 */
#include "Game/player/data/RoleNews.h"

#include "Game/growth/data/Vey_MagicBookManager.h"

void roleInfoRead(int32_t level) {
    Vey_MagicBookManager::getInstance()->setLastRoleLevel(level);
}
