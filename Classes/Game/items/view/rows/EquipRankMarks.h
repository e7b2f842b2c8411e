// The marks of its rank on a piece's icon: "+4", or the perfect flag with the stage beyond it.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

class EquipRankMarks {
public:
    void bind(LayoutBinder& layout);
    /// Rank 0 shows none.
    void show(int rank);

private:
    Member<Node> badge_, perfectMark_, plus_;
    Member<Label> rank_;
    Member<Sprite> stage_;
};
