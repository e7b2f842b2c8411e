/*
 * Reads the bounty dungeons and their reward lists from XML into one BountyTables value. Dungeon
 * kinds count from 1 and the array from 0, so loading and lookup both subtract 1.
 */
#include "Game/pve/data/BountyTables.h"

#include "Common/Lookup.h"
#include "Game/pve/data/StageRows.h"

void Vey_BountyUnitInfo::init(const Zan_XmlNode& node) {
    node.read("id", chapterID).read("boss_name", name).read("boss_ico1", icon).read("rewardid", rewardID);
    node.read("normal", normal).read("open", open).read("empty", empty);
}

BountyTables BountyTables::load() {
    BountyTables tables;
    tables.rewards = readRewardLists(readTable("xml/bounty/bountyrreward.xml"), "bountyreward");

    const Zan_XmlNode root = readTable("xml/bounty/bounty_dungeon.xml");
    root.inOrder().read("resource", tables.resourceFile);
    for (const Zan_XmlNode* dungeon : filledChildren(root, "bounty_dungeon", emptyGeneralLine)) {
        int32_t kind = 1;
        dungeon->inOrder().read("dun_id", kind);
        // Widening before the subtraction keeps even the smallest kind from overflowing. A dungeon
        // of a kind without a slot is skipped.
        auto* bosses = elementAt(tables.dungeons, int64_t{kind} - 1);
        if (!bosses) continue;
        std::vector<Vey_BountyUnitInfo> chain = dungeon->rows<Vey_BountyUnitInfo>("boss");
        // Bosses with the ids 4, 7 and 9 get 7, 9 and 0 as their next. Linking happens before the
        // insert, so two dungeon elements of one kind are not joined.
        for (size_t i = 1; i < chain.size(); ++i) chain[i - 1].nextChapterID = chain[i].chapterID;
        bosses->insert(bosses->end(), chain.begin(), chain.end());
    }
    return tables;
}

std::span<const Vey_BountyUnitInfo> BountyTables::bossesOf(int kind) const {
    if (const auto* bosses = elementAt(dungeons, int64_t{kind} - 1)) return *bosses;
    return {};
}
