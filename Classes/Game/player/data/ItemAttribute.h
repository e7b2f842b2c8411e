// The attributes that items, suits and runes give: their codes, growth and texts.
#pragma once

#include <cstdint>
#include <string>

class DescriptionCommonUnit;

/// Codes 17 to 20 are named by the description tables alone.
enum class eItem_Attribute_Type : int {
    none = 0,
    attack = 1,
    hp = 2,
    armorPiercing = 3,
    armor = 4,
    magicPiercing = 5,
    magicResistance = 6,
    critical = 7,
    toughness = 8,
    hit = 9,
    dodge = 10,
    initialEnergy = 11,
    energyLimit = 12,
    lifeSteal = 13,
    reflection = 14,
    stun = 15,
    stunResistance = 16,
    attackPercent = 21,
    hpPercent = 22,
};

/// Whether values of the code are hundredths of a percent.
bool isAttrValueDecimal(eItem_Attribute_Type type);
/// The same as rows and details judge it, which also know the codes 23 to 26.
bool isShownAsPercentage(eItem_Attribute_Type type);
bool isLeechOrReflection(eItem_Attribute_Type type);

/// A base value at a level and rank. Only codes 1, 2 and 17 to 22 grow.
float calculateAttribute(eItem_Attribute_Type type, int level, int rank, int base);

/// The code's description entry ("Name", "Icon") for monster equipment and for trainer equipment, or null.
const DescriptionCommonUnit* getItemAttributeCommon(eItem_Attribute_Type type);
const DescriptionCommonUnit* getTrainerAttributeCommon(eItem_Attribute_Type type);

/// "攻击: 120 ", "吸血: 4%"
std::string attrConvertToDes(eItem_Attribute_Type type, float value);
/// The same without the name.
std::string attrConvertToDesValue(eItem_Attribute_Type type, float value);
/// The trainer's names, and percentages with two decimals.
std::string trainerAttrConvertToDes(eItem_Attribute_Type type, float value);
std::string trainerAttrConvertToDesValue(eItem_Attribute_Type type, float value);
