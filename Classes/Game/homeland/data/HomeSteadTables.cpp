/*
 * Reads the field's machines, seeds, star bonuses and yields from one XML document and answers
 * lookups on them. The order inside load matters, because the yield rows take their first seed ids
 * from the seeds read before them. A lookup that finds nothing gives null, none or 0, except that
 * the yield row falls back to the last one in the table.
 */
#include "Game/homeland/data/HomeSteadTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlFile.h"

namespace {

// First means first in the table's order, not the lowest id. A type without seeds gives 0.
uint16_t firstSeedOf(const std::vector<Vey_HomeLandSeedCfg>& seeds, SeedType type) {
    const auto* seed = findBy(seeds, &Vey_HomeLandSeedCfg::type, type);
    return seed ? seed->typeID : 0;
}

uint32_t yieldOf(uint32_t base, uint16_t seed, uint16_t firstSeed) {
    // The yield grows by one base for each id after the first seed: base 200, first seed 11 and
    // seed 13 give 3 * 200 = 600. The ids of one type must therefore run on in order of yield.
    // Signed 64-bit arithmetic lets an id below the first come out at 0 or less, which the clamp
    // turns into 0.
    const int64_t multiple = int64_t{seed} - firstSeed + 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(base * multiple, 0, UINT32_MAX));
}

}  // namespace

void Vey_HomeLandMachineCfg::init(const Zan_XmlNode& node) {
    node.read("Number", number).read("needLevel", unlockLevel).read("needDiamond", unlockDiamond);
    // The table has no attribute for the busy animation.
    node.read("normalAni", normalAni).read("normalAni", busyAni);
    node.read("collectCoinAni", collectCoinAni).read("collectReputation", collectReputation);
    node.read("AddEnergyRewardCoinAni", rewardCoinAni);
    node.read("addEnergyRewardReputationAni", rewardReputationAni);
}

void HomeSteadFrames::init(const Zan_XmlNode& node) {
    node.read("resource", m_szResourceList).read("normal", m_szNormal).read("lock", m_szLock);
    node.read("productingCoin", m_szProductingCoin).read("matureCoin", m_szMatureCoin);
    node.read("productingReputation", m_szProductingReputation)
        .read("matureReputation", m_szMatureReputation);
}

void Vey_HomeLandSeedCfg::init(const Zan_XmlNode& node) {
    node.read("typeid", typeID).read("type", type).read("ripeTime", ripeTime).read("price", price);
    node.read("productIcon", productIcon);
}

void Vey_HomelandProduct::init(const Zan_XmlNode& node) {
    node.read("level", level).read("basecoin", baseCoin).read("basereputation", baseRepulation);
}

// This relies on the first seed ids that load puts into the row, since they are not among the
// attributes that init reads.
uint32_t Vey_HomelandProduct::getRealProduct(uint16_t seedTypeID, SeedType type) const {
    if (type == SeedType::coin) return yieldOf(baseCoin, seedTypeID, m_nCoinBaseTid);
    if (type == SeedType::reputation) return yieldOf(baseRepulation, seedTypeID, m_nRepulationBaseTid);
    return 0;
}

bool HomeSteadTables::load(std::string_view path) {
    const std::optional<Zan_XmlFile> document = Zan_XmlFile::create(path);
    const Zan_XmlNode* root = document ? document->findChild("HomeLand") : nullptr;
    // Nothing has been written yet at this point, so a failed load leaves the tables as they were.
    if (!root) return false;

    if (const Zan_XmlNode* node = root->findChild("Machines")) frames.init(*node);
    machines = root->rows<Vey_HomeLandMachineCfg>("Machines|Machine");
    seeds = root->rows<Vey_HomeLandSeedCfg>("Seeds|Seed");
    if (const Zan_XmlNode* node = root->findChild("MonsterAddPersent")) {
        // The attributes count from s1 while the array counts from 0, so s1 fills entry 0.
        for (size_t i = 0; i < starBonus.size(); ++i) node->read("s" + std::to_string(i + 1), starBonus[i]);
    }
    products = root->rows<Vey_HomelandProduct>("Products|Product");
    // Each row keeps its own copy of the first ids, so that it can work out a yield without the
    // seed table.
    for (Vey_HomelandProduct& product : products) {
        product.m_nCoinBaseTid = firstSeedOf(seeds, SeedType::coin);
        product.m_nRepulationBaseTid = firstSeedOf(seeds, SeedType::reputation);
    }
    return true;
}

const Vey_HomeLandMachineCfg* HomeSteadTables::queryMchineByNumber(int number) const {
    return findBy(machines, &Vey_HomeLandMachineCfg::number, number);
}

const Vey_HomeLandSeedCfg* HomeSteadTables::querySeedByTypeID(uint16_t typeID) const {
    return findBy(seeds, &Vey_HomeLandSeedCfg::typeID, typeID);
}

SeedType HomeSteadTables::getSeedTypeByTID(uint16_t typeID) const {
    const auto* seed = querySeedByTypeID(typeID);
    return seed ? seed->type : SeedType::none;
}

uint32_t HomeSteadTables::getSeedRipeTimeByTID(uint16_t typeID) const {
    const auto* seed = querySeedByTypeID(typeID);
    return seed ? seed->ripeTime : 0;
}

const Vey_HomelandProduct* HomeSteadTables::getBaseProduct(int roleLevel) const {
    if (const auto* row = findBy(products, &Vey_HomelandProduct::level, roleLevel)) return row;
    // Any level without a row of its own, such as one beyond the end of the table, takes the last
    // row.
    return products.empty() ? nullptr : &products.back();
}

int32_t HomeSteadTables::getMonsterAddPersentByStar(int star) const {
    // Star 1 is entry 0, and the subtraction is done in 64 bits so that it cannot overflow.
    const int32_t* bonus = elementAt(starBonus, int64_t{star} - 1);
    return bonus ? *bonus : 0;
}
