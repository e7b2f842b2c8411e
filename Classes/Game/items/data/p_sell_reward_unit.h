// A price or a parcel of goods, as mega compose and the discount shop receive them.
#pragma once

#include "Common/net/Wire.h"

struct p_item_unit {
    uint32_t itemTypeID = 0;
    uint32_t itemNum = 0;
    uint32_t itemLevel = 0;
    uint32_t itemRank = 0;
    void fields(auto& io) { io(itemTypeID, itemNum, itemLevel, itemRank); }
};

struct p_ger_unit {
    uint32_t gerTypeID = 0;
    uint32_t gerNum = 0;
    uint32_t gerLevel = 0;
    /// The rank.
    uint32_t gerQuality = 0;
    void fields(auto& io) { io(gerTypeID, gerNum, gerLevel, gerQuality); }
};

struct p_sell_reward_unit {
    /// Diamonds.
    uint64_t goldNum = 0;
    uint64_t coinNum = 0;
    uint64_t reputationNum = 0;
    std::vector<p_item_unit> items;
    std::vector<p_ger_unit> gers;
    void fields(auto& io) { io(goldNum, coinNum, reputationNum, items, gers); }
};
