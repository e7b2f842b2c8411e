// An older page of the hunt's top list, with the player's own row under it. No window opens it.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerKingStoreHouseRank : public Zan_LayerWindow {
public:
    Zan_LayerKingStoreHouseRank();

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> scroller_, selfRank_;
    RowList list_;
};
