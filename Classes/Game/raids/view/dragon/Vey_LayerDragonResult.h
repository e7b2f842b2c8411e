// The end of a fight against a raid's boss, Dragon or Twins: victory or defeat, and up to five rewards.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"
#include "Game/player/data/RewardTempleteValue.h"

class Vey_LayerDragonResult : public ResultWindow {
public:
    Vey_LayerDragonResult(bool won, const RewardValues& rewards);

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr size_t places = 5;
    std::array<Member<Node>, places> places_;
};
