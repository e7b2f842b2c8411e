// The flash-sale page of the activity hub: its description, then a row for each offer with its price
// against what the player holds, its goods, the stock left and the player's own buys left.
#pragma once

#include "Game/shop/data/DiscountMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerPanicBuy : public Zan_LayerWindow {
public:
    Vey_LayerPanicBuy();

    /// False while a buy is out.
    bool cs_panicbuy_once(uint32_t offerId);
    RowList& getTableView() { return list_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void checkEnd();
    void sc_panicbuy_once(const PanicBuyOnceResult& reply);
    Ref<Node> makeRow(int index) const;

    Member<Node> scroller_;
    Member<Label> name_;
    RowList list_;
    Size rowSize_;
    PendingRequest buyPending_;
};

class Vey_PanicBuyUnit : public Zan_LayerWindow {
public:
    static constexpr int priceSlots = 3;

    /// An offer that is not listed gives a row that shows nothing and buys nothing.
    explicit Vey_PanicBuyUnit(uint32_t offerId);

    Size getUnitSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPrices(const p_panic_buy_config& offer);
    void showGoods(const p_panic_buy_config& offer);
    void onClickCollect();

    uint32_t offerId_;
    bool shortOfDiamonds_ = false;
    std::array<Member<Node>, priceSlots> priceIcons_;
    std::array<Member<Label>, priceSlots> priceNames_, priceNumbers_;
    Member<Node> goodsIcon_, size_;
    Member<Label> goodsName_, left_, everyone_;
    Member<MenuItem> collect_;
};
