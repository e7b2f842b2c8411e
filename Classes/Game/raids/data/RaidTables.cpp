/*
 * Reads the raids' XML tables into maps keyed by a field of the row itself. Each `load` parses its
 * documents, has the rows filled from their nodes and indexes them. What a whole table shares
 * comes from its root node, so that node is kept until both the rows and the shared values are
 * read. `stageAt` then works on the loaded boxes alone.
 */
#include "Game/raids/data/RaidTables.h"

#include "Common/xml/Table.h"

namespace {

// The attribute holds whole tenths: 35 becomes 3.5.
float tenths(const Zan_XmlNode& node, std::string_view attribute) {
    return static_cast<float>(node.get<int32_t>(attribute)) / 10;
}

}  // namespace

void Vey_KarosAirCraftTemplete::init(const Zan_XmlNode& node) {
    node.read("Id", id).read("Name", name).read("Desc", description);
    node.read("nextid", nextID).read("iconres", iconResource);
    speed = tenths(node, "speed");
    iconPath = "ccbfiles/" + node.queryAttributeByName("Icon");
    // Entries are appended, so `init` belongs on a fresh row; a second call would double the cost.
    // Their order counts, because the first entry has a meaning of its own.
    for (const Zan_XmlNode* item : node.queryNodesByName("updateneed|item")) {
        upgradeCost.push_back({RewardKind::item, item->get<uint16_t>("typeid"), item->get<uint32_t>("num")});
    }
}

void RaidPointLook::init(const Zan_XmlNode& node) {
    node.read("mine_name", name).read("gerResource", gerResouce);
    node.read("resourceBg", resourceBg).read("islandResource", islandResource);
}

void Vey_MineTemplete::init(const Zan_XmlNode& node) {
    // This `init` hides the base's, so the shared look has to be read by a qualified call.
    RaidPointLook::init(node);
    node.read("Id", targID);
}

void KarosMineArt::init(const Zan_XmlNode& root) {
    root.read("res", res).read("res2", resIland).read("attackImge", resAttck).read("defenderImage", resDef);
    root.read("imageNormal", imageNormal).read("imageOuring", imageOuring).read("imageOured", imageOured);
    root.read("imageEning", imageEning).read("imageEned", imageEned);
}

KarosTables KarosTables::load() {
    KarosTables tables;
    tables.aircraft = indexBy(&Vey_KarosAirCraftTemplete::id,
                              readRows<Vey_KarosAirCraftTemplete>("xml/item/megaaircraft.xml", "*|aircraft"));
    const Zan_XmlNode mines = readTable("xml/item/megamine.xml");
    tables.mines = indexBy(&Vey_MineTemplete::targID, mines.rows<Vey_MineTemplete>("mine"));
    tables.mineArt.init(mines);
    return tables;
}

void Vey_DragonIslandTemplete::init(const Zan_XmlNode& node) {
    RaidPointLook::init(node);
    node.read("enchant", natureType).read("enchantpic", enchantpic).read("relive", active);
    node.read("efcResource", efcResource).read("deadResource", deadResource);
}

void Vey_DragonBoxTemplete::init(const Zan_XmlNode& node) {
    node.read("Id", boxID).read("Name", name).read("Time", time).read("quality", quality);
}

DragonTables DragonTables::load() {
    DragonTables tables;
    const Zan_XmlNode islands = readTable("xml/item/dragonmine.xml");
    tables.islands =
        indexBy(&Vey_DragonIslandTemplete::natureType, islands.rows<Vey_DragonIslandTemplete>("mine"));
    // Bound by reference, so that the reads below fill the array itself and not a copy.
    auto& [first, second, third] = tables.islandSheets;
    islands.read("resource1", first).read("resource2", second).read("resource3", third);
    tables.boxes = indexBy(&Vey_DragonBoxTemplete::boxID,
                           readRows<Vey_DragonBoxTemplete>("xml/item/dragonBox.xml", "*|reward"));
    return tables;
}

// Adds up the stage lengths in the order of the box ids until the sum passes the time elapsed.
// With stages of 600 and 900 seconds and 1700 left, 700 have elapsed: 600 does not pass that, 1500
// does, so the second stage has 800 left. The result points into `boxes` and must not outlive it.
std::optional<DragonStage> DragonTables::stageAt(int64_t secondsToWarEnd) const {
    const int64_t elapsed = warSeconds - secondsToWarEnd;
    int64_t stageEnd = 0;
    for (const auto& [id, box] : boxes) {
        stageEnd += box.time;
        if (stageEnd > elapsed) return DragonStage{&box, stageEnd - elapsed};
    }
    return std::nullopt;
}

void Vey_Galactica_EndPoint::init(const Zan_XmlNode& node) {
    node.read("Id", targetID).read("Resource", resouce);
    pos = {tenths(node, "posx"), tenths(node, "posy")};
}

void Vey_Galactica_ship::init(const Zan_XmlNode& node) {
    node.read("Id", targetID).read("Resource", resouce);
    speed = tenths(node, "speed");
}

GalacticaTables GalacticaTables::load() {
    const Zan_XmlNode root = readTable("xml/item/galacticamine.xml");
    return {indexBy(&Vey_Galactica_EndPoint::targetID, root.rows<Vey_Galactica_EndPoint>("galacticamine")),
            indexBy(&Vey_Galactica_ship::targetID, root.rows<Vey_Galactica_ship>("galacticship"))};
}
