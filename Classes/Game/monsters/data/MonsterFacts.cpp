/*
 * Answers short questions about owned monsters and their kinds with plain values, so a caller
 * needs neither the manager nor a pointer into its store.
 */
#include "Game/items/data/MonsterFacts.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"

std::optional<MonsterGrade> ownedMonsterGrade(uint64_t gerID) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(gerID);
    if (!monster) return std::nullopt;
    return MonsterGrade{monster->getTemplateStar(), static_cast<uint8_t>(monster->quallity)};
}

int monsterKindStar(uint16_t typeID) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
    // 0 stands for an unknown kind.
    return kind ? kind->star : 0;
}

std::vector<uint64_t> ownedMonsters() {
    std::vector<uint64_t> uids;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray())
        uids.push_back(monster->gerID);
    return uids;
}

// One entry for each monster, so a kind owned three times outside the line-up is listed three
// times. Monsters in the homeland and experience monsters are included.
std::vector<uint16_t> kindsOfSpareMonsters() {
    std::vector<uint16_t> kinds;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (!Zan_TeamData::getInstance()->checkInTeam(monster->gerID)) kinds.push_back(monster->typeID);
    }
    return kinds;
}

void clearNewMonsters() {
    // Resets the count that `newMonsterCount` reads.
    Zan_GerManager::getInstance()->setNewGerNum(0);
}
