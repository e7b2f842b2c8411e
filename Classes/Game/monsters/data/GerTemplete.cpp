/*
 * Reads one monster kind from its XML row and hands out its texts, ids and values by form, index
 * or rank. `init` takes the plain attributes first and then passes the child elements to the three
 * private readers. The getters check the form or index they are given and fall back to an empty
 * text or 0, so callers need no range check of their own.
 */
#include "Game/monsters/data/GerTemplete.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_DestinyManager.h"

namespace {

using TextsByForm = std::array<std::string, gerFormCount>;

// Forms count from 1 and the array from 0. Form 5 is clamped to 3 and reads index 2; form 0
// becomes index -1, which `elementAt` rejects, so the miss is logged. The empty text is static
// because a reference to it is returned.
const std::string& textOfForm(const TextsByForm& texts, int form, std::string_view accessor) {
    static const std::string none;
    if (const std::string* text = elementAt(texts, std::clamp(form, 0, gerFormCount) - 1)) return *text;
    logInfo("GerTemplete::{} ERROR", accessor);
    return none;
}

}  // namespace

const std::string& GerTemplete::getGerName(int form) const {
    return textOfForm(gerNames, form, "getGerName");
}

const std::string& GerTemplete::getGerFace(int form) const {
    // Raising the form to at least 1 is what gives form 0 the first face.
    return textOfForm(gerFaces, std::max(form, 1), "getGerFace");
}

const std::string& GerTemplete::getGerCard(int form) const {
    return textOfForm(gerCards, form, "getGerCard");
}

int32_t GerTemplete::getSkillIDByIndex(int index) const {
    const int32_t* id = elementAt(skillIDs, index);
    return id ? *id : 0;
}

int32_t GerTemplete::getDestinyByIndex(int index) const {
    const int32_t* id = elementAt(destinyIDs, index);
    return id ? *id : 0;
}

std::string GerTemplete::nameAtRank(int rank, std::string_view beforeStep) const {
    const std::string& name = getGerName(NSGameHelper::getShapeTypeByRank(rank));
    const int step = gerStepOfRank(rank);
    // Step 0 shows the bare name; step 3 with the default separator appends " +3".
    return step == 0 ? name : format("%s%s+%d", name, beforeStep, step);
}

int32_t GerTemplete::attackAt(uint16_t level, uint16_t rank) const {
    return calGerAttack(static_cast<int32_t>(attack), level, rank);
}

int64_t GerTemplete::hpAt(uint16_t level, uint16_t rank) const {
    return calGerHP(static_cast<int64_t>(hpMax), level, rank);
}

void GerTemplete::init(const Zan_XmlNode& node, const Zan_XmlNode& attributeDescriptions) {
    AttributeCursor next = node.inOrder();
    next.read("gertypeid", typeID);
    next.read("gername", gerNames[0]).read("gername2", gerNames[1]).read("gername3", gerNames[2]);
    next.read("gerface", gerFaces[0]).read("gerface2", gerFaces[1]).read("gerface3", gerFaces[2]);
    next.read("gercard", gerCards[0]).read("gercard2", gerCards[1]).read("gercard3", gerCards[2]);
    next.read("gercard4", gerCard4).read("gerdescription", gerDescription);
    next.read("gestar", star).read("gerkingdom", kingdom);
    next.read("gerAttack", attack).read("gerHpMax", hpMax).read("gerCost", cost);
    next.read("rankgod", rankGodID).read("ranksaint", rankSaintID).read("enchantType", enchantType);

    for (const Zan_XmlNode& child : node.children) {
        // The names must match the table's spelling letter for letter, or the child is passed over
        // without a log.
        if (child.name == "Atrributes") getTalents(child, attributeDescriptions);
        if (child.name == "skills") getSkills(child);
        if (child.name == "destinys") getDestinys(child);
    }
}

// The number in the element's name picks the place: `skill3` goes to index 2 even when `skill2` is
// missing, whose place stays 0. When a name occurs twice, the last one counts.
void GerTemplete::getSkills(const Zan_XmlNode& skills) {
    for (size_t i = 0; i < skillIDs.size(); ++i) {
        for (const Zan_XmlNode* skill : skills.queryNodesByName(format("skill%d", i + 1))) {
            skillIDs[i] = skill->get<int32_t>("skillID");
        }
    }
}

void GerTemplete::getDestinys(const Zan_XmlNode& destinies) {
    const auto nodes = destinies.queryNodesByName("destiny");
    // Destinies fill the places in the order they are listed, unlike skills, and those beyond the
    // fifth are dropped.
    for (size_t i = 0; i < std::min(nodes.size(), destinyIDs.size()); ++i) {
        destinyIDs[i] = nodes[i]->get<int32_t>("destinyID");
    }
}

void GerTemplete::getTalents(const Zan_XmlNode& talents, const Zan_XmlNode& attributeDescriptions) {
    const auto more = Zan_DestinyManager::readAttributes(talents, attributeDescriptions);
    // Appends, so a second element of talents adds to the first, and so would a second `init` on
    // the same object.
    talentList.insert(talentList.end(), more.begin(), more.end());
}
