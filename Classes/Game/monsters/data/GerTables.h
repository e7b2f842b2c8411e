// The kinds of monster and what their growth costs: experience by level, coins and items by rank.
#pragma once

#include <map>

#include "Game/monsters/data/GerTemplete.h"

/// The coins that reaching a rank takes in all.
struct Zan_GerQualityCostTemplete {
    uint8_t star = 0;
    uint16_t quality = 0;
    int64_t coin = 0;
};

struct Zan_GerQualityCostSpecialTempleteValue {
    uint16_t itemTypeID = 0;
    uint32_t num = 0;
};

/// The items that a rank-up into the next form costs.
struct Zan_GerQualityCostSpecialTemplete {
    uint16_t costID = 0;
    std::vector<Zan_GerQualityCostSpecialTempleteValue> items;
};

struct GerTables {
    std::map<uint16_t, GerTemplete> templates;
    /// The total experience at which each level ends.
    std::array<uint64_t, maxGerLevel + 1> expByLevel{};
    std::vector<Zan_GerQualityCostTemplete> qualityCostList;
    std::vector<Zan_GerQualityCostSpecialTemplete> godCostList;

    static GerTables load();

    /// A level outside the table counts as the nearest one in it.
    uint64_t getExpByLevel(int level) const;
    uint16_t calLevelByExp(uint64_t exp) const;

    const Zan_GerQualityCostTemplete* findQualityCost(int star, int rank) const;
    /// What the new rank is worth, less what the monster and its material are. The new rank's whole worth
    /// when the table lacks one of theirs.
    int64_t calRankUpCoins(int star, int rank, int materialStar, int materialRank) const;
    /// Null at any rank but 9 and 19.
    const Zan_GerQualityCostSpecialTemplete* findGodCost(const GerTemplete& kind, int rank) const;
};
