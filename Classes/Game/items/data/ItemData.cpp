/*
 * Answers an item's questions about its kind by looking its itemID up in the item manager at every
 * call, keeping nothing.
 */
#include "Game/items/data/ItemData.h"

#include "Game/items/data/ItemManager.h"

const ItemTemplete* ItemData::getTemplete() const {
    return ItemManager::getInstance()->getItemTempleteByID(itemID);
}

bool ItemData::isSuitPart(int suitId) const {
    const ItemTemplete* kind = getTemplete();
    return kind && kind->suitID == suitId;
}

uint8_t ItemData::getTemplateStar() const {
    return ItemManager::getInstance()->getItemQualityByTid(itemID);
}
