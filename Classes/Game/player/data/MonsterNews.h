// What the player's windows follow and ask of the monsters above them (the line-up's fight power moves with
// a monster's record; the level-up's share names the team). monsters/data/MonsterNews.cpp answers these.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/net/Messaging.h"

/// The reply that brings one monster's new record (its level, rank and fight power).
MessageId monsterRecordReply();

/// Calls `changed` with the monster's id each time that reply comes, for as long as it lives.
class MonsterRecordNews : MessageListener {
public:
    explicit MonsterRecordNews(std::function<void(uint64_t gerID)> changed);
};

/// The name of an owned monster, "岩角羊 +3"; one blank for one that the player does not own.
std::string ownedMonsterName(uint64_t gerID);
