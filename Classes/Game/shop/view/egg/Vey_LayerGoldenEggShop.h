// The golden egg's point shop: the hammers and charms of shop 53001 on one tab, what the points buy on the
// other, with the points, the diamonds and, on the points tab, the time to the next goods.
#pragma once

#include "Game/shop/view/GoodsPage.h"
#include "Game/ui/view/Countdown.h"

class Vey_LayerGoldenEggShop : public GoodsPage {
public:
    Vey_LayerGoldenEggShop();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    GoodsIds goodsOnTab(int tab) const override;
    uint16_t shopOfTab(int tab) const override;
    void showBalances();
    void startCountdown();

    Countdown countdown_{*this};
    Member<Label> gold_, nextGoods_;
    Member<Node> nextGoodsCaption_;
};
