// "xml/homeland.xml": the homestead's machines and seeds, and what they yield.
#pragma once

#include <array>

#include "Common/xml/Zan_XmlNode.h"

struct Vey_HomeLandMachineCfg {
    /// The place in the field, from 1.
    uint16_t number = 0;
    uint16_t unlockLevel = 0;
    int32_t unlockDiamond = 0;
    std::string normalAni;
    std::string busyAni;
    std::string collectCoinAni;
    std::string collectReputation;
    std::string rewardCoinAni;
    std::string rewardReputationAni;

    void init(const Zan_XmlNode& node);
};

/// The frames that show a machine's state, the same for every machine.
struct HomeSteadFrames {
    /// The sheet that holds them, and the seeds' product icons.
    std::string m_szResourceList;
    std::string m_szNormal;
    std::string m_szProductingCoin;
    std::string m_szMatureCoin;
    std::string m_szMatureReputation;
    std::string m_szProductingReputation;
    std::string m_szLock;

    void init(const Zan_XmlNode& node);
};

enum class SeedType : uint8_t { none = 0, coin = 1, reputation = 3 };

struct Vey_HomeLandSeedCfg {
    /// The seed's item template.
    uint16_t typeID = 0;
    SeedType type = SeedType::none;
    uint32_t ripeTime = 0;
    uint32_t price = 0;
    std::string productIcon;

    void init(const Zan_XmlNode& node);
};

/// What the first seed of each kind yields at one role level.
struct Vey_HomelandProduct {
    uint16_t level = 0;
    uint32_t baseCoin = 0;
    uint32_t baseRepulation = 0;
    /// Those first seeds.
    uint16_t m_nCoinBaseTid = 0;
    uint16_t m_nRepulationBaseTid = 0;

    void init(const Zan_XmlNode& node);
    /// Each step in type id from the first seed of the kind adds the base once more.
    uint32_t getRealProduct(uint16_t seedTypeID, SeedType type) const;
};

struct HomeSteadTables {
    static constexpr std::string_view file = "xml/homeland.xml";

    HomeSteadFrames frames;
    std::vector<Vey_HomeLandMachineCfg> machines;
    std::vector<Vey_HomeLandSeedCfg> seeds;
    std::vector<Vey_HomelandProduct> products;
    /// Per cent, for a pet of one to seven stars.
    std::array<int32_t, 7> starBonus{};

    /// False, and nothing changes, when the file is missing or is no homestead table.
    bool load(std::string_view path = file);

    const Vey_HomeLandMachineCfg* queryMchineByNumber(int number) const;
    const Vey_HomeLandSeedCfg* querySeedByTypeID(uint16_t typeID) const;
    SeedType getSeedTypeByTID(uint16_t typeID) const;
    bool isCoinSeed(uint16_t typeID) const { return getSeedTypeByTID(typeID) == SeedType::coin; }
    bool isReputationSeed(uint16_t typeID) const { return getSeedTypeByTID(typeID) == SeedType::reputation; }
    uint32_t getSeedRipeTimeByTID(uint16_t typeID) const;
    /// The last row for a level that has none; null only when there are no rows.
    const Vey_HomelandProduct* getBaseProduct(int roleLevel) const;
    int32_t getMonsterAddPersentByStar(int star) const;
};
