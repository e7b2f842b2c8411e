/*
 * Turns the attributes of an item's kind into display texts, with separate converters for trainer
 * and monster equipment, and shows the role panel and command bar.
 */
#include "Game/items/view/forge/ForgeLooks.h"

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/MainSceneLayer.h"

std::vector<eItem_Attribute_Type> leadingAttributes(const ItemTemplete& kind) {
    std::vector<eItem_Attribute_Type> types;
    for (const auto& [type, base] : kind.atrributeMap) {
        // Takes the first two in the map's own order, or fewer if the kind has fewer.
        if (types.size() < 2) types.push_back(type);
    }
    return types;
}

std::string attributeText(const ItemTemplete& kind, eItem_Attribute_Type type, int level, int rank) {
    // Picks the converter first and then calls it, so both must take the same arguments.
    return (isTrainerEquipment(kind.itemType) ? trainerAttrConvertToDes : attrConvertToDes)(
        type, kind.getAtrribute(type, level, rank));
}

std::string attributeValueText(const ItemTemplete& kind, eItem_Attribute_Type type, int level, int rank) {
    const float value = kind.getAtrribute(type, level, rank);
    return isTrainerEquipment(kind.itemType) ? trainerAttrConvertToDesValue(type, value)
                                             : attrConvertToDesValue(type, value);
}

void showHeaderAndCommandBar() {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    setCommandBarVisible(true);
}
