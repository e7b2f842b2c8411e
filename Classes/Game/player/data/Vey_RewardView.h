// The typed reward list that the newer replies carry: each entry a kind and one 32-bit value.
#pragma once

#include <optional>

#include "Game/player/data/RewardTempleteValue.h"

class Zan_LayerWindow;

struct TypedReward {
    enum class Kind : uint8_t { none, coins, diamonds, reputation, roleExp, gerExp, item, monster };

    Kind kind = Kind::none;
    /// An amount; for an item or a monster, the template in the high half and the count in the low.
    uint32_t value = 0;

    void fields(auto& io) { io(kind, value); }

    static TypedReward item(uint16_t typeID, uint16_t count = 1);
    static TypedReward monster(uint16_t typeID, uint16_t count = 1);

    /// None, and logged, for a kind that this client does not know.
    std::optional<RewardTempleteValue> readRewardTemplateValue() const;
};

struct Vey_RewardView {
    std::vector<TypedReward> entries;

    void fields(auto& io) { io(entries); }

    /// In wire order and unmerged, without the unknown kinds.
    RewardValues values() const;
    /// Pushes the pop-up for one reward, or the one for many, onto the window, which redraws when it
    /// closes. Shows nothing without a window or a reward.
    void showRewardMoreWithSerbuffer(Zan_LayerWindow* window) const;
};
