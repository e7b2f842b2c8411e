// The shop that takes resolve coins, with its goods on three tabs by star.
#pragma once

#include "Game/shop/view/GoodsCard.h"
#include "Game/shop/view/Zan_ShopBase.h"

class Vey_ResolveShopUnit : public GoodsCard {
public:
    explicit Vey_ResolveShopUnit(uint16_t goodsId) : GoodsCard(ShopId::resolve, goodsId) {}
};

class Vey_LayerResolveShop : public Vey_ShopPageBase, public BulkBuyHost {
public:
    Vey_LayerResolveShop();

    void onEnter() override;
    void onExit() override;

private:
    static constexpr int tabCount = 3;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onTab(int tab);

    int tab_ = 0;
    std::array<Member<MenuItem>, tabCount> tabs_;
    Member<Label> balance_;
};
