/*
 * Loads the recipes once, when the manager is built, and then answers look-ups by the product's
 * item id from that constant list.
 */
#include "Game/growth/data/Vey_ComposeManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"

void ComposeTemplete::init(const Zan_XmlNode& node) {
    node.read("GenerateItemId", itemID).read("GenerateItemName", itemName);
    // The attributes count from 1, so materials[0] comes from Material1 and NumberMaterial1.
    for (size_t i = 0; i < materials.size(); ++i) {
        node.read(format("Material%d", i + 1), materials[i].itemID);
        node.read(format("NumberMaterial%d", i + 1), materials[i].num);
    }
}

std::vector<ComposeTemplete> ComposeTemplete::loadAll() {
    return readRows<ComposeTemplete>("xml/item/compose.xml", "*|Compose");
}

Vey_ComposeManager::Vey_ComposeManager() {
    // The initializer of recipes_ has already run here, so empty means that no recipe was read.
    if (recipes_.empty()) logError("init ItemTemplete failed.");
}

const ComposeTemplete* Vey_ComposeManager::queryComposeTempleteByID(uint16_t itemID) const {
    return findBy(recipes_, &ComposeTemplete::itemID, itemID);
}
