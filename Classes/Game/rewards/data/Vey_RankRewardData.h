// What a feature's ranking pays for each band of ranks: an entry of "xml/reward.xml".
#pragma once

#include <array>
#include <optional>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/Zan_RewardData.h"

struct RankReward {
    /// Its page, from 0.
    int markIndex = 0;
    std::string rank;
    std::vector<PropInfo> items;
    /// Its place on its page, from 1.
    int ordinal = 0;
};

struct Vey_RankRewardData {
    /// Any other number reads like a plain list, and shows like a paged one.
    enum class RewardType { plain = 1, paged = 2 };
    static constexpr int pageCount = 3;

    int functionType = 0;
    RewardType rewardType{};
    std::string mainTitle;
    std::array<std::string, pageCount> markTitles;
    std::vector<RankReward> rewards;

    /// The last entry of that function type.
    static std::optional<Vey_RankRewardData> readRewardByType(int functionType);
    void init(const Zan_XmlNode& node);

    std::vector<RankReward> rewardsOnPage(int page) const;

private:
    void readBands(const Zan_XmlNode& parent, int page);
};
