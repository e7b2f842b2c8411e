// The end of a chapter fight: won or lost, its first five rewards, and the attacks that are left.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"
#include "Game/player/data/RewardTempleteValue.h"

class Zan_LayerUnionChapterResult : public ResultWindow {
public:
    static constexpr size_t rewardsShown = 5;

    Zan_LayerUnionChapterResult(bool won, const RewardValues& rewards, uint32_t attacksLeft);

private:
    void bind(LayoutBinder& layout) override;

    std::array<Member<Node>, rewardsShown> places_;
    Member<Label> left_;
};
