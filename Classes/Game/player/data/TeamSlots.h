// The places of the line-up, and who and what is in them.
#pragma once

#include <array>

#include "Game/player/data/TeamMessages.h"

struct GerData;
struct ItemData;

inline constexpr size_t teamSize = 6;
inline constexpr size_t lieutenantCount = 8;
/// Items are kept at their positions: equipment at 1 to 6, runes at 11 to 13 and 15.
inline constexpr size_t itemPositionCount = 16;

/// A monster and what it wears, of the player or of another. Any of them may be null. The player's own are
/// good until the next message arrives.
struct TeamDataStruct {
    const GerData* ger = nullptr;
    std::array<const ItemData*, itemPositionCount> items{};

    bool wears(uint32_t itemTypeID) const;
    /// Among the equipment at 1 to 6.
    int countSuitParts(int suitID) const;
};

/// One of the player's own places. It keeps ids, 0 for nothing, so it outlasts any change to the stores.
struct TeamSlot {
    uint64_t gerID = 0;
    std::array<uint64_t, itemPositionCount> itemUIDs{};

    const GerData* getGer() const;
    const ItemData* getItem(size_t position) const;
    TeamDataStruct records() const;
};

/// What unlocks a lieutenant's place.
struct LieutenantNeeds {
    uint8_t lockLevel = 0;
    int32_t reputation = 0;
};

/// A partner that backs the team. It wears equipment at positions 1 to 3 only.
struct LieutenantData : TeamSlot, LieutenantNeeds {
    LieutenantCells cells;
    bool isUlock = false;

    bool isActive() const { return getGer() != nullptr; }
    /// The fight power that its monster adds.
    int32_t getFighterChange() const;
};
