// One owned monster, as the server reported it.
#pragma once

#include "Common/net/Wire.h"
#include "Game/monsters/data/GerTemplete.h"

/// The strength of the two attacks, in hundredths of a per cent.
struct DemageRateUnit {
    uint8_t type = 0;
    uint32_t generalRate = 0;
    uint32_t uniqueRate = 0;
    void fields(auto& io) { io(type, generalRate, uniqueRate); }
};

/// An awakening slot as it travels.
struct GerAwakeEntry {
    uint8_t slot = 0;
    uint32_t skillID = 0;
    /// 0 when no recast awaits a decision.
    uint32_t recastSkillID = 0;
    void fields(auto& io) { io(slot, skillID, wire::Unused{1}, recastSkillID, wire::Unused{1}); }
};

struct GerData {
    uint64_t gerID = 0;
    uint16_t typeID = 0;
    /// The rank.
    uint16_t quallity = 0;
    uint16_t level = 0;
    uint32_t attack = 0;
    uint64_t hpMax = 0;
    uint64_t fightPower = 0;
    uint64_t exp = 0;
    uint64_t proMean = 0;
    /// The awakening skill of each slot, and the recast that the player may still take instead.
    std::map<uint8_t, uint32_t> awakeMap;
    std::map<uint8_t, uint32_t> resetAwakeMap;
    std::map<uint8_t, DemageRateUnit> demageRateMap;

    // The rest is the client's own and never travels.

    bool isNew = false;
    bool readyForSold = false;
    bool isHomelandGer = false;
    /// 1 to 6 in the line-up, else 0.
    uint8_t pos = 0;
    /// The details as last fetched; emptied when the monster changes.
    std::vector<Zan_DestinyAttribute> attributeList;

    int form() const { return NSGameHelper::getShapeTypeByRank(quallity); }
    /// Null when the monster manager has no such template.
    const GerTemplete* getTemplete() const;
    /// 0 without a template.
    int getTemplateStar() const;

    /// Sets attack and HP to those of its kind at this level and rank, without equipment.
    void deriveStats(const GerTemplete& kind);

    std::vector<GerAwakeEntry> awakeEntries() const;
    std::vector<DemageRateUnit> demageRates() const;
    /// Slots and types that are not listed stay as they are.
    void apply(const std::vector<GerAwakeEntry>& entries);
    void apply(const std::vector<DemageRateUnit>& rates);

    void fields(auto& io) {
        std::vector<GerAwakeEntry> awakenings = awakeEntries();
        std::vector<DemageRateUnit> rates = demageRates();
        io(gerID, typeID, quallity, level, attack, hpMax, fightPower, exp, proMean, awakenings, rates);
        if (io.reading) {
            apply(awakenings);
            apply(rates);
        }
    }
};
