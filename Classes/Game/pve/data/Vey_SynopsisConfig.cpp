/*
 * Reads all stories once, in the constructor, and finds one by its id together with its condition.
 * A file without content is only logged.
 */
#include "Game/pve/data/Vey_SynopsisConfig.h"

#include "Common/Lookup.h"
#include "Common/text/Strings.h"
#include "Common/xml/Table.h"
#include "Game/player/data/Zan_RoleData.h"

void Vey_Plot::init(const Zan_XmlNode& node) {
    constexpr size_t mostTextBytes = 1023;
    node.read("headIcon", headIcon).read("headPos", headPos).read("sound", sound).read("text", text);
    text.resize(cutToBytes(text, mostTextBytes).size());
    // Both fallback names end in ".png", which is what isSpokenByTrainer() tests; a name with
    // another ending would turn the trainer's line into a monster's.
    if (headIcon.empty())
        headIcon = Zan_RoleData::getInstance()->isMale() ? "pic_man_1.png" : "pic_woman_1.png";
}

void Vey_SynopsisItem::init(const Zan_XmlNode& node) {
    node.read("dungeonID", dungeonID).read("condition", condition);
    // A task's id goes into the same field, so in a lookup only the condition can tell a task from
    // a dungeon with an equal id.
    if (dungeonID == 0) node.read("taskID", dungeonID);
    plots = node.rows<Vey_Plot>("plot");
}

Vey_SynopsisConfig::Vey_SynopsisConfig() {
    const Zan_XmlNode document = readDocument("xml/synopsis.xml");
    if (document.children.empty()) logInfo("[Error]:Vey_SynopsisConfig init failed");
    items_ = document.rows<Vey_SynopsisItem>("synopsis|plots");
}

const Vey_SynopsisItem* Vey_SynopsisConfig::querySynopsisItem(int id, int condition) const {
    return findIf(items_, [&](const Vey_SynopsisItem& item) {
        return item.dungeonID == id && item.condition == condition;
    });
}
