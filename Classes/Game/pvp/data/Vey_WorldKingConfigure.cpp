/*
 * Reads limits, rules and titles at construction, and finds a streak's title by scanning the whole
 * table.
 */
#include "Game/pvp/data/Vey_WorldKingConfigure.h"

#include "Common/xml/Table.h"

void Vey_WorldKingTitle::init(const Zan_XmlNode& node) {
    node.read("kill", number)
        .read("name", title)
        .read("kill_reward", killReward)
        .read("stop_reward", stopReward);
}

Vey_WorldKingConfigure::Vey_WorldKingConfigure() {
    const Zan_XmlNode table = readTable("xml/worldekill.xml");
    table.read("Rule", rule_).read("level", limitLevel_).read("vip", limitVip_);
    titles_ = table.rows<Vey_WorldKingTitle>("Titles|Title");
}

const Vey_WorldKingTitle* Vey_WorldKingConfigure::queryTitleByNumber(uint16_t streak) const {
    const Vey_WorldKingTitle* held = nullptr;
    for (const Vey_WorldKingTitle& title : titles_) {
        // A later match replaces an earlier one, so the table's order decides: with rows 3, 5, 10
        // a streak of 7 holds 5. Negative rows never count.
        if (title.number >= 0 && title.number <= streak) held = &title;
    }
    return held;
}
