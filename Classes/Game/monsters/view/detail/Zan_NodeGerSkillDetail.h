// An entry of a plain list of skills: the skill's kind and name, what it does, and the rank that wakes it.
#pragma once

#include "Game/ui/view/Widget.h"

/// Green when the skill is active at the rank, and grey otherwise. Blank for an unknown skill.
class Zan_NodeGerSkillDetail : public Widget {
public:
    /// The kind is the skill's place in its template.
    Zan_NodeGerSkillDetail(int kind, int32_t skillId, int rank);

    Size getUnitSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> size_;
    Member<Label> name_, description_, condition_;
};
