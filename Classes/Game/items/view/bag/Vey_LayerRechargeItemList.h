// The refill items of one kind, each with its use button. Vey_RechargeSystem opens it.
#pragma once

#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"

class Vey_LayerRechargeItemList : public RowListWindow, public RefillRowHost {
public:
    Vey_LayerRechargeItemList();

    void setTitle(std::string_view title);
    void setDesc(std::string_view description);
    void setItems(std::vector<uint64_t> uids);

    void onItemUsed(uint64_t) override { dirty(); }
    void onCloseClicked() override { popLayer(Reset::no); }

private:
    void bind(LayoutBinder& layout) override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    Member<Label> title_, description_;
    std::vector<uint64_t> uids_;
};
