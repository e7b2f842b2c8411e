// The consumables and the formulas as two pages of rows.
#pragma once

#include "Game/items/view/rows/RowListWindow.h"

// Switches one list between two pages. The page starts with the items and is kept in page_, which
// the overrides for ids and rows both read; changing it therefore takes effect with the next
// redraw.
class Zan_LayerListOther : public RowListWindow {
public:
    Zan_LayerListOther();

    void onCloseClicked() override;

private:
    enum class Page { items, formulas };

    void bind(LayoutBinder& layout) override;
    void showPage(Page page);
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    Member<MenuItem> itemsTab_, formulasTab_;
    Member<Label> count_;
    Page page_ = Page::items;
};
