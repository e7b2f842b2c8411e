// The points page of the shop window: the goods of the configured shop, priced in coins on one tab and
// in diamonds on the other.
#pragma once

#include "Game/shop/view/GoodsPage.h"

class Vey_ShopPoints : public GoodsPage {
public:
    enum Tab { coinGoods, diamondGoods };

    Vey_ShopPoints();

    void onGoldShopClicked() { selectTab(diamondGoods); }
    void onCoinShopClicked() { selectTab(coinGoods); }

    /// The shop of "shop_setting.xml"'s entry for the points page.
    static uint16_t configuredShop();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Sprite> currency_;
};
