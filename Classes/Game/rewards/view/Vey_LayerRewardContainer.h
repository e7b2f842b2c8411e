// Rewards side by side in a holder: centred when they take less room than it has, and else scrolling, each
// icon made as it comes into view, so that a reply of thousands of rewards costs no more than a few.
#pragma once

#include <variant>

#include "Common/Engine.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/data/Vey_GerView.h"
#include "Game/rewards/data/Vey_RewardDataDetail.h"
#include "Game/ui/view/RowList.h"
#include "engine/scene/Layer.h"

/// 124x140 for each icon.
class Vey_LayerRewardContainer : public Layer {
public:
    enum class Tap { ignored, opensDetail };
    using Entry = std::variant<RewardTempleteValue, Vey_GerView>;

    Vey_LayerRewardContainer(std::vector<Entry> rewards, Tap tap);
    Vey_LayerRewardContainer(const RewardValues& rewards, Tap tap)
        : Vey_LayerRewardContainer(std::vector<Entry>(rewards.begin(), rewards.end()), tap) {}

    /// Replaces the holder's children by a view of the holder's size, in which this row scrolls.
    void scrollIn(Node& holder);

protected:
    using MakeIcon = std::function<Ref<Node>(size_t index)>;
    Vey_LayerRewardContainer(size_t count, MakeIcon makeIcon);

private:
    size_t count_ = 0;
    MakeIcon makeIcon_;
    RowList list_ = RowList::horizontal();
};

/// The same for the cards of composed products.
class Vey_LayerRewardCardContainer : public Vey_LayerRewardContainer {
public:
    explicit Vey_LayerRewardCardContainer(std::vector<Vey_RewardDataDetail> products);
};
