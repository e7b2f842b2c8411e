// The mystery page of the shop window: the eight goods that the server rolls, a count to the next roll,
// and a refresh paid with a black-market note or diamonds.
#pragma once

#include "Game/shop/view/GoodsPage.h"
#include "Game/ui/view/Countdown.h"

class Zan_ShopMystery : public GoodsPage {
public:
    Zan_ShopMystery();

    /// The price of a refresh: a black-market note while the player has one.
    static constexpr int refreshDiamonds = 10;

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onResetWnd() override;
    void onFreshClick();

    Countdown countdown_{*this};
    Member<Label> refreshTime_, freshCount_, reputation_, gold_, stoneNum_;
    Member<Sprite> refreshCurrency_;
};
