#include "Game/monsters/data/GerData.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Zan_GerManager.h"

const GerTemplete* GerData::getTemplete() const {
    return Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
}

// Asked of every monster a list filters or sorts: a kind that is missing is said once, by whoever wants the
// kind itself, and not once for each monster of a long list.
int GerData::getTemplateStar() const {
    const GerTemplete* kind = Zan_GerManager::getInstance()->templateOf(typeID);
    return kind ? kind->star : 0;
}

void GerData::deriveStats(const GerTemplete& kind) {
    attack = static_cast<uint32_t>(kind.attackAt(level, quallity));
    hpMax = static_cast<uint64_t>(kind.hpAt(level, quallity));
}

std::vector<GerAwakeEntry> GerData::awakeEntries() const {
    std::vector<GerAwakeEntry> entries;
    for (const auto& [slot, skillID] : awakeMap) {
        const uint32_t* recast = valueAt(resetAwakeMap, slot);
        entries.push_back({slot, skillID, recast ? *recast : 0});
    }
    return entries;
}

std::vector<DemageRateUnit> GerData::demageRates() const {
    std::vector<DemageRateUnit> rates;
    for (const auto& [type, rate] : demageRateMap) rates.push_back(rate);
    return rates;
}

void GerData::apply(const GerAwakeEntry& entry) {
    awakeMap[entry.slot] = entry.skillID;
    if (entry.recastSkillID != 0) resetAwakeMap[entry.slot] = entry.recastSkillID;
}

void GerData::apply(const DemageRateUnit& rate) {
    demageRateMap[rate.type] = rate;
}

void GerData::apply(const std::vector<GerAwakeEntry>& entries) {
    for (const GerAwakeEntry& entry : entries) apply(entry);
}

void GerData::apply(const std::vector<DemageRateUnit>& rates) {
    for (const DemageRateUnit& rate : rates) apply(rate);
}
