// The tables under "xml/item/" that the item manager holds, and the look-ups in them.
#pragma once

#include <unordered_map>
#include <vector>

#include "Common/IdIndex.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/player/data/RankBonus.h"
#include "Game/player/data/RewardTempleteValue.h"

/// What raising an item from a rank costs.
struct Zan_ItemQualityCostTemplete {
    uint8_t star = 0;
    uint16_t quality = 0;
    /// Reputation, for trainer equipment.
    int64_t coin = 0;
};

/// What an item with a use rule is for.
enum class ItemUseType : uint8_t {
    none = 0,
    energy = 1,
    exploreTries = 2,
    challengeTries = 3,
    littleHorn = 4,
    bigHorn = 5,
    littleRedPaper = 6,
    bigRedPaper = 7,
};

struct Vey_UseItemRule {
    uint16_t itemTID = 0;
    /// The uses left today.
    int lastTime = 0;
    ItemUseType type = ItemUseType::none;
};

/// A daily, level or title reward.
struct RewardTemplete {
    uint8_t id = 0;
    RewardValues values;
};

struct ResolveQualityInfo {
    std::string description;
    int exp = 0;
};

class ItemTables {
public:
    static constexpr int unlimitedUses = -1;
    static constexpr uint8_t lastTreasureRank = 9;

    /// A file that cannot be read leaves its table empty.
    ItemTables();
    ItemTables(const ItemTables&) = delete;

    // Templates. An unknown id gives null, 0, false or an empty text.

    const ItemTemplete* getItemTempleteByID(uint32_t tid) const;
    /// The same without the log line for an unknown id.
    const ItemTemplete* findTemplete(uint32_t tid) const;
    const std::map<uint16_t, ItemTemplete>& getItemTemplete() const { return templates_; }
    uint8_t getItemQualityByTid(uint32_t tid) const;
    std::string getItemNameByTid(uint32_t tid) const;
    std::string realNameByTypeID(uint16_t tid) const { return getItemNameByTid(tid); }
    bool canBeEnhancedByItemTid(uint32_t tid) const;

    // Ranks.

    /// The row of the list that the item's type uses, or null.
    const Zan_ItemQualityCostTemplete* getQualityCost(const ItemTemplete& kind, uint16_t quality) const;
    /// Ranks above 10 have the bonus of rank 10.
    const RankAddTempLete* getRankAddByStarAndRank(uint8_t star, uint8_t rank) const;

    // Treasures.

    /// The experience at which a treasure leaves the rank.
    uint16_t getExpByRank(uint8_t rank, uint8_t star) const;
    uint8_t getRankByExp(uint16_t exp, uint8_t star) const;
    /// The index is the attribute's code less 3.
    int getTresureOtherAttributeValue(int index, uint8_t rank) const;

    // Uses per day.

    /// Restores the day's counts.
    void initUseItemLastTimes();
    /// A rule without a type keeps the stored one.
    void setUseItemLastTimes(const Vey_UseItemRule& rule);
    int getUseItemLastTimesByTID(uint16_t tid) const;
    ItemUseType getUseItemType(uint16_t tid) const;
    std::vector<uint16_t> getUseItemTidByType(ItemUseType type) const;

    // The reward bar.

    const std::vector<RewardTemplete>& getDailyRewardTemplete() const { return dailyRewards_; }
    const std::vector<RewardTemplete>& getLevelRewardTemplete() const { return levelRewards_; }
    const std::vector<RewardTemplete>& getTitleRewardTemplete() const { return titleRewards_; }

    // Resolving.

    float calculateItemValue(ResolveKind kind, int star, uint8_t rank) const;
    /// The index of the band that the value falls in; -1 below the first.
    int getResolveGrade(int value) const;
    /// The text of the band that the value falls in; empty below the first.
    std::string getResolveValueDesc(int value) const;

private:
    using TreasureExp = std::array<uint16_t, lastTreasureRank + 1>;

    void initItemTemplete();
    void initQualityCost();
    void initRoleItemRank();
    void initDailyRewardTemplete();
    void initLevelRewardTemplete();
    void initTitleRewardTemplete();
    void initExp();
    void initItemRank();
    void initRankAdd();
    void initResolveValues();

    const Vey_UseItemRule* useRuleOf(uint16_t tid) const;
    const TreasureExp& treasureExpOf(uint8_t star) const { return star == 5 ? treasureExp5_ : treasureExp_; }

    std::map<uint16_t, ItemTemplete> templates_;
    /// The same by index, since ordering a bag looks up every item.
    IdIndex<const ItemTemplete> templateOfId_;
    std::vector<Zan_ItemQualityCostTemplete> qualityCosts_;
    std::vector<Zan_ItemQualityCostTemplete> roleQualityCosts_;
    /// In the table's order, then the server's, which is that of the lists that show them.
    std::vector<Vey_UseItemRule> useRules_;
    /// Where each item's rule is in them, since a reply may set the rules of thousands of items.
    std::unordered_map<uint16_t, size_t> useRuleAt_;
    /// By star, then rank.
    std::map<uint8_t, std::map<uint8_t, RankAddTempLete>> rankAdds_;
    TreasureExp treasureExp_{};
    TreasureExp treasureExp5_{};
    /// For each of the attributes 3 to 16, by rank.
    std::array<std::map<uint8_t, int>, 14> treasureValues_;
    std::vector<RewardTemplete> dailyRewards_;
    std::vector<RewardTemplete> levelRewards_;
    std::vector<RewardTemplete> titleRewards_;
    /// By kind and star.
    std::map<std::pair<ResolveKind, int>, float> resolveValues_;
    std::vector<ResolveQualityInfo> resolveBands_;
};
