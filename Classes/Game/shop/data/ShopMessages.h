// The messages of the shops. The adventure's encounter shops hear the same replies as the shop manager.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Vey_RewardView.h"

using ShopBuyNum = EmptyMessage<10701>;

struct ShopBuyCount {
    uint16_t shopID = 0;
    uint16_t goodsID = 0;
    uint16_t count = 0;
    uint8_t refreshType = 0;
    void fields(auto& io) { io(shopID, goodsID, count, wire::Unused{2}, refreshType); }
};

struct ShopBuyNumReply {
    static constexpr MessageId id = 10702;
    std::vector<ShopBuyCount> counts;
    void fields(auto& io) { io(counts); }
};

struct ShopBuy {
    static constexpr MessageId id = 10704;
    uint16_t shopID = 0;
    uint16_t goodsID = 0;
    uint8_t count = 0;
    void fields(auto& io) { io(shopID, goodsID, count); }
};

struct ShopBuyResult {
    static constexpr MessageId id = 10705;
    uint8_t result = 0;
    /// What the purchase delivered.
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};

/// The goods of a shop whose list the server rolls.
struct RolledShopList {
    uint16_t shopID = 0;
    /// Server time of the next roll.
    uint32_t refreshTime = 0;
    std::vector<uint16_t> goodsIDs;
    void fields(auto& io) { io(shopID, refreshTime, goodsIDs); }
};

using ShopEncounter = EmptyMessage<10710>;

struct ShopEncounterReply {
    static constexpr MessageId id = 10711;
    std::vector<RolledShopList> lists;
    /// What a refresh of the union shop costs.
    uint32_t unionCoinRefresh = 0;
    void fields(auto& io) { io(lists, unionCoinRefresh); }
};

/// An encounter shop has opened.
using ShopNew = RecordMessage<10713, RolledShopList>;

struct ShopRefresh {
    static constexpr MessageId id = 10720;
    uint16_t shopID = 0;
    void fields(auto& io) { io(shopID); }
};

struct ShopRefreshResult {
    static constexpr MessageId id = 10721;
    uint8_t result = 0;
    std::vector<RolledShopList> lists;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(lists);
    }
};

inline constexpr ResultText shopRefreshFailures[] = {
    {2, "钻石不足"},
    {otherResult, "未知错误"},
};

using ShopAutoRefresh = RecordMessage<10730, RolledShopList>;
