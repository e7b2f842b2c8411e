// One reward of a task's row: its picture in its frame and the count. A tap shows the item's details.
#pragma once

#include "Game/ui/view/Widget.h"

class Vey_TaskRewardNode : public Widget {
public:
    /// A reward type of 1 is a monster.
    Vey_TaskRewardNode(uint16_t rewardType, uint16_t typeId, uint32_t count);

    Size getSize() const { return getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> icon_, frame_;
    Member<Label> count_;
    uint16_t typeId_;
    bool isMonster_;
};
