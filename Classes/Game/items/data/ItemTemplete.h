// One kind of item: a row of "xml/item/item.xml".
#pragma once

#include <map>
#include <string>

#include "Game/items/data/ItemType.h"
#include "Game/player/data/ItemAttribute.h"

struct ItemData;
struct Zan_XmlNode;

struct ItemTemplete {
    uint16_t itemID = 0;
    ItemType itemType = ItemType::none;
    bool itemStack = false;
    uint16_t itemCost = 0;
    uint8_t itemStar = 0;
    uint8_t itemRankMax = 0;
    /// For a piece: the item or monster it composes into, how many that takes, and how many of those may
    /// be universal pieces.
    uint16_t composeItemID = 0;
    uint16_t composeNum = 0;
    uint16_t composeCommonMaxNum = 0;
    /// 0 for none.
    uint16_t suitID = 0;
    /// Base values.
    std::map<eItem_Attribute_Type, int> atrributeMap;
    std::string name;
    std::string description;
    /// A sprite frame.
    std::string icon;
    std::string card;

    void init(const Zan_XmlNode& node);

    bool containsAtrribute(eItem_Attribute_Type type) const { return atrributeMap.contains(type); }
    /// The value at a level and rank; 0 for an attribute that the item lacks.
    float getAtrribute(eItem_Attribute_Type type, int level, int rank) const;
    /// The same at an item's level and rank; the base value for null.
    float getAtrribute(eItem_Attribute_Type type, const ItemData* item) const;
};
