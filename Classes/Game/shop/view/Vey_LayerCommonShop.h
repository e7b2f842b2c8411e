// The shops of earned currencies: the PVP shop, paid with PVP points, and the honour shop.
#pragma once

#include "Game/shop/view/GoodsPage.h"

class Vey_LayerCommonShop : public GoodsPage {
public:
    /// Every caller opens ShopId::pvp.
    explicit Vey_LayerCommonShop(uint16_t shopId = ShopId::pvp);
};

class Vey_LayerHonorShop : public GoodsPage {
public:
    Vey_LayerHonorShop();
};
