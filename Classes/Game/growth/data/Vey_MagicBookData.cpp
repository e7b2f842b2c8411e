/*
 * Builds the books from the XML table, each with its chest, rewards and entries, and later takes
 * in the player's progress. The table part is read once by MagicBookTable::load; the entry states
 * come afterwards as a string of digits, matched to the entries by position.
 */
#include "Game/growth/data/Vey_MagicBookData.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

RewardValues rewardsOf(const Zan_XmlNode& owner) {
    RewardValues rewards;
    for (const Zan_XmlNode* row : owner.queryNodesByName("rewards|reward")) {
        RewardTempleteValue& reward = rewards.emplace_back();
        row->read("type", reward.type).read("value", reward.valueID).read("num", reward.number);
    }
    return rewards;
}

}  // namespace

void Vey_MagicBookGerAttribute::init(const Zan_XmlNode& node) {
    attbuteType = node.get<int32_t>("attributetype");
    attbuteNum = node.get<int32_t>("attributenum");
}

void Vey_MagicBookGerData::init(const Zan_XmlNode& node) {
    node.read("gertype", gerType);
    chest.init(node);
    rewardArray = rewardsOf(node);
    for (const Zan_XmlNode* shape : node.queryNodesByName("shape")) {
        // The shape's type is the index of the form, and a shape whose type has no place in the
        // array is skipped. Shapes that share a type add their bonuses to the same list.
        if (auto* bonuses = elementAt(shapeAttributes, shape->get<int>("type"))) {
            std::ranges::copy(shape->rows<Vey_MagicBookGerAttribute>("Attribute"),
                              std::back_inserter(*bonuses));
        }
    }
}

void Vey_MagicBookData::init(const Zan_XmlNode& node) {
    node.read("type", type).read("name", name);
    chest.init(node);
    rewardArray = rewardsOf(node);
    entries = node.rows<Vey_MagicBookGerData>("Ger");
    // The numbers follow the order of the rows, from 1, because findEntry turns them back into an
    // index by subtracting 1.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].orderID = static_cast<int8_t>(i + 1);
}

MagicBookTable MagicBookTable::load() {
    const Zan_XmlNode root = readTable("xml/magicbook.xml");
    return {root.queryAttributeByName("Resource"), root.rows<Vey_MagicBookData>("MagicBook")};
}

// A kind that the book does not grant counts as 0.
int64_t Vey_MagicBookData::getAttriNum(int16_t kind) const {
    const int64_t* total = valueAt(att, kind);
    return total ? *total : 0;
}

// With three entries, "390" makes the first claimable, the second claimed and leaves the third
// without a filled form.
void Vey_MagicBookData::setEntryStates(std::string_view digits) {
    for (size_t i = 0; i < std::min(digits.size(), entries.size()); ++i) {
        entries[i].state = static_cast<int8_t>(digits[i] - '0');
    }
}
