// What the items' store asks of the player's monsters when they are resolved or composed with items. The
// monsters stand above the items; monsters/data/MonsterFacts.cpp answers.
#pragma once

#include <cstdint>
#include <optional>

struct MonsterGrade {
    int star = 0;
    uint8_t rank = 0;
};

/// The stars and the rank of an owned monster; nothing for one that the player does not own.
std::optional<MonsterGrade> ownedMonsterGrade(uint64_t gerID);
/// The stars of a kind of monster; 0 for a kind that the tables do not have.
int monsterKindStar(uint16_t typeID);
