// What the items' store and the bag's lists ask of the player's monsters: those that are resolved or composed
// with items, and those that the bag lists. The monsters stand above the items;
// monsters/data/MonsterFacts.cpp answers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct MonsterGrade {
    int star = 0;
    uint8_t rank = 0;
};

/// The stars and the rank of an owned monster; nothing for one that the player does not own.
std::optional<MonsterGrade> ownedMonsterGrade(uint64_t gerID);
/// The stars of a kind of monster; 0 for a kind that the tables do not have.
int monsterKindStar(uint16_t typeID);
/// The owned monsters, in the order of the monsters' store.
std::vector<uint64_t> ownedMonsters();
/// The kind of each owned monster outside the line-up, in the same order.
std::vector<uint16_t> kindsOfSpareMonsters();
/// Clears the number of monsters that came since the bag's monsters were last looked at (newMonsterCount of
/// player/data/MonsterNews.h).
void clearNewMonsters();
