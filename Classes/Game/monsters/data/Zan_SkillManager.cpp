/*
 * Loads the skill table from its XML file into a map keyed by skillID on construction, and answers
 * lookups from that map.
 */
#include "Game/monsters/data/Zan_SkillManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void Zan_SkillData::init(const Zan_XmlNode& node) {
    node.read("skillID", skillID).read("skillName", skillName);
    node.read("skillIcon", skillIcon).read("skillDescription", skillDescription);
}

Zan_SkillManager::Zan_SkillManager()
    : skills_(indexBy(&Zan_SkillData::skillID, readRows<Zan_SkillData>("xml/skill/skill.xml", "*|skill"))) {}

// Null, and logged, for an id without a row, so callers test the result.
const Zan_SkillData* Zan_SkillManager::getSkillDataByID(int32_t id) const {
    const Zan_SkillData* skill = valueAt(skills_, id);
    if (!skill) logInfo("ID:{} skill not exist.", id);
    return skill;
}
