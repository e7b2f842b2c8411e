// A goods of the adventure's pedlar: the plain goods cell, counted against what the encounter says was
// bought, priced in red when the player is short, and bought through the pedlar.
#pragma once

#include "Game/shop/view/Zan_ShopSubItem.h"

class Zan_NodeItemForShop : public Zan_ShopSubItem {
public:
    /// A goods of the goods table by its sell id, whichever shop lists it.
    Zan_NodeItemForShop(uint16_t shopId, uint16_t sellId);

    const Zan_ShopGoodsItem* getGoods() const override;

private:
    void init() override;
    void onResetWnd() override;
    void onBuyClicked() override;

    Color moneyColor_;
};
