/*
 * Builds the line for a gain from the attribute's described name and its number, shown as a
 * percentage or as a whole number.
 */
#include "Game/player/data/attributeGainText.h"

#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/player/data/ItemAttribute.h"

std::string attributeGainText(int attribute, int64_t gain) {
    const eItem_Attribute_Type type{attribute};
    const DescriptionCommonUnit* entry = getItemAttributeCommon(type);
    if (!entry) return {};
    const std::string& name = entry->queryValue("Name").toString();
    // A percentage gain counts hundredths of a percent: 150 prints as +1.50%.
    return isShownAsPercentage(type) ? format("%s：+%0.2f%%", name, static_cast<double>(gain) / 100)
                                     : format("%s：+%lld", name, gain);
}
