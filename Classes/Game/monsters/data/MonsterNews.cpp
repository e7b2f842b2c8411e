#include "Game/player/data/MonsterNews.h"

#include "Game/monsters/data/GerMessages.h"

MessageId monsterRecordReply() {
    return GerUpdate::id;
}

MonsterRecordNews::MonsterRecordNews(std::function<void(uint64_t gerID)> changed) {
    listen<GerUpdate>([changed = std::move(changed)](const GerUpdate& update) { changed(update.gerID); });
}
