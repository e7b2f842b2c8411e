// What the fire cracker can give, best first, four to a row.
#pragma once

#include "Game/player/data/Zan_RewardData.h"
#include "Game/rewards/data/RankedReward.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerFireCrackerRewardPreview : public Zan_LayerWindow {
public:
    Zan_LayerFireCrackerRewardPreview();

    void setRewardData(const Zan_RewardData& reward);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> table_;
    RowList list_ = RowList::grid(4);
    Zan_RewardData reward_;
};

/// Items by their star from high to low, then monsters the same way.
RankedRewards previewOrder(const Zan_RewardData& reward);
