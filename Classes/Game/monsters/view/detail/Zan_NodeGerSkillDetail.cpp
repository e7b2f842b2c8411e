/*
 * Writes one skill into a list entry. The kind picks a row of the table for the title, the
 * condition and the rank needed, and comparing that with the given rank picks one colour for all
 * three labels.
 */
#include "Game/monsters/view/detail/Zan_NodeGerSkillDetail.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/GerDetailRules.h"
#include "Game/monsters/data/Zan_SkillManager.h"
#include "engine/nodes/Label.h"

namespace {

struct SkillKind {
    std::string_view title;
    std::string_view condition;
    int rankNeeded = 0;
};

// A row's place is the kind passed to the constructor, so the order matters. The first two need
// rank 0 and carry no condition.
constexpr SkillKind kinds[] = {
    {"普通攻击："},
    {"必杀技能："},
    {"入门技能：", "进化+2激活", talentRanks[0]},
    {"初级进化技：", "进化+5激活", talentRanks[1]},
    {"中级进化技：", "完成[一转]激活", talentRanks[2]},
    {"高级进化技：", "[一转] + 5激活", talentRanks[3]},
    {"超级进化技：", "完成[二转]激活", talentRanks[4]},
};

constexpr Color activeColor{0, 250, 124}, dormantColor{195, 200, 206};

}  // namespace

Zan_NodeGerSkillDetail::Zan_NodeGerSkillDetail(int kind, int32_t skillId, int rank) {
    loadLayout("ccbfiles/obj_skill_unit.ccbi");
    const Zan_SkillData* skill = Zan_SkillManager::getInstance()->getSkillDataByID(skillId);
    if (!skill) return;
    description_->setText(skill->skillDescription);
    // With no row for the kind, the name and condition stay as the layout has them and the labels
    // turn grey.
    const SkillKind* row = elementAt(kinds, kind);
    if (row) {
        name_->setText(std::string(row->title) + skill->skillName);
        condition_->setText(row->condition);
    }
    for (Label* label : {name_.get(), description_.get(), condition_.get()})
        label->setColor(row && rank >= row->rankNeeded ? activeColor : dormantColor);
}

void Zan_NodeGerSkillDetail::bind(LayoutBinder& layout) {
    layout.member("cellSize", size_);
    layout.member("skillname", name_);
    layout.member("skilldes", description_);
    layout.member("skillactivity", condition_);
}
