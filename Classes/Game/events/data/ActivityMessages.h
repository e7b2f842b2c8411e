// The messages of the configured activities, the energy gifts and the emperor's sign-in.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/events/data/Zan_MoneyEevntData.h"

using ActivityGetList = EmptyMessage<11901>;
using ActivityListReply = ValueMessage<11902, std::vector<ActivityHeading>>;

using ActivityInfo = ValueMessage<11910, uint16_t>;

struct ActivityInfoReply {
    static constexpr MessageId id = 11911;
    uint16_t activityID = 0;
    ActivityDetails details;
    /// 1 overrides the stop time.
    uint8_t permanent = 0;
    void fields(auto& io) { io(activityID, details, permanent, wire::Unused{1}); }
};

struct ActivityDraw {
    static constexpr MessageId id = 11920;
    uint16_t activityID = 0;
    uint16_t drawID = 0;
    /// Empty for a row that is drawn as a whole.
    Zan_RewardData chosen;
    void fields(auto& io) { io(activityID, drawID, chosen); }
};

struct ActivityDrawResult {
    static constexpr MessageId id = 11921;
    uint8_t result = 0;
    uint16_t activityID = 0;
    uint16_t drawID = 0;
    uint16_t alreadyDrawTimes = 0;
    uint16_t canDrawTimes = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(activityID, drawID, alreadyDrawTimes, canDrawTimes);
    }
};

struct ActivityUnitUpdate {
    static constexpr MessageId id = 11940;
    uint16_t activityID = 0;
    uint16_t drawID = 0;
    uint16_t canDrawTimes = 0;
    void fields(auto& io) { io(activityID, drawID, canDrawTimes); }
};

struct ActivityTotalUpdate {
    static constexpr MessageId id = 11941;
    uint16_t activityID = 0;
    uint32_t typeValue = 0;
    void fields(auto& io) { io(activityID, typeValue); }
};

using ActivityEnergy = EmptyMessage<11943>;
using ActivityEnergyReply = ValueMessage<11944, std::vector<Zan_MoneyEventEnergy>>;

using RoleGetEnergy = EmptyMessage<10126>;
using RoleGetEnergyResult = ResultMessage<10127>;

using ActivitySignEmperorInfo = EmptyMessage<11945>;
using ActivitySignEmperorReply = RecordMessage<11946, Zan_MoneySignEmperor>;

/// A kind of reward and its value: an amount, or for an item or a monster its template above and its count
/// below.
struct EmperorReward {
    enum Kind : uint8_t { coins = 1, diamonds, badges, roleExp, gerExp, item, monster };
    uint8_t kind = 0;
    uint32_t value = 0;
    void fields(auto& io) { io(kind, value); }
};

/// The rewards come only with success.
struct EmperorRewardResult {
    uint8_t result = 0;
    std::vector<EmperorReward> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};

using ActivitySignGetReward = EmptyMessage<11947>;
using ActivitySignRewardResult = RecordMessage<11948, EmperorRewardResult>;
inline constexpr ResultText emperorBoxFailures[] = {
    {2, "已领取过了"}, {3, "未达到领取条件"}, {4, "未知错误"}};

using ActivitySignUp = EmptyMessage<11949>;
using ActivitySignUpResult = RecordMessage<11950, EmperorRewardResult>;
inline constexpr ResultText emperorSignFailures[] = {{2, "已签过到"}, {3, "未达到签到条件"}, {4, "未知错误"}};
