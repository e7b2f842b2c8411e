/*
 * Computes what an attribute is worth at a level and rank, and turns values into text. Monster and
 * trainer equipment share the same formatting and differ in the table that names the attribute and
 * in the decimals of a percentage. The code tests decide both whether a value grows and whether it
 * is divided by 100 for display.
 */
#include "Game/player/data/ItemAttribute.h"

#include <algorithm>
#include <cmath>

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/player/data/ItemIds.h"

namespace {

using enum eItem_Attribute_Type;

// The range starts above stunResistance, so 16 stays fixed while 17 to 22 grow.
bool grows(eItem_Attribute_Type type) {
    return type == attack || type == hp || (type > stunResistance && type <= hpPercent);
}

std::string valueText(eItem_Attribute_Type type, float value, std::string_view percentPattern) {
    const char* sign = value < 0 ? "-" : " ";
    // The sign is printed apart from the absolute value, with a blank for zero and above. A value
    // of 400 reads " 4%" with the monster pattern and " 4.00%" with the trainer's.
    if (isAttrValueDecimal(type)) return format(percentPattern, sign, std::abs(value) / 100, "%");
    return format("%s%0.f%s", sign, std::abs(value), " ");
}

std::string named(const DescriptionCommonUnit* entry, const std::string& value) {
    return (entry ? entry->queryValue("Name").toString() : "error") + ":" + value;
}

}  // namespace

bool isAttrValueDecimal(eItem_Attribute_Type type) {
    // The upper bound leaves out 23 to 26: they count as percentages in isShownAsPercentage(), but
    // valueText() prints them undivided and without the sign.
    return isShownAsPercentage(type) && type <= hpPercent;
}

bool isShownAsPercentage(eItem_Attribute_Type type) {
    return isLeechOrReflection(type) ||
           (type >= eItem_Attribute_Type{18} && type <= eItem_Attribute_Type{26});
}

bool isLeechOrReflection(eItem_Attribute_Type type) {
    return type == lifeSteal || type == reflection;
}

// A grown value counts as the whole number that the piece shows, to the nearest, so that the sum of the
// pieces on a page is what the wearer is credited: a sword's 21.6 attack shows 22 and gives 22.
float calculateAttribute(eItem_Attribute_Type type, int level, int rank, int base) {
    if (!grows(type)) return static_cast<float>(base);
    const double byLevel = 1 + (level - 1.0) * 0.1;
    // Rank 5 doubles the value and rank 10 makes it fourfold; higher ranks add nothing more. With
    // base 10, level 11 and rank 5 the result is 10 * 2 * 2 = 40.
    const double byRank = std::pow(4.0, std::min(rank, perfectItemRank) / 10.0);
    return static_cast<float>(std::round(base * byLevel * byRank));
}

const DescriptionCommonUnit* getItemAttributeCommon(eItem_Attribute_Type type) {
    return Zan_GameInfo::GetConfigCommon("itematrribute.xml", static_cast<uint16_t>(type));
}

const DescriptionCommonUnit* getTrainerAttributeCommon(eItem_Attribute_Type type) {
    return Zan_GameInfo::GetConfigCommon("traineratrribute.xml", static_cast<uint16_t>(type));
}

std::string attrConvertToDes(eItem_Attribute_Type type, float value) {
    return named(getItemAttributeCommon(type), attrConvertToDesValue(type, value));
}

std::string attrConvertToDesValue(eItem_Attribute_Type type, float value) {
    return valueText(type, value, "%s%0.f%s");
}

std::string trainerAttrConvertToDes(eItem_Attribute_Type type, float value) {
    return named(getTrainerAttributeCommon(type), trainerAttrConvertToDesValue(type, value));
}

std::string trainerAttrConvertToDesValue(eItem_Attribute_Type type, float value) {
    return valueText(type, value, "%s%0.2f%s");
}
