// One target in the strip of mega compose. A tap selects it in the hub around it.
#pragma once

#include "Game/ui/view/Widget.h"

class Vey_ComposeMegaGeneralIcon : public Widget {
public:
    Vey_ComposeMegaGeneralIcon(uint16_t typeID, bool selected);

private:
    void bind(LayoutBinder& layout) override;
    void onIconClick();

    Member<Node> selectionMark_;
    Member<Sprite> face_, frame_;
    uint16_t typeID_;
};
