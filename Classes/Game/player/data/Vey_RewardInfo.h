// The reward block of the homeland, bounty, trainer, event and union replies, and its two kinds of entry.
#pragma once

#include "Common/net/Wire.h"

struct Zan_ItemView {
    uint16_t itemTypeID = 0;
    uint16_t itemLevel = 0;
    int8_t itemRank = 0;
    uint16_t itemNum = 0;
    void fields(auto& io) { io(itemTypeID, itemLevel, itemRank, itemNum); }
};

struct Zan_GerView {
    uint16_t gerQuality = 0;
    uint16_t gerLevel = 0;
    uint16_t gerTypeID = 0;
    void fields(auto& io) { io(gerQuality, gerLevel, gerTypeID); }
};

struct Vey_RewardInfo {
    int32_t coin = 0;
    int32_t roleExp = 0;
    int32_t gerExp = 0;
    /// Diamonds.
    int32_t gold = 0;
    int32_t reputation = 0;
    std::vector<Zan_ItemView> items;
    std::vector<Zan_GerView> gers;

    void fields(auto& io) {
        io(coin, roleExp, gerExp, gold, reputation, wire::counted<int16_t>(items),
           wire::counted<int16_t>(gers));
    }
};
