// What the two rank-up windows share: the target's stars, the part that goes with its rank, and the way to
// the down-rank window.
#pragma once

#include "Game/monsters/view/growth/GerGrowthWindow.h"
#include "Game/ui/view/StarRow.h"

class RankUpWindow : public GerGrowthWindow {
protected:
    explicit RankUpWindow(uint64_t uid);

    void bind(LayoutBinder& layout) override;
    /// The part of rank 9, 19 or 20; answers whether the rank is one of them.
    bool showPartOfRank(int rank);
    virtual void onRankedUp() = 0;

    Member<Node> card_, rankPart_;
    StarRow stars_;

private:
    void onGerRestoreClicked();

    Member<Node> godPart_, saintPart_, topRankPart_;
};
