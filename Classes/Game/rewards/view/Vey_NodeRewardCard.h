// One product of composing: a monster's card or an item's icon, over its name, rank and level.
#pragma once

#include "Game/rewards/data/Vey_RewardDataDetail.h"
#include "Game/ui/view/Widget.h"

/// 270x420, and its position is its middle.
class Vey_NodeRewardCard : public Widget {
public:
    explicit Vey_NodeRewardCard(const Vey_RewardDataDetail& product);

    void setDetail(const Vey_RewardDataDetail& product);

private:
    void bind(LayoutBinder& layout) override;
    void updateItem(const Vey_RewardDataDetail& product);
    void updateGer(const Vey_RewardDataDetail& product);

    Member<Node> itemHolder_;
    Member<Node> monsterHolder_;
    Member<Label> text_;
};
