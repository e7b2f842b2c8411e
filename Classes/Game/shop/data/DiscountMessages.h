// The messages of the limited-time sales: discount activities and panic buy.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/items/data/p_sell_reward_unit.h"
#include "Game/player/data/Vey_RewardView.h"

enum class DiscountType : uint8_t { none, pay, exchange };

struct p_activity_unit {
    uint32_t activityID = 0;
    /// The key of the do-not-show-again setting.
    uint32_t realActivityID = 0;
    uint64_t beginTime = 0;
    uint64_t endTime = 0;
    DiscountType type = DiscountType::none;
    /// What the player has recharged since it began.
    uint32_t payInThisActivity = 0;
    void fields(auto& io) { io(activityID, realActivityID, beginTime, endTime, type, payInThisActivity); }
};

using DiscountActivityList = EmptyMessage<20301>;

struct DiscountActivityListReply {
    static constexpr MessageId id = 20302;
    uint8_t result = 0;
    std::vector<p_activity_unit> activities;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(activities);
    }
};

struct p_exchange_config_unit {
    uint32_t ID = 0;
    p_sell_reward_unit cost;
    p_sell_reward_unit gain;
    /// Exchanges made, and allowed.
    uint32_t times = 0;
    uint32_t totalTimes = 0;
    void fields(auto& io) { io(ID, cost, gain, times, totalTimes); }
};

struct p_pay_config_unit {
    uint32_t ID = 0;
    /// The recharge that earns it.
    uint32_t payRank = 0;
    p_sell_reward_unit reward;
    /// Claims made, and allowed.
    uint32_t times = 0;
    uint32_t totalTimes = 0;
    void fields(auto& io) { io(ID, payRank, reward, times, totalTimes); }
};

/// What the current activity of one type offers. Windows use the first offer.
template <class Offer>
struct DiscountConfig {
    std::string text;
    std::vector<Offer> offers;
    uint32_t activityID = 0;
    void fields(auto& io) { io(text, offers, activityID); }
};

template <MessageId Id, class Offer>
struct DiscountConfigReply {
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    DiscountConfig<Offer> config;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(config);
    }
};

using DiscountExchangeInfo = EmptyMessage<20304>;
using DiscountExchangeInfoReply = DiscountConfigReply<20305, p_exchange_config_unit>;
using DiscountPayActivityInfo = EmptyMessage<20312>;
using DiscountPayActivityInfoReply = DiscountConfigReply<20313, p_pay_config_unit>;

struct DiscountClaim {
    uint32_t activityID = 0;
    uint32_t offerID = 0;
    void fields(auto& io) { io(activityID, offerID); }
};

struct DiscountClaimResult {
    uint8_t result = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(wire::Unused{8}, rewards);
    }
};

using DiscountExchange = RecordMessage<20310, DiscountClaim>;
using DiscountExchangeResult = RecordMessage<20311, DiscountClaimResult>;
using DiscountPayActivity = RecordMessage<20315, DiscountClaim>;
using DiscountPayActivityResult = RecordMessage<20316, DiscountClaimResult>;

inline constexpr TextId discountUnavailable{"30000015"};
inline constexpr ResultText discountExchangeFailures[] = {{4, TextId{"30000013"}},
                                                          {otherResult, discountUnavailable}};
inline constexpr ResultText discountPayFailures[] = {{4, TextId{"30000014"}},
                                                     {otherResult, discountUnavailable}};

struct p_panic_buy_config {
    uint32_t ID = 0;
    p_sell_reward_unit price;
    p_sell_reward_unit goods;
    /// The player's purchases, and their limit.
    uint32_t buytime = 0;
    uint32_t personbuytime = 0;
    /// The stock that is left for all players.
    uint32_t totaltime = 0;
    uint64_t begintime = 0;
    uint64_t endtime = 0;
    void fields(auto& io) { io(ID, price, goods, buytime, personbuytime, totaltime, begintime, endtime); }
};

using PanicBuyInfo = EmptyMessage<20401>;

struct PanicBuyInfoReply {
    static constexpr MessageId id = 20402;
    uint8_t result = 0;
    std::vector<p_panic_buy_config> offers;
    std::string text;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(offers, text);
    }
};

/// A flash-sale offer, by its id: all 32 bits of it, or another offer would be bought.
using PanicBuyOnce = ValueMessage<20404, uint32_t>;

/// The reply to a purchase, which is the panic-buy window's to read.
struct PanicBuyOnceResult {
    static constexpr MessageId id = 20405;
    uint8_t result = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};
inline constexpr MessageId panicBuyOnceResultId = PanicBuyOnceResult::id;
inline constexpr ResultText panicBuyFailures[] = {{2, TextId{"30000025"}},
                                                  {3, TextId{"30000026"}},
                                                  {4, TextId{"30000027"}},
                                                  {5, TextId{"30000028"}},
                                                  {otherResult, TextId{"30000029"}}};
