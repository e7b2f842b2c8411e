// The sale of formulas: the player ticks some, sees what they bring, and commits.
#pragma once

#include <set>

#include "Game/items/view/bag/Vey_NodeSaleUnit.h"
#include "Game/items/view/rows/RowListWindow.h"

struct ItemSellResult;

class Vey_LayerSale : public RowListWindow, public SaleUnitDelegate {
public:
    /// Its close opens the bag unless there is a way back.
    explicit Vey_LayerSale(std::function<void()> wayBack = {});

    void onSaleUnitChecked(uint64_t uid) override;
    bool inInSale(uint64_t uid) const override { return selection_.contains(uid); }
    void onCloseClicked() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;
    void dropVanished();
    void showTotals();
    void onSaleClicked();
    void sc_item_sell(const ItemSellResult& reply);

    Member<Label> count_, price_;
    Member<Node> pricePanel_, autoButton_;
    std::set<uint64_t> selection_;
    std::function<void()> wayBack_;
};
