#include "Game/items/data/MonsterFacts.h"

#include "Game/monsters/data/Zan_GerManager.h"

std::optional<MonsterGrade> ownedMonsterGrade(uint64_t gerID) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(gerID);
    if (!monster) return std::nullopt;
    return MonsterGrade{monster->getTemplateStar(), static_cast<uint8_t>(monster->quallity)};
}

int monsterKindStar(uint16_t typeID) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
    return kind ? kind->star : 0;
}
