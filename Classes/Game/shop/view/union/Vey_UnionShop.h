// The union shop: the goods that the server rolls for union coin, renewed on a timer or early for a price,
// and the fixed goods with their limits. It is the two-column goods page of the shops with a description
// of its own.
#pragma once

#include "Game/shop/view/GoodsPage.h"
#include "Game/ui/view/Countdown.h"

class Vey_UnionShop : public GoodsPage {
public:
    enum Page { rolled = 0, fixed = 1 };

    Vey_UnionShop();

    const std::string& getGoodsName() const { return goodsName_; }
    /// The name of the goods being bought, for the toast of the purchase.
    void setGoodsName(std::string name) { goodsName_ = std::move(name); }
    void onFreshClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    uint16_t shopOfTab(int tab) const override;
    GoodsIds goodsOnTab(int tab) const override;
    void onPurchased() override;

    std::string goodsName_;
    Countdown countdown_{*this};
    Member<Label> refreshPrice_, refreshTime_;
    Member<Node> refreshNode_;
    Member<Sprite> unionCoin_;
};
