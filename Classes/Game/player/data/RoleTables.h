// The tables about the trainer: levels, the levels that open features, VIP rows and purchase prices.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RoleRecord.h"

/// The cumulative experience at which each level ends.
class RoleLevels {
public:
    RoleLevels() = default;
    explicit RoleLevels(const Zan_XmlNode& table);

    /// 0 for a level that the table lacks.
    int64_t expByLevel(int level) const;
    /// 0 past the last level.
    int levelByExp(uint64_t exp) const;
    /// Where the level of that experience ends; -1 past the last level.
    int64_t expByExp(uint64_t exp) const;
    /// The energy that the server grants on reaching the level; 0 for a level that the table lacks.
    int energyByLevel(int level) const;

private:
    struct Level {
        int value = 0;
        int64_t exp = 0;
        int energy = 0;
        void init(const Zan_XmlNode& node) {
            node.read("value", value).read("exp", exp).read("energy", energy);
        }
    };

    const Level* levelOf(uint64_t exp) const;

    std::vector<Level> levels_;
};

/// The trainer level that opens each feature.
struct UnlockLevels {
    uint16_t normal = 0;
    uint16_t adventure = 0;
    uint16_t carbon = 0;
    uint16_t hulao = 0;
    uint16_t huaRong = 0;
    uint16_t plunder = 0;
    uint16_t pvp = 0;
    uint16_t king = 0;
    uint16_t nanM = 0;
    uint16_t changban = 0;
    uint16_t challengeGod = 0;
    uint16_t aid = 0;
    uint16_t ones = 0;
    uint16_t onesSign = 0;
    uint16_t wushuang = 0;
    uint16_t advance = 0;
    uint16_t chat = 0;
    uint16_t sweep = 0;
    uint8_t emperor = 0;
    /// A VIP level.
    uint8_t sweepVip = 0;

    void init(const Zan_XmlNode& table);
};

struct Zan_VipConfig {
    int16_t level = 0;
    int32_t energyBuyLimit = 0;
    int32_t discoveryLimit = 0;
    int32_t pvpLimit = 0;
    int32_t plunderLimit = 0;
    int32_t coinBuyLimit = 0;
    /// The total recharge that reaches this level.
    int64_t lvuppay = 0;
    int32_t maxFriendNum = 0;
    int32_t pvpTeamPKBuyLimit = 0;

    void init(const Zan_XmlNode& node);
    /// Purchases a day; -1 for a kind that the rows do not limit.
    int buyLimit(kBuyTimesType kind) const;
};

struct VipTable {
    static constexpr int topLevel = 16;

    /// From VIP 0 upward: a level's row is found by its position.
    std::vector<Zan_VipConfig> rows;
    // What one purchase gives.
    uint16_t energyRecovery = 0;
    uint16_t discoveryRecovery = 0;
    uint16_t pvpRecovery = 0;
    uint16_t plunderRecovery = 0;
    int32_t coinRecovery = 0;

    void init(const Zan_XmlNode& table);
    /// A level past the rows has the last row's limits; without rows nothing can be bought.
    int buyLimit(uint8_t vipLevel, kBuyTimesType kind) const;
    /// 0 when there is no next level.
    int64_t missingPay(uint8_t vipLevel, int32_t paid) const;
};

/// The diamond price of a purchase, by the number already made that day.
class PurchasePrices {
public:
    PurchasePrices() = default;
    explicit PurchasePrices(const Zan_XmlNode& table);

    /// 0 when the table has no entry.
    int price(kBuyTimesType kind, int purchasesMade) const;

private:
    std::map<kBuyTimesType, std::map<int, int>> prices_;
};

struct RoleTables {
    RoleLevels levels;
    UnlockLevels unlockLevels;
    VipTable vip;
    PurchasePrices prices;
    /// In diamonds, by exploration position.
    std::map<int, int> explorePrices;

    static RoleTables load();

    /// Of the position after those that are unlocked; -1 when there is none.
    int explorePrice(uint8_t unlocked) const;
};
