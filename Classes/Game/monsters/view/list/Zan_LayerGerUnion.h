// The pieces tab of the monster list.
#pragma once

#include "Game/items/view/bag/Zan_LayerItemUnionUnit.h"
#include "Game/items/view/rows/RowListWindow.h"

// The ids from listedIds are turned into rows by makeRow, and onResetWnd brings the labels into
// line with them; the pointers are filled in bind, before the constructor uses them.
class Zan_LayerGerUnion : public RowListWindow {
public:
    Zan_LayerGerUnion();

    void onCloseClicked() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;
    void OnClickPreson();

    Member<MenuItem> ownTab_;
    Member<Node> listTools_, pieceTools_;
    Member<Label> count_;
    PieceSummary summary_;
};
