// The messages of the reward bar: the title, daily and level rewards.
#pragma once

#include "Game/items/data/ItemMessages.h"

enum class DailyRewardKind : uint8_t { title = 1, daily = 2, level = 3 };
enum class DailyRewardState : uint8_t { claimable = 0, claimed = 1, notReached = 2 };

struct DailyRewardValue {
    DailyRewardKind type{};
    /// The id of a reward template of that kind.
    uint8_t value = 0;
    DailyRewardState isGet = DailyRewardState::claimable;
    void fields(auto& io) { io(type, value, isGet); }
};

using DailyGetList = EmptyMessage<11001>;

struct DailyGetListReply {
    static constexpr MessageId id = 11002;
    std::vector<DailyRewardValue> states;
    void fields(auto& io) { io(states); }
};

struct DailyDraw {
    static constexpr MessageId id = 11005;
    DailyRewardKind kind{};
    void fields(auto& io) { io(kind); }
};

struct DailyDrawResult {
    static constexpr MessageId id = 11006;
    /// What the server answers besides success: the reward was drawn already, or the player has none yet.
    static constexpr uint8_t alreadyDrawn = 2, nothingToDraw = 3;
    uint8_t result = 0;
    DailyRewardValue state;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(state);
    }
};
