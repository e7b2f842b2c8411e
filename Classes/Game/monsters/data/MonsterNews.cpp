#include "Game/player/data/MonsterNews.h"

#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/Zan_GerManager.h"

MessageId monsterRecordReply() {
    return GerUpdate::id;
}

MonsterRecordNews::MonsterRecordNews(std::function<void(uint64_t gerID)> changed) {
    listen<GerUpdate>([changed = std::move(changed)](const GerUpdate& update) { changed(update.gerID); });
}

std::string ownedMonsterName(uint64_t gerID) {
    return Zan_GerManager::getInstance()->getGerRealName(gerID);
}
