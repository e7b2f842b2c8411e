// One owned item or stack, and the two forms in which it travels.
#pragma once

#include "Common/net/Wire.h"
#include "Game/items/data/ItemType.h"

struct ItemTemplete;

struct ItemData {
    uint64_t itemUID = 0;
    /// The template's id.
    uint16_t itemID = 0;
    uint16_t itemLevel = 0;
    uint8_t itemRank = 0;
    /// 0 for an item that arrived worn. Wider than on the wire, to hold the resolve-coin balance.
    uint32_t itemNumber = 0;
    /// The monster that wears it, ItemPosition::trainerOwner, or 0 in the bag.
    uint64_t itemGerID = 0;
    uint8_t itemPos = 0;
    uint32_t itemRankOverTim = 0;
    /// Of a treasure or a rune.
    uint16_t exp = 0;
    uint8_t enchantType = 0;
    uint8_t enchantLevel = 0;
    /// The template's type, set by the store.
    ItemType itemType = ItemType::none;
    bool isNew = false;
    bool readyForSell = false;

    /// Whether it is worn.
    bool getUsed() const { return itemPos != 0 || itemGerID != 0; }

    // These ask the item manager's tables.
    const ItemTemplete* getTemplete() const;
    bool isSuitPart(int suitId) const;
    /// 0 without a template.
    uint8_t getTemplateStar() const;
};

struct BagItemRecord : ItemData {
    void fields(auto& io) {
        io(itemUID, itemID, itemLevel, itemRank, wire::as<uint16_t>(itemNumber));
        io(itemRankOverTim, exp, enchantType, enchantLevel);
    }
};

struct WornItemRecord : ItemData {
    void fields(auto& io) {
        io(itemUID, itemID, itemLevel, itemRank, itemGerID, itemPos);
        io(itemRankOverTim, exp, enchantType, enchantLevel);
    }
};
