// The attribute values that rows and the detail window print for an item.
#pragma once

#include <vector>

#include "Game/items/data/ItemData.h"
#include "Game/items/data/ItemTemplete.h"

struct AttributeLine {
    eItem_Attribute_Type type{};
    /// "120", "3.50%"
    std::string value;
};

/// The attribute's description entry ("Name", "Icon") for this kind of item, or null.
const DescriptionCommonUnit* attributeEntry(const ItemTemplete& kind, eItem_Attribute_Type type);

/// Every attribute in ascending order, as an item row shows it.
std::vector<AttributeLine> rowAttributes(const ItemTemplete& kind, const ItemData& item);
/// Every attribute of a rune at a level, from the rune tables.
std::vector<AttributeLine> runeAttributes(const ItemTemplete& rune, int level);
/// A rune as its template has it, before any is owned: an essence rune's values of the first level from the
/// rune table, any other's values of the template.
std::vector<AttributeLine> runeTemplateAttributes(const ItemTemplete& rune);

// For the detail window. Without an item they describe the kind.

/// "攻击:120" and "生命:300", each only when above 0.
std::vector<std::string> baseAttributeTexts(const ItemTemplete& kind, const ItemData* item);
/// "破甲:12" for every other attribute that has a name.
std::vector<std::string> furtherAttributeTexts(const ItemTemplete& kind, const ItemData* item);

/// The experience gathered within a treasure's rank.
std::string treasureExpText(const ItemData& treasure);
/// At its last level a rune is called flawless.
std::string runeName(const ItemTemplete& rune, int level);
/// Names the monster that wears the item.
std::string wornByText(const ItemData& item);
