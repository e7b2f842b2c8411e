/*
 * Reads the tiers from an XML table into a map keyed by tier type, then answers lookups for tiers
 * and their score thresholds.
 */
#include "Game/pvp/data/DoubleBattleTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void Vey_DoubleBattleRankTemplete::init(const Zan_XmlNode& node) {
    node.read("type", rankType).read("name", name);
    node.read("icon", icon).read("boxicon", boxIcon).read("wordicon", wordIcon);
    for (const Zan_XmlNode* level : node.queryNodesByName("level")) {
        // A threshold number listed twice keeps its first score.
        levelScores.try_emplace(level->get<int>("num"), level->get<int>("score"));
    }
    rewards = node.rows<RewardTempleteValue>("rewards|reward");
}

// tierProgress leans on the 0: at level 0 it asks for threshold 6, gets 0 and falls back to
// threshold 1.
int Vey_DoubleBattleRankTemplete::getLevelScore(int number) const {
    const int* score = valueAt(levelScores, number);
    return score ? *score : 0;
}

DoubleBattleTables DoubleBattleTables::load() {
    using Tier = Vey_DoubleBattleRankTemplete;
    const Zan_XmlNode root = readTable("xml/doublebattle.xml");
    DoubleBattleTables tables{.tiers = indexBy(&Tier::rankType, root.rows<Tier>("rank"))};
    root.inOrder().read("Resource1", tables.image).read("Resource2", tables.image2);
    return tables;
}

const Vey_DoubleBattleRankTemplete* DoubleBattleTables::findTier(int8_t type) const {
    if (const auto* tier = valueAt(tiers, type)) return tier;
    // The map is sorted by type, so its first entry is the lowest tier.
    return tiers.empty() ? nullptr : &tiers.begin()->second;
}
