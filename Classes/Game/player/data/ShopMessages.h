// The messages of the shops. The adventure's encounter shops and the stone war hear the same replies as the
// shop manager.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/player/data/Zan_RewardData.h"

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

inline constexpr ResultText shopBuyFailures[] = {
    {2, TextId{"10000096"}},  {3, TextId{"10000095"}},           {4, TextId{"40000053"}},
    {5, TextId{"60000016"}},  {6, TextId{"60000017"}},           {7, TextId{"60000018"}},
    {8, TextId{"60000019"}},  {9, TextId{"60000021"}},           {10, TextId{"60000020"}},
    {11, TextId{"60000026"}}, {12, TextId{"50000141"}},          {15, TextId{"30000043"}},
    {16, TextId{"30000083"}}, {otherResult, TextId{"60000002"}},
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

/// One of the union shop's limited goods.
struct Vey_UnionShopInfo {
    /// The id of the goods, not of a shop.
    int8_t shopID = 0;
    /// Of the union.
    int8_t levelLimit = 0;
    int16_t buyTimesLimit = 0;
    int16_t useTimes = 0;
    int16_t costUnionCoin = 0;
    Zan_RewardData reward;

    void fields(auto& io) { io(shopID, levelLimit, buyTimesLimit, useTimes, costUnionCoin, reward); }

    RewardValues rewardArray() const { return reward.convert2TemplateValueArray(); }
};

using ShopFamilyLimitInfo = EmptyMessage<10722>;

struct ShopFamilyLimitInfoReply {
    static constexpr MessageId id = 10723;
    uint8_t result = 0;
    std::vector<Vey_UnionShopInfo> goods;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(goods);
    }
};

using ShopFamilyLimitBuy = ValueMessage<10724, int8_t>;
using ShopFamilyLimitBuyResult = ResultMessage<10725>;

inline constexpr ResultText shopFamilyLimitBuyFailures[] = {
    {2, TextId{"50000114"}}, {3, TextId{"50000115"}}, {4, TextId{"50000116"}},
    {5, TextId{"50000117"}}, {6, TextId{"50000118"}},
};
