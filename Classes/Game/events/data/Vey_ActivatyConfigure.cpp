/*
 * Loads the activity table once, in the constructor, and answers lookups from it by type. Each row
 * becomes an item through init(), and the items don't change afterwards.
 */
#include "Game/events/data/Vey_ActivatyConfigure.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlFile.h"
#include "engine/render/Pictures.h"

void Vey_ActivatyItem::init(const Zan_XmlNode& node) {
    node.read("type", activatyType).read("level", needLevel);
    node.read("name", activatyName).read("activateccbi", activateCcbi);
}

Vey_ActivatyConfigure::Vey_ActivatyConfigure() {
    const std::optional<Zan_XmlNode> root = Zan_XmlFile::readNodesFromFile("xml/activatys.xml", "activatys");
    if (!root) {
        // After a failed load items_ stays empty, so the singleton still exists but its lookups
        // have no rows to match.
        logError("[Error]:ActivatyConfigure init failed");
        return;
    }
    if (const std::string& sheet = root->queryAttributeByName("resource"); !sheet.empty())
        engine::loadSheet(sheet);
    items_ = root->rows<Vey_ActivatyItem>("activaty");
}

const Vey_ActivatyItem* Vey_ActivatyConfigure::queryActivatyItemByType(int type) const {
    return findBy(items_, &Vey_ActivatyItem::activatyType, type);
}
