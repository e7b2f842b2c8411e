/*
 * Loads the talents from an XML table into a map and answers lookups by level. `loadTalentTree`
 * turns each "talent" row into a templete, whose `init` reads its own fields, its locks and its
 * points, then numbers the points. Lookups by level depend on that numbering matching the order of
 * the rows.
 */
#include "Game/player/data/TalentTree.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void Zan_NaturePointData::init(const Zan_XmlNode& node) {
    node.read("pointid", pointID)
        .read("des", description)
        .read("updateneed", updateNeed)
        .read("time", maxTime);
}

bool Zan_NaturePointData::isStudiedAt(uint32_t time) const {
    // Compares by value across signedness: the initial -1 therefore counts as studied at any time,
    // where a plain >= would turn it into 4294967295.
    return std::cmp_greater_equal(time, cooldownTime);
}

void Zan_NatureTemplete::init(const Zan_XmlNode& node) {
    node.read("talentid", natureID)
        .read("posx", posX)
        .read("posy", posY)
        .read("icon", icon)
        .read("name", name);
    if (const Zan_XmlNode* locks = node.findChild("locks")) locks->read("tatoltalent", unlockNeedTotalTalent);
    if (const Zan_XmlNode* levels = node.findChild("points")) levels->read("max", max);
    preNature = node.rows<Zan_NatureLockData>("locks|lock");
    points = node.rows<Zan_NaturePointData>("points|point");
    // The table's row order sets the levels: the first point gets index 1, the second 2.
    for (int16_t level = 0; Zan_NaturePointData & point : points) {
        point.natureID = natureID;
        point.index = ++level;
    }
}

Zan_NaturePointData* Zan_NatureTemplete::getPointByPoint(int64_t level) {
    // Levels start at 1 and the vector at 0, so level 3 is `points[2]`.
    return elementAt(points, level - 1);
}

const Zan_NaturePointData* Zan_NatureTemplete::getPointByPoint(int64_t level) const {
    return elementAt(points, level - 1);
}

TalentTree loadTalentTree() {
    const Zan_XmlNode table = readTable("xml/skill/roletalent.xml");
    // A failed read shows as a nameless root; it is logged and the load goes on.
    if (table.name.empty()) logInfo("init nature templet fail");
    return indexBy(&Zan_NatureTemplete::natureID, table.rows<Zan_NatureTemplete>("talent"));
}
