// The messages of the VIP shop: the goods of each VIP level, and buying one.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Zan_RewardData.h"

/// What a VIP-shop price is paid in.
enum class VipShopCost : uint8_t { diamonds = 1, coins = 2, reputation = 3 };

struct p_activity_vip_shop {
    /// The level whose tab lists it, and the least the buyer needs.
    uint8_t vip = 0;
    /// With the level, names the goods.
    uint8_t shell = 0;
    VipShopCost costType = VipShopCost::diamonds;
    uint32_t total = 0;
    uint32_t used = 0;
    /// The former price, shown crossed out.
    uint32_t money = 0;
    uint32_t now = 0;
    Zan_RewardData reward;
    uint16_t boxIcon = 0;
    std::string name;
    void fields(auto& io) { io(vip, shell, costType, total, used, money, now, reward, boxIcon, name); }

    uint8_t getVip() const { return vip; }
    /// Empty for a reward of nothing.
    RewardValues getDetail() const { return reward.convert2TemplateValueArray(); }
};

using ActivityVipShop = EmptyMessage<11965>;

struct ActivityVipShopReply {
    static constexpr MessageId id = 11966;
    /// Server time.
    uint32_t endTime = 0;
    std::vector<p_activity_vip_shop> goods;
    void fields(auto& io) { io(endTime, goods); }
};

struct ActivityVipShopBuy {
    static constexpr MessageId id = 11968;
    uint8_t vip = 0;
    uint8_t shell = 0;
    void fields(auto& io) { io(vip, shell); }
};

struct ActivityVipShopBuyResult {
    static constexpr MessageId id = 11969;
    static constexpr uint8_t bought = 1;
    uint8_t result = 0;
    void fields(auto& io) { io(result); }
};

inline constexpr ResultText vipShopBuyFailures[] = {
    {2, "货币不足"}, {3, "购买次数不足"}, {4, "没有这个商品信息"}};
