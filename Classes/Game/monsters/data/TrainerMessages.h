// The messages by which the trainer learns and forgets a specialization.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/player/data/Vey_RewardInfo.h"

// Unscoped inside a struct, so the names keep their prefix and still convert to the int16_t that
// the messages carry.
struct Specialization {
    enum : int16_t { none = 0, water = 1001, fire = 1002, grass = 1003, thunder = 1004 };
};

// The result code that Vey_TrainerData tests before it changes the specialization.
inline constexpr uint8_t trSpecialSuccess = 1;

using TrSpecialInfo = EmptyMessage<15201>;

struct TrSpecialInfoReply {
    static constexpr MessageId id = 15202;
    int16_t specailID = 0;
    int32_t trainerID = 0;
    /// The price of forgetting.
    Vey_RewardInfo cost;
    // The order here is the order of the fields in the message.
    void fields(auto& io) { io(specailID, trainerID, cost); }
};

using TrSpecialSelect = ValueMessage<15203, int16_t>;
using TrSpecialSelectResult = ResultMessage<15204>;

using TrSpecialClear = EmptyMessage<15205>;
using TrSpecialClearResult = ResultMessage<15206>;

// The texts by result code for a refused clearing, which Vey_TrainerData hands to showResult.
inline constexpr ResultText trSpecialClearFailures[] = {{2, "消耗品不足"}, {3, "没有属性"}};
