/*
 * Finds one feature's reward entry in the table and flattens its bands of ranks into a single
 * list, in which each band carries the number of its page. A paged entry is read mark by mark, and
 * any other directly from its own node as page 0, so readers of either kind can ask for a page.
 */
#include "Game/rewards/data/Vey_RankRewardData.h"

#include "Common/xml/Table.h"

std::optional<Vey_RankRewardData> Vey_RankRewardData::readRewardByType(int functionType) {
    std::optional<Vey_RankRewardData> found;
    for (Vey_RankRewardData& entry : readRows<Vey_RankRewardData>("xml/reward.xml", "rewards|reward")) {
        // A later match replaces an earlier one, so the loop must run to the last row.
        if (entry.functionType == functionType) found = std::move(entry);
    }
    return found;
}

void Vey_RankRewardData::init(const Zan_XmlNode& node) {
    node.read("function_type", functionType).read("reward_type", rewardType).read("main_title", mainTitle);
    if (rewardType != RewardType::paged) return readBands(node, 0);
    const auto marks = node.queryNodesByName("mark");
    // The shorter side sets the limit: of five marks, only the first three are read.
    for (size_t page = 0; page < std::min(marks.size(), markTitles.size()); ++page) {
        marks[page]->read("mark_title", markTitles[page]);
        readBands(*marks[page], static_cast<int>(page));
    }
}

void Vey_RankRewardData::readBands(const Zan_XmlNode& parent, int page) {
    int ordinal = 0;
    for (const Zan_XmlNode* band : parent.queryNodesByName("rankreward")) {
        RankReward reward{.markIndex = page, .rank = band->get<std::string>("rank"), .ordinal = ++ordinal};
        for (const Zan_XmlNode* item : band->queryNodesByName("item"))
            reward.items.push_back({item->get<uint32_t>("itemID"), item->get<uint32_t>("num")});
        rewards.push_back(std::move(reward));
    }
}

std::vector<RankReward> Vey_RankRewardData::rewardsOnPage(int page) const {
    std::vector<RankReward> rows = rewards;
    std::erase_if(rows, [page](const RankReward& row) { return row.markIndex != page; });
    return rows;
}
