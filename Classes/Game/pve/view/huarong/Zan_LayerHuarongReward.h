// The pop-up that claims the reward for ten floors passed, and shows what the next ten will bring.
#pragma once

#include "Game/pve/data/HuaRongMessages.h"
#include "Game/ui/view/Widget.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerHuarongReward : public Zan_LayerWindow {
public:
    Zan_LayerHuarongReward();

private:
    using Slots = std::array<Member<Node>, 4>;

    void bind(LayoutBinder& layout) override;
    static void fill(const Slots& slots, const Zan_RewardData& reward);

    void sc_reward_view(const HronRewardViewResult& reply);
    void sc_claim(const HronSuccRewardResult& reply);

    Member<Label> nextFloor_;
    Slots next_, current_;
    /// The two views come in the order in which they were asked for.
    bool awaitsNextTier_ = true;
};

/// A face-down card that turns over, and claims the pass reward, when it is tapped.
class Zan_NodeHuarongCard : public Widget {
public:
    explicit Zan_NodeHuarongCard(const RewardTempleteValue& reward);

private:
    void bind(LayoutBinder& layout) override;
    void turnOver();

    RewardTempleteValue reward_;
    Member<Sprite> picture_;
    Member<Label> caption_;
    /// Null once it has turned.
    Ref<Timelines> timelines_;
};
