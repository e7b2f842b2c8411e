// The goods cell of the two-column shops, with what is left to buy, a sold-out mark and, for a compose
// material, how many the player owns of what the recipe needs. The PVP, honour and golden-egg cells are
// this cell and a description of what differs.
#pragma once

#include "Game/shop/view/GoodsCard.h"

struct GoodsCardKind {
    enum class Left {
        /// A refresh type of 0 counts as no limit.
        byRefresh,
        /// Only a limit of -1 does.
        byLimit,
    };
    enum class NeedNum {
        whenRecipe,
        /// Only for mega pieces, and the label stays even without a recipe.
        megaPieces,
        /// Only for the first reward template 1.
        templateOne,
    };
    Left left = Left::byRefresh;
    NeedNum needNum = NeedNum::whenRecipe;
    /// "name*count" by the reward's template, and its description, in place of the goods'.
    bool namesReward = false;
    bool showsDescription = true;
    bool completesTutorial = true;
};

class Vey_CommonShopUnit : public GoodsCard {
public:
    /// The cell of the PVP, mystery and points pages; the tutorial points at the cell of index 4.
    Vey_CommonShopUnit(uint16_t shopId, uint16_t goodsId, int index = 1);

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    /// The mystery page hides what is left.
    void setAvalubleVisible(bool visible) { avalubleVisible_ = visible; }

    /// Bought counts: a sold-out mark, the limit text and the button; -1 is no limit.
    static bool canStillBuy(const Zan_ShopGoodsItem& goods);

protected:
    Vey_CommonShopUnit(uint16_t shopId, uint16_t goodsId, const GoodsCardKind& kind);

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onBuy() override;

private:
    std::string leftText(const Zan_ShopGoodsItem& goods) const;
    void showNeedNum(const Zan_ShopGoodsItem& goods);

    const GoodsCardKind& kind_;
    int index_ = 1;
    bool avalubleVisible_ = true;
    Member<Label> description_, left_, needNum_;
    Member<Node> soldOut_;
    Member<Button> buyButton_;
};

class Vey_HonorShopUnit : public Vey_CommonShopUnit {
public:
    Vey_HonorShopUnit(uint16_t goodsId);
};

/// Its goods are the golden egg's, under ShopId::egg or ShopId::eggScore.
class Vey_GoldenEggShopSubItem : public Vey_CommonShopUnit {
public:
    Vey_GoldenEggShopSubItem(uint16_t shopId, uint16_t goodsId);

    const Zan_ShopGoodsItem* getGoods() const override;
};
