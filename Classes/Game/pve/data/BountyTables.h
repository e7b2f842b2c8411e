// The three bounty dungeons, each a chain of bosses with a reward box for every boss.
#pragma once

#include <array>

#include "Game/pve/data/RewardLists.h"

/// One boss.
struct Vey_BountyUnitInfo {
    /// The boss's id.
    int16_t chapterID = 0;
    /// The boss that follows; 0 after the last.
    int16_t nextChapterID = 0;
    std::string name;
    /// A monster template.
    int16_t icon = 0;
    int16_t rewardID = 0;
    /// The box's pictures: not earned, claimable, claimed.
    std::string normal;
    std::string open;
    std::string empty;

    void init(const Zan_XmlNode& node);
};

struct BountyTables {
    std::array<std::vector<Vey_BountyUnitInfo>, 3> dungeons;
    RewardLists rewards;
    /// The sheet of the boxes' pictures.
    std::string resourceFile;

    static BountyTables load();

    /// In the order of the chain; none for a kind outside 1 to 3.
    std::span<const Vey_BountyUnitInfo> bossesOf(int kind) const;
};
