// Lists the heads that the player may wear, and sets the one that is tapped.
#pragma once

#include "Game/player/data/ProfileMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_ChangeHead : public Zan_LayerWindow {
public:
    Vey_ChangeHead();

private:
    static constexpr int headsPerRow = 5;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void sc_role_change_head(const RoleChangeHeadResult& reply);

    Member<Node> listArea_;
    Member<Sprite> head_;
    RowList list_ = RowList::grid(headsPerRow);
};
