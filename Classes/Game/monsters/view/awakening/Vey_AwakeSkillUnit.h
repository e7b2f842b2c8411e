// The row of one awakening slot: its skill, or that it comes next, or what would open it.
#pragma once

#include "Game/monsters/data/GerGrowth.h"
#include "Game/ui/view/Widget.h"

class Vey_AwakeSkillUnit : public Widget {
public:
    /// The slot counts from 1.
    Vey_AwakeSkillUnit(AwakeSlotState state, uint8_t slot, uint32_t skillId, int neededRank);

private:
    void bind(LayoutBinder& layout) override;
    void showSkill(uint32_t skillId);
    void onResetClick();

    Member<Node> awakened_, next_, locked_;
    Member<Sprite> icon_, frame_;
    Member<Label> title_, name_, description_, unlockText_;
    uint8_t slot_;
};

struct Vey_AwakeSkillData;

/// In the colour of the skill's rank.
void showAwakeSkillTexts(const Vey_AwakeSkillData& skill, Label& name, Label& description);
