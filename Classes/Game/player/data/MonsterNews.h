// What the player's records and windows follow and ask of the monsters above them (the line-up's fight power
// moves with a monster's record; the level-up's share names the team; the rewards, the broadcasts, the heads
// and the command bar's mark show kinds of monsters). monsters/data/MonsterNews.cpp answers these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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
/// The same for a kind of monster at a rank, its plain name at rank 0; empty for a kind that the tables do
/// not have.
std::string monsterKindName(uint16_t typeID, uint16_t rank = 0);

/// A kind of monster in one of its forms, as the tables give it.
struct MonsterKindLooks {
    std::string face;
    std::string name;
    int star = 0;
};
/// Nothing for a kind that the tables do not have.
std::optional<MonsterKindLooks> monsterKindLooks(uint16_t typeID, int form = 1);
/// The face alone, for a form from 0 (which shows as the first).
std::optional<std::string> monsterKindFace(uint16_t typeID, int form);

/// How many monsters came since the bag's monsters were last looked at: the bag's and the command bar's mark.
int newMonsterCount();
/// The replies after which that number may have changed.
std::span<const MessageId> newMonsterReplies();
