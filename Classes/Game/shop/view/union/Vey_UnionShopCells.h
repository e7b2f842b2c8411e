// The goods cells of the union shop: a rolled goods with its sell type's flag, and a fixed goods, which is
// the shops' own two-column cell with the union's description.
#pragma once

#include "Game/shop/view/Vey_CommonShopUnit.h"

class Vey_UnionShopUnit : public Zan_ShopSubItem {
public:
    enum class Type { monster = 0, item = 1 };

    Vey_UnionShopUnit(uint16_t goodsId, int row);

    uint64_t getItemTypeid() const { return getGoodsID(); }
    Type getType() const { return type_; }
    void initData() { dirty(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onBuyClick();
    void onDetailClick();

    Type type_ = Type::item;
    uint16_t templateId_ = 0;
    int row_;
    Member<Label> price_, goodsName_;
    Member<Sprite> sellPicture_, currency_, quality_, face_, saleFlag_;
    Member<Node> soldOut_, buyButton_;
};

class Vey_NodeUnionShopItem : public Vey_CommonShopUnit {
public:
    explicit Vey_NodeUnionShopItem(uint16_t goodsId);
};
