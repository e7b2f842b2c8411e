// The VIP gift page: the packs of the VIP gift shop, each with its gifts, its prices and the VIP level that
// it needs, and the player's diamonds.
#pragma once

#include "Game/player/data/ShopMessages.h"
#include "Game/shop/view/Zan_ShopBase.h"

class Vey_ShopIngots : public Vey_ShopPageBase {
public:
    Vey_ShopIngots();

    /// The shop of "shop_setting.xml"'s entry for the VIP gifts.
    static uint16_t configuredShop();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override;
    void sc_shop_buy(const ShopBuyResult& reply);

    Member<Label> gold_;
};

/// One pack. Below its VIP level it says how much more must be paid, in place of its button.
class Vey_ShopVipUnit : public Zan_LayerWindow {
public:
    static constexpr size_t giftSlots = 5;

    Vey_ShopVipUnit(uint16_t shopId, uint16_t goodsId);

    uint16_t getShopID() const { return shopID_; }
    /// Walks up to the gift page, closes it and opens the recharge page.
    void goCharge();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showVipLimit(int limit);
    void onBuyClicked();
    const Zan_ShopGoodsItem* goods() const;

    uint16_t shopID_;
    uint16_t goodsID_;
    std::array<Member<Node>, giftSlots> gifts_;
    Member<Node> oneDigit_, twoDigits_, canNotBuy_;
    Member<Sprite> digit1_, digit2_1_, digit2_2_;
    Member<Label> oldPrice_, newPrice_, needCharge_;
    Member<Button> buyButton_;
};

/// A gift of a pack: its icon in a frame of its star, with its name and count.
class Vey_NodeVipGiftIcon : public Zan_LayerWindow {
public:
    Vey_NodeVipGiftIcon(uint16_t typeId, uint32_t count, int rank, bool isMonster);

    /// The count as the icon writes it: in ten thousands from there on.
    static std::string countText(uint32_t count);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void OnIconClick();

    uint16_t typeId_;
    uint32_t count_;
    int rank_;
    bool isMonster_;
    Member<Sprite> icon_, frame_;
    Member<Label> nameAndNum_;
};
