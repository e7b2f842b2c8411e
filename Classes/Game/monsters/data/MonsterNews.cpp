/*
 * Gives other parts of the game monster names, looks, counts and message ids without showing them
 * the manager or the message types. Lookups by kind return an empty value when the kind is
 * unknown.
 */
#include "Game/player/data/MonsterNews.h"

#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/Zan_GerManager.h"

namespace {

// Static storage keeps the span that `newMonsterReplies` returns good for the whole run.
constexpr MessageId newsReplies[] = {GerNew::id, GerNewList::id};

}  // namespace

MessageId monsterRecordReply() {
    return GerUpdate::id;
}

MonsterRecordNews::MonsterRecordNews(std::function<void(uint64_t gerID)> changed) {
    // The callback moves into the listener, which needs it after the constructor returns. It gets
    // the id of whichever monster was updated, so the receiver has to pick out its own.
    listen<GerUpdate>([changed = std::move(changed)](const GerUpdate& update) { changed(update.gerID); });
}

std::string ownedMonsterName(uint64_t gerID) {
    return Zan_GerManager::getInstance()->getGerRealName(gerID);
}

std::string monsterKindName(uint16_t typeID, uint16_t rank) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
    return kind ? kind->nameAtRank(rank) : "";
}

std::optional<MonsterKindLooks> monsterKindLooks(uint16_t typeID, int form) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
    if (!kind) return {};
    // Forms follow the kind's getters: above 3 counts as 3, and 0 gives the first face with an
    // empty name.
    return MonsterKindLooks{
        .face = kind->getGerFace(form), .name = kind->getGerName(form), .star = kind->star};
}

std::optional<std::string> monsterKindFace(uint16_t typeID, int form) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
    if (!kind) return {};
    return kind->getGerFace(form);
}

int newMonsterCount() {
    return Zan_GerManager::getInstance()->getNewGerNum();
}

std::span<const MessageId> newMonsterReplies() {
    return newsReplies;
}
