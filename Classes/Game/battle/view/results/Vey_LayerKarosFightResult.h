// The end of a bounty's or a raid's fight, which pays nothing by itself: victory or defeat, and on a bounty's
// victory the box that it opened, which the bounty window pays.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"
#include "Game/player/data/RewardTempleteValue.h"

class Vey_LayerKarosFightResult : public ResultWindow {
public:
    explicit Vey_LayerKarosFightResult(bool won, const RewardValues& box = {});

private:
    static constexpr size_t places = 5;

    void bind(LayoutBinder& layout) override;

    /// A bounty's victory, which names the box that it opened.
    bool showsBox_;
    std::array<Member<Node>, places> places_;
};
