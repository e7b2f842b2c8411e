// The end of a worship challenge, with what it earned.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"

class Zan_LayerUnionOrzResult : public ResultWindow {
public:
    Zan_LayerUnionOrzResult(bool won, uint32_t rewardNumber);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> reward_;
};
