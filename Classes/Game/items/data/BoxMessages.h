// The messages that open the bag's boxes. Both replies leave it to the client to remove what was opened.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Vey_RewardView.h"

/// The box's item type.
using BoxItem = ValueMessage<12001, uint16_t>;

struct BoxItemMulti {
    static constexpr MessageId id = 12013;
    uint16_t itemType = 0;
    uint8_t count = 0;
    void fields(auto& io) { io(itemType, count); }
};

struct OpenedBoxes {
    uint8_t result = 0;
    Vey_RewardView rewards;
    uint16_t itemType = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards, itemType);
    }
};

using BoxItemResult = RecordMessage<12002, OpenedBoxes>;
using BoxItemMultiResult = RecordMessage<12014, OpenedBoxes>;

inline constexpr ResultText boxItemFailures[] = {
    {2, "开启失败,道具不足."},
    {otherResult, "开启失败.!"},
};
