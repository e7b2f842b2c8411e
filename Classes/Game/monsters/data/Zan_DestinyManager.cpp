/*
 * Loads the destinies from an XML table as the manager is built, and names their attributes from a
 * second table. The constructor reads both tables once and hands the descriptions to each record's
 * init, which calls back into the static readAttributes; that uses no member, so it can run before
 * the manager is complete. Afterwards the map is only read.
 */
#include "Game/monsters/data/Zan_DestinyManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void Zan_DestinyData::init(const Zan_XmlNode& node, const Zan_XmlNode& attributeDescriptions) {
    node.read("destinyID", destinyID).read("destinyName", destinyName).read("destinyType", destinyType);
    node.read("destinyNeed1", destinyNeeds[0]).read("destinyNeed2", destinyNeeds[1]);
    node.read("destinyNeed3", destinyNeeds[2]).read("destinyNeed4", destinyNeeds[3]);
    destinyAttributeArray = Zan_DestinyManager::readAttributes(node, attributeDescriptions);
}

Zan_DestinyManager::Zan_DestinyManager() {
    const Zan_XmlNode table = readTable("xml/destiny.xml");
    const Zan_XmlNode descriptions = readAttributeDescriptions();
    for (const Zan_XmlNode* node : table.queryNodesByName("destiny")) {
        Zan_DestinyData destiny;
        destiny.init(*node, descriptions);
        // If an id occurs twice, the first record in the table stays and later ones are dropped.
        destinies_.try_emplace(destiny.destinyID, destiny);
    }
}

const Zan_DestinyData* Zan_DestinyManager::getDestinyDataByID(int32_t id) const {
    const Zan_DestinyData* destiny = valueAt(destinies_, id);
    if (!destiny) logInfo("ID:{} destiny not exist.", id);
    return destiny;
}

Zan_XmlNode Zan_DestinyManager::readAttributeDescriptions() {
    return readTable("xml/description/general_atrribute.xml");
}

void Zan_DestinyManager::getDestinyAttribute(Zan_DestinyAttribute& attribute,
                                             const Zan_XmlNode& descriptions) {
    for (const Zan_XmlNode* description : descriptions.queryNodesByName("Attribute")) {
        // A name that stands before its type fits every type, which lets a table end in a catch-all.
        for (const auto& [name, value] : description->attributes) {
            // The break leaves this description only, and the search goes on with the next. For
            // type 5, a row of Type 4 stops here, then a row of Type 5 passes and its Name is
            // taken. The first fit in table order wins.
            if (name == "Type" && parseValue<int32_t>(value) != attribute.type) break;
            if (name == "Name") {
                attribute.name = value;
                return;
            }
        }
    }
}

std::vector<Zan_DestinyAttribute> Zan_DestinyManager::readAttributes(const Zan_XmlNode& parent,
                                                                     const Zan_XmlNode& descriptions) {
    std::vector<Zan_DestinyAttribute> attributes;
    for (const Zan_XmlNode* node : parent.queryNodesByName("Attribute")) {
        Zan_DestinyAttribute& attribute = attributes.emplace_back();
        node->read("Type", attribute.type).read("Value", attribute.value);
        // Must follow the read, since the look-up compares the type just filled in.
        getDestinyAttribute(attribute, descriptions);
    }
    return attributes;
}
