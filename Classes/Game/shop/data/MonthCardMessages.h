// The messages of the month cards: the big card (1) and the little card (2).
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/p_reward_info2.h"

// The values are what the messages carry, one byte each, so renumbering a card changes the
// requests and replies that name it.
enum class MonthCard : uint8_t { big = 1, little = 2 };

using MonthVipInfo = EmptyMessage<14701>;

struct MonthVipInfoReply {
    static constexpr MessageId id = 14702;
    int16_t bigNeedGold = 0;
    int16_t littleNeedGold = 0;
    int32_t restBigDays = 0;
    int32_t restLittleDays = 0;
    int32_t lastBuyBigTime = 0;
    int32_t lastBuyLittleTime = 0;
    int32_t lastGetBigTime = 0;
    int32_t lastGetLittleTime = 0;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int8_t onceBigDay = 0;
    int8_t onceLittleDay = 0;
    int16_t openLevel = 0;
    int16_t everyDayBigGold = 0;
    int16_t everyDayLittleGold = 0;
    p_reward_info2 bigRewardInfo;
    p_reward_info2 littleRewardInfo;
    int8_t isPayBig = 0;
    int8_t isPayLit = 0;
    void fields(auto& io) {
        // The three calls together give the order of the fields in the message, the big card
        // before the little one in each pair. A field moved, dropped or given another width here
        // shifts the reading of those after it.
        io(bigNeedGold, littleNeedGold, restBigDays, restLittleDays, lastBuyBigTime, lastBuyLittleTime);
        io(lastGetBigTime, lastGetLittleTime, startTime, endTime, onceBigDay, onceLittleDay, openLevel);
        io(everyDayBigGold, everyDayLittleGold, bigRewardInfo, littleRewardInfo, isPayBig, isPayLit);
    }
};

/// A card that a payment has credited.
struct MonthVipSuccess {
    static constexpr MessageId id = 14703;
    // Starts at 0, which is neither card, until a message fills it in.
    MonthCard type{};
    uint16_t days = 0;
    p_reward_info2 granted;
    void fields(auto& io) { io(type, days, granted); }
};

using MonthVipGetReward = ValueMessage<14704, MonthCard>;

struct MonthVipGetRewardResult {
    static constexpr MessageId id = 14705;
    uint8_t result = 0;
    uint16_t amount = 0;
    void fields(auto& io) {
        // Has to come first: the test below uses the value just read to tell whether an amount
        // follows. With another result the amount stays 0.
        io(result);
        if (result == 1) io(amount);
    }
};

using MonthVipBuy = ValueMessage<14706, MonthCard>;

struct MonthVipBuyResult {
    static constexpr MessageId id = 14707;
    uint8_t result = 0;
    uint16_t days = 0;
    std::vector<p_reward_info2> granted;
    void fields(auto& io) {
        io(result);
        // With any result but 1 nothing more is read, so the days stay 0 and the list of rewards
        // stays empty.
        if (result == 1) io(days, granted);
    }
};

inline constexpr uint8_t monthCardDiamondsShort = 4, monthCardStillRunning = 5;
