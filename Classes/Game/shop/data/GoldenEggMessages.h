// The messages of the golden egg: its phases, the smash, and the goods of its two point shops.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/player/data/Zan_RewardData.h"

/// The event's four items.
namespace EggTool {
inline constexpr uint32_t silverHammer = 32020;
inline constexpr uint32_t goldenHammer = 32021;
inline constexpr uint32_t potion = 32022;
inline constexpr uint32_t luckyCharm = 32023;
}  // namespace EggTool

enum class GoldenEggStatus : uint8_t { unknown, smashing, exchanging, closed };

/// A push that carries nothing for the client.
inline constexpr MessageId goldenEggNoticeId = 21102;

struct GoldenEggSmash {
    static constexpr MessageId id = 21103;
    static constexpr size_t maxUseItems = 3;
    uint32_t hammer = 0;
    std::vector<uint32_t> useItems;
    void fields(auto& io) { io(hammer, useItems); }
};

struct GoldenEggSmashResult {
    static constexpr MessageId id = 21104;
    /// The results that break the egg.
    static constexpr uint8_t gavePoints = 1, wasEmpty = 4, gaveReward = 6;

    uint8_t result = 0;
    /// The new total.
    uint32_t score = 0;
    Vey_RewardView rewards;

    bool gaveSomething() const { return result == gavePoints || result == gaveReward; }
    void fields(auto& io) {
        io(result);
        if (gaveSomething()) io(score, rewards);
    }
};

inline constexpr ResultText goldenEggSmashFailures[] = {
    {2, TextId{"50000132"}}, {3, TextId{"50000133"}},     {5, TextId{"50000135"}},
    {7, "使用药水不存在"},   {8, "亲爱的训练师请砸慢点"},
};

struct GoldenEggPoints {
    uint32_t score = 0;
    /// Server time at which they expire.
    int32_t endTime = 0;
    void fields(auto& io) { io(score, endTime); }
};

using GoldenEggRoleInfo = EmptyMessage<21107>;

struct GoldenEggRoleInfoReply {
    static constexpr MessageId id = 21108;
    GoldenEggPoints points;
    std::vector<uint32_t> unused;
    void fields(auto& io) { io(points, unused); }
};

using GoldenEggPointsUpdate = RecordMessage<21114, GoldenEggPoints>;

struct Vey_GoldenEggShopData {
    uint32_t goodsID = 0;
    Zan_RewardData reward;
    /// The price.
    uint32_t score = 0;
    Currency moneyType = Currency::none;
    /// All bits set for no limit.
    uint32_t maxBuyTimes = 0;
    uint32_t buytime = 0;
    uint32_t shopID = 0;
    void fields(auto& io) { io(goodsID, reward, score, moneyType, maxBuyTimes, buytime, shopID); }
};

using GoldenEggShop = EmptyMessage<21109>;

struct GoldenEggShopReply {
    static constexpr MessageId id = 21110;
    uint8_t result = 0;
    std::vector<Vey_GoldenEggShopData> goods;
    int32_t shopEndTime = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(goods);
        io(shopEndTime);
    }
};

inline constexpr ResultText goldenEggShopFailures[] = {{2, TextId{"50000139"}}};

using GoldenEggOpen = EmptyMessage<21112>;

struct GoldenEggOpenReply {
    static constexpr MessageId id = 21113;
    GoldenEggStatus status = GoldenEggStatus::unknown;
    /// Of the current phase.
    int32_t endTime = 0;
    void fields(auto& io) { io(status, endTime); }
};
