// Rewards side by side, centred when they are given more room than they need.
#pragma once

#include <variant>

#include "Common/Engine.h"
#include "Game/growth/data/Vey_RewardDataDetail.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/data/Vey_GerView.h"
#include "engine/scene/Layer.h"

/// 124x140 for each icon; its position is its bottom left corner.
class Vey_LayerRewardContainer : public Layer {
public:
    enum class Tap { ignored, opensDetail };
    using Entry = std::variant<RewardTempleteValue, Vey_GerView>;

    Vey_LayerRewardContainer(const std::vector<Entry>& rewards, Tap tap);
    Vey_LayerRewardContainer(const RewardValues& rewards, Tap tap)
        : Vey_LayerRewardContainer(std::vector<Entry>(rewards.begin(), rewards.end()), tap) {}

    /// Never narrower than its icons.
    void setContentSize(Size size) override;
    /// Replaces the holder's children by a view of the holder's size, in which this row scrolls.
    void scrollIn(Node& holder);

protected:
    Vey_LayerRewardContainer() = default;

    /// The first node gives every place its size.
    void lineUp(const std::vector<Ref<Node>>& nodes);

private:
    Size cell_;
};

/// The same for the cards of composed products.
class Vey_LayerRewardCardContainer : public Vey_LayerRewardContainer {
public:
    explicit Vey_LayerRewardCardContainer(const std::vector<Vey_RewardDataDetail>& products);
};
