// The treasures as rows, with a second tab that leads to where they are won.
#pragma once

#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"

class Zan_LayerListTreasure : public RowListWindow, public TreasureRowHost {
public:
    Zan_LayerListTreasure();

    void onSaleClicked();

private:
    void bind(LayoutBinder& layout) override;
    void showPieces(bool shown);
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;
    void onPVPTreasureClicked();

    Member<MenuItem> treasuresTab_, piecesTab_;
    Member<Node> piecesPanel_;
    Member<Label> count_;
};
