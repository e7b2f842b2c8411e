// In these tables an element that lacks an attribute repeats the value that the file gave last, so each
// reader fills one running record and copies it.
#include "Game/monsters/data/AwakeTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/monsters/data/GerRules.h"

namespace {

constexpr int commonSlots = 3;
constexpr int megaSlots = 5;

void readItem(const Zan_XmlNode& node, auto& item) {
    node.read("itemtypeid", item.itemTypeID).read("number", item.itemNum);
}

void readResetCosts(AwakeTables& tables) {
    const Zan_XmlNode table = readTable("xml/item/ResetAwakeConsume.xml");
    int32_t slot = 0;
    uint16_t typeID = 0;
    // One item serves the whole file: after an item with number 5, a ConsumeItem without a number
    // also costs 5, even under another level.
    Vey_SingleResetAwakeConsume item;
    for (const Zan_XmlNode* level : table.queryNodesByName("level")) {
        level->read("value", slot);
        for (const Zan_XmlNode& child : level->children) {
            if (child.name == "ConsumeItem") {
                readItem(child, item);
                // Each item directly under a level becomes a record of its own, for any kind of
                // monster.
                tables.resetCosts.push_back({slot, 0, {item}});
            } else if (child.name == "Ger") {
                child.read("typeID", typeID);
                // The record goes in with an empty list, and the loop below fills it through
                // back(), so nothing else may be pushed to resetCosts until that loop ends.
                tables.resetCosts.push_back({slot, typeID});
                for (const Zan_XmlNode* node : child.queryNodesByName("ConsumeItem")) {
                    readItem(*node, item);
                    tables.resetCosts.back().consumeList.push_back(item);
                }
            }
        }
    }
}

void readAwakeCosts(AwakeTables& tables) {
    const Zan_XmlNode table = readTable("xml/item/AwakeConsume.xml");
    Vey_AwakeConsumeData item;
    for (const Zan_XmlNode* group : table.queryNodesByName("IsMega")) {
        auto& costs = group->get<int>("value") == 1 ? tables.megaCosts : tables.commonCosts;
        for (const Zan_XmlNode* level : group->queryNodesByName("level")) {
            // The slot and the same-kind count are read before the items, because each copy of
            // item takes them along.
            level->read("value", item.awakeLevel).read("ConsumeSameGerNum", item.consumeSameGerNum);
            std::vector<Vey_AwakeConsumeData> items;
            for (const Zan_XmlNode* node : level->queryNodesByName("ConsumeItem")) {
                readItem(*node, item);
                items.push_back(item);
            }
            // The first level read for a slot wins, and a repeated one is dropped. A level without
            // items still gets an entry, with an empty list.
            costs.try_emplace(static_cast<uint32_t>(item.awakeLevel), std::move(items));
        }
    }
}

void readMegaGers(AwakeTables& tables) {
    const Zan_XmlNode table = readTable("xml/item/megaGer.xml");
    uint32_t typeID = 0;
    bool canMega = false;
    for (const Zan_XmlNode* node : table.queryNodesByName("Ger")) {
        node->read("gertypeid", typeID).read("iscanmega", canMega);
        // A kind listed twice keeps its first flag.
        tables.megaGers.try_emplace(typeID, canMega);
    }
}

}  // namespace

AwakeShare& AwakeShare::operator+=(const AwakeShare& other) {
    attackRate += other.attackRate;
    hpRate += other.hpRate;
    uniqueDamageRate += other.uniqueDamageRate;
    lifeSteal += other.lifeSteal;
    startingEnergy += other.startingEnergy;
    return *this;
}

AwakeShare awakeShareOf(uint32_t skillID) {
    enum Kind : uint32_t { onslaught = 1, endurance, finisher, drain, haste };
    // Skill 203 is kind 2 at grade 3, so it gives an hpRate of 900, which is 9%. Id 0 adds
    // nothing, and neither does a grade of 0.
    const auto grade = static_cast<int>(skillID % 100);
    switch (skillID / 100) {
        case onslaught: return {.attackRate = grade * 300};
        case endurance: return {.hpRate = grade * 300};
        case finisher: return {.uniqueDamageRate = grade * 400};
        case drain: return {.lifeSteal = grade * 200};
        case haste: return {.startingEnergy = grade * 5};
        default: return {};
    }
}

void Vey_AwakeSkillData::init(const Zan_XmlNode& node) {
    node.read("skillID", skillID).read("skillName", skillName).read("skillRank", skillRank);
    node.read("skillIcon", skillIconFile).read("skillDescription", skillDescription);
}

AwakeTables AwakeTables::load() {
    AwakeTables tables;
    readResetCosts(tables);
    readAwakeCosts(tables);
    tables.skills = indexBy(&Vey_AwakeSkillData::skillID,
                            readRows<Vey_AwakeSkillData>("xml/skill/awakeSkill.xml", "*|skill"));
    readMegaGers(tables);
    return tables;
}

int AwakeTables::slotCount(uint16_t typeID) const {
    return isMega(typeID) ? megaSlots : commonSlots;
}

int AwakeTables::rankNeeded(uint16_t typeID, int slot) const {
    // Spreads the slots evenly from rank 0 for the first to maxGerRank for the last, rounding
    // down. The second slot opens at half of maxGerRank for a common monster (one step of two) and
    // at a quarter for a mega one (one step of four).
    return (slot - 1) * maxGerRank / (slotCount(typeID) - 1);
}

// The result points into these tables, so it must not outlive them. It is null for a slot without
// a cost.
const std::vector<Vey_AwakeConsumeData>* AwakeTables::findAwakeCost(uint16_t typeID, uint8_t slot) const {
    return valueAt(isMega(typeID) ? megaCosts : commonCosts, slot);
}

std::vector<const Vey_ResetAwakeConsumeData*> AwakeTables::findRecastCosts(uint16_t typeID,
                                                                           uint8_t slot) const {
    std::vector<const Vey_ResetAwakeConsumeData*> found;
    for (const Vey_ResetAwakeConsumeData& cost : resetCosts) {
        // Up to slot 3 every record of the slot applies, whatever its kind. In slots 4 and 5 the
        // kinds have to be equal, and 0 is no wildcard there.
        if (cost.awakeLevel == slot && (slot <= commonSlots || cost.gerTypeID == typeID))
            found.push_back(&cost);
    }
    return found;
}
