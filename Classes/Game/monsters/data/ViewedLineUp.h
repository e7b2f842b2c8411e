// A trainer's whole line-up as the server showed it, with copies of all its monsters and items.
#pragma once

#include <map>
#include <vector>

#include "Game/items/data/ItemData.h"
#include "Game/monsters/data/GerData.h"
#include "Game/player/data/ItemAttribute.h"
#include "Game/player/data/Zan_TeamData.h"

/// By position.
using WornItems = std::map<uint8_t, ItemData>;

struct ViewedMonster {
    GerData ger;
    WornItems items;

    /// Points into this record.
    TeamDataStruct records() const;
};

struct TrainerEquipCompare {
    int8_t sex = 0;
    uint32_t headId = 0;
    uint8_t titleId = 0;
    uint32_t trainerId = 0;
    uint32_t specialization = 0;
    /// Equipment and badges.
    WornItems items;
};

struct ViewedLineUp {
    std::string name;
    /// Without the empty slots.
    std::vector<ViewedMonster> monsters;
    std::vector<uint16_t> lieutenantTypes;
    TrainerEquipCompare trainer;
    /// In hundredths of a percent.
    uint16_t attackBonus = 0;
    uint16_t lifeBonus = 0;
    int roleLevel = 0;
    int skinId = 0;
    /// The player's own, whose level and skin are then the present ones.
    bool isSelf = false;

    /// Copies a slot, unless it is empty.
    void add(const TeamDataStruct& slot);
    int level() const;
    int skin() const;
    DestinyState stateOf(const Zan_DestinyData& destiny, const ViewedMonster& monster) const;
};

/// What some worn items add up to.
struct WornTotals {
    std::map<eItem_Attribute_Type, float> attributes;
    /// The bonuses of their ranks, in hundredths of a percent.
    int64_t attackBonus = 0;
    int64_t lifeBonus = 0;

    /// Passes over an item without a template.
    void add(const ItemData& item);
};
