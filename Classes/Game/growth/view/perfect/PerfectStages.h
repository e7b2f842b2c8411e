// The rows that tell what the perfect stages of a piece add.
#pragma once

#include "Game/ui/view/Widget.h"

/// One stage, green once it is reached.
class Vey_PerfectEnhanceSkillUnit : public Widget {
public:
    Vey_PerfectEnhanceSkillUnit(uint16_t typeId, int stage, bool reached);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> stage_, bonuses_;
};

/// The first five stages, as a section of an item's details.
class Vey_NodePerfectEnhanceItemDetail : public Widget {
public:
    /// Either may be 0. The template id wins over the item's own.
    Vey_NodePerfectEnhanceItemDetail(uint64_t uid, uint16_t typeId);

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pContainer", container_); }

    Member<Node> container_;
};
