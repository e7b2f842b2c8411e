// A monster's icon in the bag's grid and the pickers: its face, level and rank, and whether it stands in the
// line-up or beside it.
#pragma once

#include "Game/items/view/rows/BagIcons.h"

struct GerData;

class Vey_BagSpriteIcon : public Vey_BagNodeIcon {
public:
    Vey_BagSpriteIcon(const GerData& monster, Use use);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> rankBadge_, partnerMark_, teamMark_;
    Member<Label> level_, rank_;
};
