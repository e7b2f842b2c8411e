// The row of one item or monster that a box can hold, with its description and count.
#pragma once

#include "Game/player/data/Zan_RewardData.h"
#include "Game/ui/view/Widget.h"

class Vey_TreasureBaseBoxInfoUnit : public Widget {
public:
    explicit Vey_TreasureBaseBoxInfoUnit(const PropInfo& prop);

private:
    void bind(LayoutBinder& layout) override;
    void onCheckClicked() const;

    Member<Sprite> picture_;
    Member<Sprite> frame_;
    Member<Label> name_;
    Member<Label> description_;
    Member<Label> count_;
    uint16_t typeId_;
};
