/*
 * Loads the data of enchanting from three xml tables: icons by type, bonuses by kind of equipment
 * and level, and materials by level. load runs one reader for each on a fresh object, and as each
 * fills members of its own, their order does not matter.
 */
#include "Game/items/data/EnchantTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void Vey_EnchantTypeIcon::init(const Zan_XmlNode& node) {
    node.read("typeFlag", enchantAttributeType).read("IconFile", iconFile);
    node.read("effect_equip", equipEffect).read("effect_general", gerEffect);
}

EnchantTables EnchantTables::load() {
    EnchantTables tables;
    tables.initEnchantIcon();
    tables.initEnchantAttrXml();
    tables.initEnchantConsumeXml();
    return tables;
}

void EnchantTables::initEnchantIcon() {
    const Zan_XmlNode root = readTable("xml/item/EnchantTypeIcon.xml");
    for (const Zan_XmlNode* group : root.queryNodesByName("Icon"))
        group->read("plist", enchantAttributePlist);
    icons = indexBy(&Vey_EnchantTypeIcon::enchantAttributeType, root.rows<Vey_EnchantTypeIcon>("Icon|type"));
}

void EnchantTables::initEnchantAttrXml() {
    const Zan_XmlNode root = readTable("xml/item/EnchantData.xml");
    for (const Zan_XmlNode& group : root.children) {
        const EnchantAddKind* kind = findBy(enchantAddKinds, &EnchantAddKind::element, group.name);
        // Elements that enchantAddKinds does not name are passed over, so a new kind needs a row
        // there before its bonuses load.
        if (!kind) continue;
        for (const Zan_XmlNode* rank : group.queryNodesByName("rank")) {
            bonuses.push_back({kind->addType, rank->get<uint8_t>("level"), rank->get<float>("value")});
        }
    }
}

void EnchantTables::initEnchantConsumeXml() {
    const Zan_XmlNode root = readTable("xml/item/EnchantConsume.xml");
    for (const Zan_XmlNode* level : root.queryNodesByName("level")) {
        // Stands on the level but is copied into each of its material records.
        const auto stones = level->get<uint8_t>("counsumeStoneNum");
        std::vector<Vey_EnchantConsumeData> materials;
        for (const Zan_XmlNode* item : level->queryNodesByName("ConsumeItem")) {
            materials.push_back({stones, item->get<uint16_t>("itemtypeid"), item->get<uint32_t>("number")});
        }
        // A level listed twice keeps its first materials.
        costs.try_emplace(level->get<uint8_t>("value"), std::move(materials));
    }
}
