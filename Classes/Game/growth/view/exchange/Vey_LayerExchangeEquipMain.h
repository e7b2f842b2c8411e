// The exchange: spare equipment of a star for a chosen piece of that star's suits.
#pragma once

#include "Game/growth/data/EquipmentExchange.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/ui/view/RowList.h"

// Holds one offer at a time, for a target out of the current tier's list.
class Vey_LayerExchangeEquipMain : public Zan_LayerWindow, public ExchangeCostTaker {
public:
    Vey_LayerExchangeEquipMain();

    // Goes into the slot that OnAddClick noted before opening the picker, replacing whatever uid
    // was there.
    void selectCostItem(uint64_t uid) override { offer_.slots[slotBeingFilled_] = uid; }

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void showTier(size_t tier);
    void selectTarget(size_t index);
    void updataContentOffset();
    void onResetWnd() override;

    void OnAddClick(size_t slot);
    void OnAutoAddClick();
    void OnExchangeClick();
    void exchange();
    void sc_item_x_get(const ItemXGetResult& reply);

    std::array<Member<MenuItem>, exchangeTiers.size()> tierButtons_;
    std::array<Member<Node>, ExchangeOffer::slotCount> costNodes_;
    Member<Node> strip_, picture_, twoCosts_, fourCosts_;
    RowList targetList_ = RowList::horizontal();
    std::vector<uint16_t> targets_;
    ExchangeOffer offer_;
    size_t tier_ = 0;
    // A position in targets_, used for the list's mark and scroll. The offer keeps the template id
    // itself, so the two are set together in selectTarget.
    size_t targetIndex_ = 0;
    size_t slotBeingFilled_ = 0;
};
