/*
 * Reads the suits from XML when the manager is constructed and answers later questions from those
 * rows. Loading goes inward: the manager reads the sets, a set its activation rows, and an
 * activation row its attributes. The lookups hand out pointers into these vectors, so they hold
 * only while the vectors stay unchanged.
 */
#include "Game/items/data/Vey_SuitEquipmentMgr.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Strings.h"
#include "Common/xml/Table.h"
#include "Game/items/data/ItemManager.h"

namespace {

using enum eItem_Attribute_Type;
using AttributeText = std::pair<eItem_Attribute_Type, std::string_view>;

// Each pattern takes exactly one int, and a doubled % prints as a single one.
constexpr AttributeText attributeTexts[] = {
    {attack, "+%d攻击"},
    {hp, "+%d生命"},
    {armorPiercing, "+%d破甲"},
    {armor, "+%d护甲"},
    {magicPiercing, "+%d法穿"},
    {magicResistance, "+%d法抗"},
    {critical, "+%d暴击"},
    {toughness, "+%d韧性"},
    {hit, "+%d命中"},
    {dodge, "+%d闪避"},
    {initialEnergy, "+%d初始能量"},
    {energyLimit, "+%d能量上限"},
    {lifeSteal, "+%d%%吸血"},
    {reflection, "+%d%%反弹"},
    {stun, "+%d击晕"},
    {stunResistance, "+%d抗晕"},
    {attackPercent, "+%d%%攻击"},
    {hpPercent, "+%d%%生命"},
};

}  // namespace

void Vey_SuitAttribute::init(const Zan_XmlNode& node) {
    node.read("type", type).read("value", value);
}

// Types that isAttrValueDecimal accepts are stored a hundredfold. The division is on integers, so
// 1250 shows as 12 and the rest is dropped.
std::string Vey_SuitAttribute::getAttrDescribe() const {
    if (const AttributeText* text = findBy(attributeTexts, &AttributeText::first, type)) {
        return format(text->second, isAttrValueDecimal(type) ? value / 100 : value);
    }
    logInfo("Unknow attribute:{}", static_cast<int>(type));
    return {};
}

void Vey_SuitActivateData::init(const Zan_XmlNode& node) {
    node.read("needAmount", needAmount);
    activateAttr = node.rows<Vey_SuitAttribute>("attr");
}

// Empty pieces are skipped, so "101,,102" puts 102 at index 1 and not at 2. Pieces after the sixth
// part are ignored.
void Vey_SuitTemplate::init(const Zan_XmlNode& node) {
    node.read("id", id).read("name", suitName);
    for (const std::string_view part : splitText(node.queryAttributeByName("group"), ',')) {
        if (!part.empty() && parts.size() < maxParts) parts.push_back(parseValue<uint16_t>(part));
    }
    options = node.rows<Vey_SuitActivateData>("activate");
}

// With three parts, index 2 gives an id, 4 gives 0 and 6 gives `noPart`. The cast makes a negative
// index huge, so it cannot pass for an empty place.
uint16_t Vey_SuitTemplate::getPartItemIdByType(int index) const {
    if (const uint16_t* part = elementAt(parts, index)) return *part;
    return static_cast<size_t>(index) < maxParts ? 0 : noPart;
}

bool Vey_SuitTemplate::isItemInThisSuit(uint16_t tid) const {
    return contains(parts, tid);
}

// With options for 2, 4 and 6 parts, a count of 4 gives the first two, in the order of the table.
std::vector<const Vey_SuitActivateData*> Vey_SuitTemplate::getActivateOptionsByPartCount(int count) const {
    std::vector<const Vey_SuitActivateData*> reached;
    for (const Vey_SuitActivateData& option : options) {
        if (option.needAmount <= count) reached.push_back(&option);
    }
    return reached;
}

// With options for 2, 4 and 6 parts, a count of 5 gives null here, although two of them are
// reached.
const Vey_SuitActivateData* Vey_SuitTemplate::QueryActivateOptionByPartCount(int count) const {
    return findBy(options, &Vey_SuitActivateData::needAmount, count);
}

uint8_t Vey_SuitTemplate::getSuitStar() const {
    return ItemManager::getInstance()->getItemQualityByTid(getPartItemIdByType(0));
}

// A failed read is only logged; the list of suits then stays empty and lookups by id find nothing.
Vey_SuitEquipmentMgr::Vey_SuitEquipmentMgr() {
    const Zan_XmlNode document = readDocument("xml/item/suit.xml");
    if (document.children.empty()) logInfo("[Error]:Init suit equipment data failed!!!!");
    suits_ = document.rows<Vey_SuitTemplate>("suits|set");
}

const Vey_SuitTemplate* Vey_SuitEquipmentMgr::getSuitTemplateBy(int id) const {
    return findBy(suits_, &Vey_SuitTemplate::id, id);
}
