// The equipment list, with a second tab for the pieces.
#pragma once

#include "Game/items/view/bag/Zan_LayerItemUnionUnit.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"

// Presents two kinds of rows through one list window. Its tab_ is the only switch: the overrides
// that supply ids and rows both read it, so they must agree on what each tab holds, and any change
// needs a redraw.
class Zan_LayerListEquip : public RowListWindow, public EquipmentRowHost {
public:
    enum class Tab { equipment, pieces };

    explicit Zan_LayerListEquip(Tab tab = Tab::equipment);

    void onSaleClicked();
    void onCloseClicked() override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void showTab(Tab tab);
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    Member<MenuItem> equipmentTab_, piecesTab_;
    Member<Node> sell_, universalPanel_;
    Member<Label> count_;
    PieceSummary summary_;
    Tab tab_;
};
