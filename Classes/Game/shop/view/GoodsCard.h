// The goods cell of the shops that show two in a row: icon, name, price and a buy button.
#pragma once

#include "Game/shop/view/Zan_ShopSubItem.h"

/// The layout also has "avaluble", "dis", "m_pBuyBtn", and the hidden "m_pNodeNeed", "m_pNeedNum" and
/// "m_pAlreadySale", for the shops that tell more.
class GoodsCard : public Zan_ShopSubItem {
public:
    static constexpr int perRow = 2;

protected:
    GoodsCard(uint16_t shopId, uint16_t goodsId) : Zan_ShopSubItem(shopId, goodsId) {}

    void init() override;
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    virtual void onBuy() { buyOrAskCount(); }
};
