// The messages of the month's daily sign-in.
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/Vey_RewardView.h"

struct Vey_SingleSignReward {
    /// The number of signed days that the slot belongs to, from 1.
    uint8_t signCount = 0;
    Vey_RewardView rewards;
    bool isGet = false;

    // The order of the arguments is the order of the fields in the message.
    void fields(auto& io) { io(signCount, rewards, isGet); }
};

using SignRewardInfo = EmptyMessage<20701>;

struct SignRewardInfoReply {
    static constexpr MessageId id = 20702;
    uint8_t result = 0;
    std::vector<Vey_SingleSignReward> monthSigns;
    std::vector<Vey_SingleSignReward> sumSigns;
    uint8_t sumSignCount = 0;
    bool isGetSignReward = false;
    void fields(auto& io) {
        io(result);
        // These follow only a result of 1, so result has to be handled first; otherwise both lists
        // stay empty.
        if (result == 1) io(monthSigns, sumSigns, sumSignCount, isGetSignReward);
    }
};

enum class SignRewardKind : uint8_t { today = 1, cumulative };

struct SignReward {
    static constexpr MessageId id = 20704;
    // Starts as 0, which is neither of the kinds, so a sender has to set it.
    SignRewardKind kind{};
    uint8_t signCount = 0;
    void fields(auto& io) { io(kind, signCount); }
};

struct SignRewardResult {
    static constexpr MessageId id = 20705;
    uint8_t result = 0;
    SignRewardKind kind{};
    uint8_t signCount = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        // Kind and sign count come with a refusal too, so the claim it answers can still be told.
        io(result, kind, signCount);
        if (result == 1) io(rewards);
    }
};
