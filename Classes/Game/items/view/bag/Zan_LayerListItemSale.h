// The sale of equipment or treasures that nobody wears. The ticks are the store's marks.
#pragma once

#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/ui/PendingRequest.h"

struct ItemSellResult;

class Zan_LayerListItemSale : public RowListWindow, public SaleRowHost {
public:
    /// Any other type than the two of sales lists nothing.
    explicit Zan_LayerListItemSale(ItemRowType subType);

    void refreshCount() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;
    void onAutoClicked();
    void onSaleClicked();
    void sc_item_sell(const ItemSellResult& reply);

    Member<Label> count_;
    ItemRowType subType_;
    PendingRequest selling_;
};
