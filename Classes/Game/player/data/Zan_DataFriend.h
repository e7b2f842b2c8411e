// One person of the friend list, the enemy list or the add list, and the three forms in which they travel.
#pragma once

#include "Common/net/Wire.h"

/// Whether a person of the add list can be invited.
enum class FriendAddState : uint8_t { invited = 0, mayInvite = 1, alreadyFriend = 2 };

/// The player's energy gift to a friend today.
enum class FriendGiftState : uint8_t { mayNotSend = 0, maySend = 1, sent = 2 };

struct Zan_DataFriend {
    uint32_t roleID = 0;
    bool isMale = false;
    uint16_t level = 0;
    uint8_t title = 0;
    std::string roleName;
    uint64_t fightPower = 0;
    /// 0 while online.
    uint32_t logoutTime = 0;
    std::string location;
    uint32_t head = 0;

    // The homeland pet, which cannot mate until `matingCoolSecond`.
    uint32_t matingCoolSecond = 0;
    uint16_t monsterTID = 0;
    uint16_t rank = 0;

    FriendAddState canAdd = FriendAddState::invited;
    /// The person has given energy, at `sendTime`, that the player has not collected yet.
    bool canGiveEnergy = false;
    FriendGiftState canSendEnergy = FriendGiftState::mayNotSend;
    uint32_t sendTime = 0;

    // Between these times their homeland has coins, or badges, to collect.
    uint32_t beginGold = 0;
    uint32_t endGold = 0;
    uint32_t beginBadge = 0;
    uint32_t endBadge = 0;

    /// When the player last invited them to a party; 0 for never.
    uint32_t localTime = 0;

    bool isOnline() const { return logoutTime == 0; }
    bool getCanGold() const;
    bool getCanBadge() const;

    /// All that is told of a new enemy.
    void shortFields(auto& io) { io(roleID, isMale, level, title, roleName, fightPower, logoutTime); }

    void fields(auto& io) {
        shortFields(io);
        io(location, head, matingCoolSecond, wire::as<uint32_t>(monsterTID), rank, canGiveEnergy,
           canSendEnergy, sendTime, beginGold, endGold, beginBadge, endBadge);
    }
};

/// A recommended player, or one found by name.
struct FriendSearchRecord : Zan_DataFriend {
    void fields(auto& io) {
        shortFields(io);
        io(location, head, canAdd);
    }
};
