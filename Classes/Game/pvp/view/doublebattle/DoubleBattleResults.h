// The two ends of a double battle: a match, with its change of score, and a replay, with who won.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"

class Vey_LayerResultDoubelBattle : public ResultWindow {
public:
    explicit Vey_LayerResultDoubelBattle(int32_t scoreChange);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> gainNode_, lossNode_, toyShop_, powerUp_;
    Member<Label> gain_, loss_;
};

class Vey_LayerResulDoubleBattleReplay : public ResultWindow {
public:
    /// Whether the first pair won.
    explicit Vey_LayerResulDoubleBattleReplay(int32_t winFlag);

private:
    static constexpr size_t players = 4;

    void bind(LayoutBinder& layout) override;
    void onReplayClicked();

    std::array<Member<Sprite>, players> heads_;
    std::array<Member<Label>, players> names_, servers_;
    Member<Node> ours_, enemy_;
};
