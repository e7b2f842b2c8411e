// What the player's windows follow of the monsters above them (the line-up's fight power moves with a
// monster's record). The monsters own that reply; monsters/data/MonsterNews.cpp answers these.
#pragma once

#include <cstdint>
#include <functional>

#include "Common/net/Messaging.h"

/// The reply that brings one monster's new record (its level, rank and fight power).
MessageId monsterRecordReply();

/// Calls `changed` with the monster's id each time that reply comes, for as long as it lives.
class MonsterRecordNews : MessageListener {
public:
    explicit MonsterRecordNews(std::function<void(uint64_t gerID)> changed);
};
