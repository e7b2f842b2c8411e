// One egg of the golden egg: a tap smashes it with the chosen hammer; it breaks on points or a reward,
// which then fly to the points or to the tool's slot.
#pragma once

#include "Game/shop/data/GoldenEggMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeGoldenEgg : public Zan_LayerWindow {
public:
    /// Where what an egg gives flies to: the four tools' slots, then the points.
    static constexpr int pointCount = 5, scorePoint = 4;

    Vey_NodeGoldenEgg();
    /// In world coordinates; any other index is ignored.
    void setPoint(int index, Point world);

private:
    void bind(LayoutBinder& layout) override;
    void onEggClick();
    void onClickCallback();
    void sc_goldenegg_smash(const GoldenEggSmashResult& reply);
    void toShowBroken();
    void toShowEgg();
    void onStartFly();
    void onScoreStartFly();
    void onAnimationCallBack();

    std::array<Point, pointCount> points_{};
    bool busy_ = false;
    /// What the last smash gave.
    uint32_t rewardId_ = 0;
    bool gavePoints_ = false;
    Member<Node> broken_, egg_, score_, reward_, empty_;
    Member<Label> scoreText_;
    Member<Sprite> gold_, silver_, rewardIcon_, rewardFrame_;
};
