/*
 * Builds the line that tells how much an attribute gains, under the name in its description entry.
 */
#include "Game/items/data/attributeGainText.h"

#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemAttribute.h"

namespace {

/// These are in hundredths of a per cent.
bool isPercentage(int attribute) {
    return attribute == 13 || attribute == 14 || (attribute >= 18 && attribute <= 26);
}

}  // namespace

// A gain of 1250 reads "+12.50%" for attribute 13 but "+1250" for attribute 12. An attribute
// without an entry gives an empty text.
std::string attributeGainText(int attribute, int64_t gain) {
    const DescriptionCommonUnit* entry = getItemAttributeCommon(static_cast<eItem_Attribute_Type>(attribute));
    if (!entry) return {};
    const std::string& name = entry->queryValue("Name").toString();
    return isPercentage(attribute) ? format("%s：+%0.2f%%", name, static_cast<double>(gain) / 100)
                                   : format("%s：+%lld", name, gain);
}
