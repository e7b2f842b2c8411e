/*
 * Writes a talent into the row inherited from Vey_NodeGerSkill, which is built without a skill and
 * filled here. The talent's place in talentRanks gives both the rank that wakes it and the
 * condition shown until then.
 */
#include "Game/monsters/view/detail/Vey_NodeGerTalentSkill.h"

#include "Game/monsters/data/GerDetailRules.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::array<std::string_view, talentRanks.size()> conditions{
    "[进阶+2激活]", "[进阶+5激活]", "[完成\"一转\"激活]", "[\"一转\"+5激活]", "[完成\"二转\"激活]"};

constexpr Color activeNameColor{255, 91, 0}, activeTextColor{0, 246, 142};
constexpr Color dormantColor{205, 210, 215}, conditionColor{254, 251, 0};

}  // namespace

Vey_NodeGerTalentSkill::Vey_NodeGerTalentSkill(const Zan_SkillData* skill, int index, int rank)
    : Vey_NodeGerSkill(nullptr) {
    // An index below the first talent turns negative and wraps to a huge size_t, so the one upper
    // bound below rejects both sides.
    const auto talent = static_cast<size_t>(index - firstTalentIndex);
    if (!skill || talent >= talentRanks.size()) {
        name_->setText("未知");
        kind_->setText("[未知]");
        flowText("未知");
        return;
    }
    const bool isActive = rank >= talentRanks[talent];
    name_->setText(skill->skillName + ": ");
    name_->setColor(isActive ? activeNameColor : dormantColor);
    kind_->setText(isActive ? "" : conditions[talent]);
    kind_->setColor(conditionColor);
    description_->setColor(isActive ? activeTextColor : dormantColor);
    flowText(skill->skillDescription);
}
