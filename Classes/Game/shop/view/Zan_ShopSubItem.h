// The base of every goods cell, and by itself a plain one a row wide. Every cell redraws after any purchase.
#pragma once

#include "Game/player/data/ShopMessages.h"
#include "Game/shop/data/ShopTables.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// A window on which the goods cells inside it open the bulk-buy dialog.
struct BulkBuyHost {
    virtual ~BulkBuyHost() = default;
};

class Zan_ShopSubItem : public Zan_LayerWindow {
public:
    enum class Look { plain, giftPack };

    /// Goods that the shop does not list give a cell that ignores its buttons.
    Zan_ShopSubItem(uint16_t shopId, uint16_t goodsId, Look look);

    uint16_t getShopID() const { return shopID_; }
    void setShopID(uint16_t shopId) { shopID_ = shopId; }
    /// May be null. A shop whose goods are not the shop manager's overrides this.
    virtual const Zan_ShopGoodsItem* getGoods() const;
    /// Sends the purchase.
    virtual void onBuyMulti(int count);

protected:
    /// For a cell with a layout of its own, which also overrides `bind` and `onResetWnd`.
    Zan_ShopSubItem(uint16_t shopId, uint16_t goodsId);

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    uint16_t getGoodsID() const { return goodsID_; }
    /// Buys one of what can be had only once, and otherwise asks how many.
    void buyOrAskCount();
    virtual void onBuyClicked();

    Member<Label> name_, count_, price_, left_, description_;
    Member<Sprite> currency_;
    Member<Node> iconHolder_;
    Member<MenuItem> buy_;

private:
    void onDetailClicked();
    void sc_shop_buy(const ShopBuyResult& reply);

    uint16_t shopID_;
    uint16_t goodsID_;
};
