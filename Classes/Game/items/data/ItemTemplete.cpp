/*
 * Reads one item template from its XML row, with base attributes and suit taken from child nodes,
 * and works out attribute values from those bases for a given level and rank.
 */
#include "Game/items/data/ItemTemplete.h"

#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/items/data/ItemData.h"

void ItemTemplete::init(const Zan_XmlNode& node) {
    AttributeCursor row = node.inOrder();
    row.read("Id", itemID).read("Type", itemType).read("Name", name).read("Desc", description);
    row.read("Icon", icon).read("Card", card);
    row.read("Star", itemStar).read("RankMax", itemRankMax).read("Cost", itemCost);
    // Any text but "false" counts as true, even "0"; without the attribute the default of false
    // stays.
    if (const std::string* stack = row.take("Stack")) itemStack = *stack != "false";
    row.read("ComposeItemID", composeItemID).read("ComposeNeedNum", composeNum);
    row.read("ComposeCommonMaxNum", composeCommonMaxNum);

    for (const Zan_XmlNode& child : node.children) {
        if (child.name == "Attribute") {
            uint16_t type = 0, value = 0;
            child.inOrder().read("Type", type).read("Value", value);
            // A repeated type overwrites the earlier value, so the last child counts.
            atrributeMap[eItem_Attribute_Type{type}] = value;
        } else if (child.name == "Suit") {
            child.inOrder().read("id", suitID);
        }
    }
}

float ItemTemplete::getAtrribute(eItem_Attribute_Type type, int level, int rank) const {
    const int* base = valueAt(atrributeMap, type);
    return base ? calculateAttribute(type, level, rank, *base) : 0;
}

float ItemTemplete::getAtrribute(eItem_Attribute_Type type, const ItemData* item) const {
    // Without an item, level 1 and rank 0 stand for an unimproved one.
    return item ? getAtrribute(type, item->itemLevel, item->itemRank) : getAtrribute(type, 1, 0);
}
