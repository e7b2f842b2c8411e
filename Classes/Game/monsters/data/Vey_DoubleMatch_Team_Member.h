// The joint line-up of a ranked party, member by member.
#pragma once

#include "Common/Lookup.h"
#include "Game/items/data/ItemData.h"
#include "Game/monsters/data/GerData.h"

struct Vey_DoubleMatch_Team_Ger_Info {
    /// 101 to 106 are the leader's places, 201 to 206 the other member's.
    uint32_t position = 0;
    GerData monster;
    std::vector<WornItemRecord> items;

    /// 1 to 6 within its member's places, unless the server errs.
    uint32_t place() const { return position % 100; }
    /// The item at position 1 to 6, 11, 12, 13 or 15. Of two at one position the later counts.
    const ItemData* itemAt(uint8_t itemPos) const {
        constexpr uint8_t shown[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 15};
        if (!contains(shown, itemPos)) return nullptr;
        const auto found = std::ranges::find(items.rbegin(), items.rend(), itemPos, &ItemData::itemPos);
        return found == items.rend() ? nullptr : &*found;
    }

    void fields(auto& io) { io(position, wire::Unused{4}, monster, items); }
};

struct Vey_DoubleMatch_Team_Member {
    uint32_t roleID = 0;
    std::string roleName;
    uint8_t sex = 0;
    /// 0 for none.
    uint32_t skinID = 0;
    std::vector<Vey_DoubleMatch_Team_Ger_Info> monsters;

    void fields(auto& io) { io(roleID, roleName, sex, wire::Unused{5}, skinID, wire::Unused{2}, monsters); }
};
