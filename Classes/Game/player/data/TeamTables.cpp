/*
 * Fills TeamTables from five XML files, one private method for each. `load` runs them in turn, and
 * since each fills a member of its own, their order does not matter. All of them get their rows
 * through `readElements`, then either append them or use a number in the row to find its place.
 */
#include "Game/player/data/TeamTables.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

/// The root's children of that name, less those without attributes.
std::vector<Zan_XmlNode> readElements(std::string_view file, std::string_view name) {
    std::vector<Zan_XmlNode> elements;
    for (Zan_XmlNode& node : readTable(file).children) {
        // Children of another name are passed over silently; only an empty one of the wanted name
        // is logged.
        if (node.name != name) continue;
        if (node.attributes.empty()) {
            logInfo("Error:empty libox in templete.");
        } else {
            elements.push_back(std::move(node));
        }
    }
    return elements;
}

}  // namespace

void LiBoxTemlete::init(const Zan_XmlNode& node) {
    node.read("liid", id).read("type", type).read("name", name).read("icon", icon);
    node.read("star", star).read("value", value);
}

TeamTables TeamTables::load() {
    TeamTables tables;
    tables.initLiboxTemplete();
    tables.initBoxes();
    tables.initBoxes2();
    tables.initFightPowerToAddMap();
    tables.initAidAdd();
    return tables;
}

void TeamTables::initLiboxTemplete() {
    for (const auto& node : readElements("xml/item/LiBoxTemlete.xml", "libox"))
        liBoxes.emplace_back().init(node);
}

void TeamTables::initBoxes() {
    for (const auto& node : readElements("xml/item/ger_assistant.xml", "ant")) {
        // The file counts places from 1: index 1 fills `lieutenantNeeds[0]` and index 8 the last.
        // A row that fits no place is skipped.
        if (LieutenantNeeds* needs = elementAt(lieutenantNeeds, node.get<uint32_t>("index") - 1)) {
            node.read("level", needs->lockLevel).read("reputation", needs->reputation);
        }
    }
}

void TeamTables::initBoxes2() {
    for (const auto& node : readElements("xml/item/ger_assistant_lock.xml", "lock")) {
        // Used without a shift, unlike "index" above: pos is the number of locked cells, 0 to 2.
        LieutenantLockCost* cost = elementAt(lockCosts, node.get<int>("pos"));
        if (!cost) continue;
        node.read("costtype", cost->costType).read("costnum", cost->costNum).read("gold", cost->gold);
        logInfo("costtype {}", cost->costType);
        logInfo("costnum {}", cost->costNum);
        logInfo("gold {}", cost->gold);
    }
}

void TeamTables::initFightPowerToAddMap() {
    for (const auto& node : readElements("xml/ger_fightNum_to_buff.xml", "battle")) {
        // Keeps the file's order. Nothing sorts the rows, so the ascending order of `powerBuffs`
        // has to come from the file.
        powerBuffs.emplace_back().init(node);
    }
    logInfo("xml init1 over");
}

void TeamTables::initAidAdd() {
    for (const auto& node : readElements("xml/item/general_partner_addpresent.xml", "Partneraddation")) {
        uint8_t star = 0;
        RankAddTempLete add;
        node.inOrder()
            .read("star", star)
            .read("ranklevel", add.rank)
            .read("hp_addpersent", add.hpAdd)
            .read("attack_addpersent", add.attackAdd);
        logInfo("插入 星级 {}", star);
        // The first row for a star and rank wins; a later duplicate is ignored.
        aidAdds[star].try_emplace(add.rank, add);
    }
}
