#include "Game/battle/data/FightReward.h"

std::vector<FightDrop> p_reward::dropList() const {
    std::vector<FightDrop> drops;
    for (const Zan_ItemView& item : itemDrops) {
        // A count too large for the field must not pass for a monster's.
        const auto count = static_cast<int16_t>(std::min<int>(item.itemNum, INT16_MAX));
        drops.push_back({item.itemTypeID, item.itemLevel, static_cast<uint8_t>(item.itemRank), count});
    }
    for (const Zan_GerView& ger : gerDrops) {
        drops.push_back({ger.gerTypeID, ger.gerLevel, ger.gerQuality, FightDrop::monsterCount});
    }
    return drops;
}
