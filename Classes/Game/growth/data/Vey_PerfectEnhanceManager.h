// What each perfect stage, a rank of equipment beyond 10, costs and adds.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Vey_EquipRankPerfectEnhanceConsumeData {
    /// The stage.
    uint8_t rank = 0;
    uint32_t coin = 0;
    /// Of ItemId::rankStone.
    uint32_t rankStoneNum = 0;
    /// Spare pieces of the same equipment.
    uint32_t currentEquipNum = 0;

    void init(const Zan_XmlNode& stage);
};

struct Vey_EquipRankPerfectAttr {
    int32_t type = 0;
    /// Of the kinds 13 and 14, in hundredths of a per cent.
    uint32_t value = 0;

    void init(const Zan_XmlNode& node) { node.read("Type", type).read("Value", value); }
};

struct Vey_EquipRankPerfectEnhanceAddData {
    /// The stage.
    uint8_t rank = 0;
    std::map<int32_t, Vey_EquipRankPerfectAttr> attributes;

    void init(const Zan_XmlNode& stage);
};

// The stages of one kind of equipment, by number.
using Vey_SingleEquipPerfectEnhanceConsumeData = std::map<uint8_t, Vey_EquipRankPerfectEnhanceConsumeData>;
using Vey_SingleEquipPerfectEnhanceAddData = std::map<uint8_t, Vey_EquipRankPerfectEnhanceAddData>;

/// Both by item template id.
struct PerfectEnhanceTables {
    std::map<uint32_t, Vey_SingleEquipPerfectEnhanceConsumeData> costs;
    std::map<uint32_t, Vey_SingleEquipPerfectEnhanceAddData> bonuses;

    static PerfectEnhanceTables load();
};

class Vey_PerfectEnhanceManager : public Singleton<Vey_PerfectEnhanceManager> {
public:
    /// Null for equipment that has no perfect stages.
    const Vey_SingleEquipPerfectEnhanceConsumeData* getCosts(uint32_t itemTypeID) const;
    const Vey_SingleEquipPerfectEnhanceAddData* getBonuses(uint32_t itemTypeID) const;

private:
    const PerfectEnhanceTables tables_ = PerfectEnhanceTables::load();
};
