// One entry of a reward, in the form that every pop-up shows, whichever way the reward arrived.
#pragma once

#include <vector>

#include "Game/player/data/Currency.h"

struct Zan_XmlNode;

/// A currency is an item: see CurrencyItem.
enum class RewardKind : uint8_t { none = 0, item = 1, monster = 2 };

struct RewardTempleteValue {
    RewardKind type = RewardKind::none;
    /// The item's or the monster's template.
    uint16_t valueID = 0;
    uint32_t number = 0;

    /// From a table's "reward" element.
    void init(const Zan_XmlNode& node);
    bool operator==(const RewardTempleteValue&) const = default;
};

using RewardValues = std::vector<RewardTempleteValue>;

/// Adds to the first entry of the same kind and template, or else appends.
void mergeReward(RewardValues& values, const RewardTempleteValue& entry);
