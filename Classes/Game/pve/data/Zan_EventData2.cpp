/*
 * Loads the Hua Rong floors and the rank rewards, and looks both up. Rewards go into a fixed grid
 * of stars by ranks, and entries outside it are dropped.
 */
#include "Game/pve/data/Zan_EventData2.h"

#include "Common/Lookup.h"
#include "Game/pve/data/StageRows.h"

HuaRongTables HuaRongTables::load() {
    HuaRongTables tables;
    const Zan_XmlNode floors = readTable("xml/huarong_dungeon.xml");
    for (const Zan_XmlNode* floor : filledChildren(floors, "Dungeon", emptyChapterLine)) {
        tables.floors.emplace_back().initHuaRongFloor(*floor);
    }

    const Zan_XmlNode rewards = readTable("xml/huarong_star_reward.xml");
    for (const Zan_XmlNode* starNode : rewards.queryNodesByName("star")) {
        int32_t star = 0;
        starNode->inOrder().read("num", star);
        // The file counts from 1 and the grid from 0: star 4 goes to index 3, while a missing star
        // gives -1 and is skipped. Subtracting in 64 bits can't overflow.
        auto* ranks = elementAt(tables.rankRewards, int64_t{star} - 1);
        if (!ranks) continue;
        for (const Zan_XmlNode* reward : starNode->queryNodesByName("reward")) {
            int32_t rank = 0;
            AttributeCursor cursor = reward->inOrder().read("rank", rank);
            // Rank 10 fills the last place and rank 11 is dropped. The cursor already stands after
            // "rank", so "gold" must follow it in the file.
            if (std::string* text = elementAt(*ranks, int64_t{rank} - 1)) cursor.read("gold", *text);
        }
    }
    return tables;
}

const Zan_DungeonData* HuaRongTables::getDungeonByID(uint16_t id) const {
    return findBy(floors, &Zan_DungeonData::id, id);
}

// The reward for star 2 and rank 3 is getReward(1, 2).
std::string HuaRongTables::getReward(int starIndex, int rankIndex) const {
    const auto* ranks = elementAt(rankRewards, starIndex);
    const std::string* text = ranks ? elementAt(*ranks, rankIndex) : nullptr;
    return text ? *text : "";
}
