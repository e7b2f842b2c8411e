// What a monster gains from standing in the line-up: by its equipment, the partners and its destinies.
#pragma once

#include <cstdint>
#include <string>

enum class DestinyState;
struct GerData;
struct ItemData;
struct TeamDataStruct;
struct Zan_DestinyData;

/// In hundredths of a per cent.
struct StatBonus {
    int64_t attack = 0;
    int64_t hp = 0;
};

/// "+12.5%" for 1250.
std::string statBonusText(int64_t hundredths);

/// Of the ranks of the slot's six pieces of equipment.
StatBonus equipmentRankBonus(const TeamDataStruct& slot);
/// Of all partners together, for every monster of the line-up alike.
StatBonus partnerBonus();

/// What a monster in the line-up adds to a skill.
struct SkillBonuses {
    /// In per cent.
    float enchant = 0;
    /// These two in hundredths of a per cent.
    float awakening = 0;
    float specialization = 0;
};

/// The values are the skills' places in a template.
enum class GerSkill { general = 0, unique = 1 };

/// Nothing outside the line-up.
SkillBonuses skillBonuses(const GerData& monster, GerSkill skill);

/// The monster or item that stands for the destiny: its first need, or 0.
uint16_t destinyPartner(const Zan_DestinyData& destiny);
/// Unmet for a monster outside the line-up.
DestinyState destinyStateOf(const GerData& monster, const Zan_DestinyData& destiny);
