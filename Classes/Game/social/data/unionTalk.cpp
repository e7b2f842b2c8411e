/*
 * Passes a change of union on to a living chat manager.
 */
#include "Game/player/data/unionTalk.h"

#include "Game/social/data/Zan_ChatDataManager.h"

void unionTalkChanged(bool inUnion) {
    if (Zan_ChatDataManager::isAlive()) Zan_ChatDataManager::getInstance()->changeUnion(inUnion);
}
