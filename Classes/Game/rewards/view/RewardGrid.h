// The icons of "gui_reward_more.ccbi", four to a row, and the board that grows around them.
#pragma once

#include "Game/rewards/data/RankedReward.h"
#include "Game/ui/view/LayoutBinder.h"
#include "Game/ui/view/RowList.h"

/// With its name and count under it. Null for a kind of reward or a monster that this client does not know.
Ref<Node> makeRewardIcon(const RankedReward& reward);
void logUnknownReward(const RewardTempleteValue& reward);

class RewardGrid {
public:
    static constexpr std::string_view layoutFile = "ccbfiles/gui_reward_more.ccbi";

    void bind(LayoutBinder& layout);
    /// Once. Up to three rows stand still, the last one centred; more of them scroll.
    void show(const RankedRewards& rewards);

private:
    void growBy(float height);
    void placeCentered(const RankedRewards& rewards);

    Member<Node> area_;
    Member<Node> board_;
    Member<Node> head_;
    Member<Node> foot_;
    RowList list_ = RowList::grid(columns);

    static constexpr int columns = 4;
    static constexpr int visibleRows = 3;
};
