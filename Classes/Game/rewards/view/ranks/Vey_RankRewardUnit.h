// The row of one band of ranks, with up to three rewards. The first three rows wear crowns.
#pragma once

#include "Game/rewards/data/Vey_RankRewardData.h"
#include "Game/ui/view/Widget.h"

/// Gives a row of any ranking the crown and the background of its rank, or the mark of the player's own row.
/// The 3v3 match, whose table holds those pictures, defines it.
void decorateRankRow(uint32_t rank, bool ownRow, Sprite& crown, NinePatch& background);

class Vey_RankRewardUnit : public Widget {
public:
    explicit Vey_RankRewardUnit(const RankReward& band);

private:
    static constexpr size_t slotCount = 3;

    void bind(LayoutBinder& layout) override;
    void showItem(size_t slot, const PropInfo& item);

    Member<Label> rank_;
    Member<Sprite> crown_;
    Member<NinePatch> background_;
    std::array<Member<Node>, slotCount> slots_;
    std::array<Member<Sprite>, slotCount> pictures_;
    std::array<Member<Sprite>, slotCount> frames_;
    std::array<Member<Label>, slotCount> names_;
};
