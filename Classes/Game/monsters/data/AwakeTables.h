// What awakening a monster's slots costs, what rolling one again costs, and the skills that can come of it.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"

/// One of the items that awakening a slot takes. The "level" of these tables is the slot.
struct Vey_AwakeConsumeData {
    int32_t awakeLevel = 0;
    /// Monsters of the same kind that go too. The same in every item of a slot.
    int32_t consumeSameGerNum = 0;
    uint16_t itemTypeID = 0;
    int32_t itemNum = 0;
};

struct Vey_SingleResetAwakeConsume {
    uint16_t itemTypeID = 0;
    int32_t itemNum = 0;
};

struct Vey_ResetAwakeConsumeData {
    int32_t awakeLevel = 0;
    /// 0 for any kind.
    uint16_t gerTypeID = 0;
    std::vector<Vey_SingleResetAwakeConsume> consumeList;
};

struct Vey_AwakeSkillData {
    uint32_t skillID = 0;
    std::string skillName;
    std::string skillIconFile;
    std::string skillDescription;
    int32_t skillRank = 0;

    void init(const Zan_XmlNode& node);
};

/// What awakening skills add to the monster that holds them. Attack, life, the unique skill's damage and
/// life steal are in hundredths of a per cent, starting energy in points.
struct AwakeShare {
    int attackRate = 0;
    int hpRate = 0;
    int uniqueDamageRate = 0;
    int lifeSteal = 0;
    int startingEnergy = 0;

    AwakeShare& operator+=(const AwakeShare& other);
    bool operator==(const AwakeShare&) const = default;
};

/// The hundreds of a skill's id are its kind and the rest its grade, and each grade adds what the skill's
/// description says: 猛攻 and 坚韧 3% of attack or life, 绝技 4% of the unique skill's damage, 汲取 2% of the
/// damage done as life, 疾行 5 points of starting energy. Nothing for an id of no kind.
AwakeShare awakeShareOf(uint32_t skillID);
/// Of every slot that is awakened; a recast that was not taken adds nothing.
template <typename Slots>
AwakeShare awakeShareOf(const Slots& awakeMap) {
    AwakeShare share;
    for (const auto& [slot, skillID] : awakeMap) share += awakeShareOf(skillID);
    return share;
}

struct AwakeTables {
    using CostsBySlot = std::map<uint32_t, std::vector<Vey_AwakeConsumeData>>;

    std::vector<Vey_ResetAwakeConsumeData> resetCosts;
    CostsBySlot megaCosts;
    CostsBySlot commonCosts;
    std::map<uint32_t, Vey_AwakeSkillData> skills;
    std::map<uint32_t, bool> megaGers;

    static AwakeTables load();

    /// Being listed is what counts, whatever the flag says.
    bool isMega(uint16_t typeID) const { return megaGers.contains(typeID); }
    int slotCount(uint16_t typeID) const;
    /// The rank at which a slot, counted from 1, opens.
    int rankNeeded(uint16_t typeID, int slot) const;
    const std::vector<Vey_AwakeConsumeData>* findAwakeCost(uint16_t typeID, uint8_t slot) const;
    /// The records that apply to a slot: in the last two slots, only those of the monster's kind.
    std::vector<const Vey_ResetAwakeConsumeData*> findRecastCosts(uint16_t typeID, uint8_t slot) const;
};
