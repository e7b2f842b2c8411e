/*
 * Fills a reward entry from a table's node, and gathers entries so that further amounts of the
 * same reward raise one number instead of adding rows.
 */
#include "Game/player/data/RewardTempleteValue.h"

#include <limits>

#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlNode.h"

void RewardTempleteValue::init(const Zan_XmlNode& node) {
    node.read("rewardtype", type).read("rewardvalue", valueID).read("rewardnum", number);
}

void mergeReward(RewardValues& values, const RewardTempleteValue& entry) {
    RewardTempleteValue* same = findIf(values, [&](const RewardTempleteValue& value) {
        return value.type == entry.type && value.valueID == entry.valueID;
    });
    if (!same) return values.push_back(entry);
    // Adds no more than the room left below the type's maximum, so a huge sum stays at that
    // maximum instead of wrapping round to a small number.
    same->number += std::min(entry.number, std::numeric_limits<uint32_t>::max() - same->number);
}
