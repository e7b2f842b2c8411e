// One skill in a monster's introduction: its name, and under it its kind and what it does.
#pragma once

#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/Zan_SkillManager.h"
#include "Game/ui/view/Widget.h"

/// 520x60, or 520x86 when the text needs its second line. Its position is its middle.
class Vey_NodeGerSkill : public Widget {
public:
    /// Blank without a skill.
    explicit Vey_NodeGerSkill(const Zan_SkillData* skill, const SkillBonuses& bonuses = {});

protected:
    void bind(LayoutBinder& layout) override;
    /// Sets the text behind the kind's label, and what does not fit there on a second line. Both lines take
    /// the colour of `description_`.
    void flowText(std::string_view text);

    Member<Label> name_;
    Member<Label> kind_;
    Member<Label> description_;

private:
    Member<Label> secondLine_;
    Member<Node> size_;
};
