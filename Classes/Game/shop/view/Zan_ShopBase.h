// The base of the pages that list a shop's goods. A page binds `subItemPositionSign_`, and redraws with
//
//     showGoods(listGoods(), [](uint16_t goodsId) { return make<MyCell>(goodsId); });
#pragma once

#include "Game/shop/data/ShopTables.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_ShopPageBase : public Zan_LayerWindow {
public:
    uint16_t getShopID() const { return shopID_; }
    void setShopID(uint16_t shopId) { shopID_ = shopId; }
    /// Null for a shop that the tables lack.
    const Zan_ShopInfo* getShopInfo() const;
    RowList& getTableView() { return table_; }

    /// A hidden page takes no touches. Nothing happens unless the page has bound `pageNode_`.
    void ShowPageNode(bool show);

protected:
    using GoodsIds = std::vector<uint16_t>;
    using GoodsFilter = std::function<bool(const Zan_ShopGoodsItem&)>;

    Vey_ShopPageBase(uint16_t shopId, int cellsPerRow)
        : shopID_(shopId), table_(RowList::grid(cellsPerRow)) {}

    /// Binds the table's holder by its usual name, "SubItemPositionSign".
    void bind(LayoutBinder& layout) override;

    /// In the shop's order; all of them without a filter.
    GoodsIds listGoods(const GoodsFilter& isWanted = {}) const;
    /// The table stays where it was scrolled to.
    void showGoods(GoodsIds goods, const std::function<Ref<Node>(uint16_t goodsId)>& makeCell);

    Member<Node> subItemPositionSign_;
    Member<Node> pageNode_;

private:
    uint16_t shopID_;
    RowList table_;
};
