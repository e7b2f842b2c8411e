/*
 * Leads from a page's shop id to cells on the screen: `listGoods` looks the shop up anew and
 * collects ids, and `showGoods` fills the table in the bound holder.
 */
#include "Game/shop/view/Zan_ShopBase.h"

#include "Game/shop/data/Zan_ShopManager.h"

void Vey_ShopPageBase::bind(LayoutBinder& layout) {
    layout.member("SubItemPositionSign", subItemPositionSign_);
}

const Zan_ShopInfo* Vey_ShopPageBase::getShopInfo() const {
    return Zan_ShopManager::getInstance()->getShopInfoByID(shopID_);
}

void Vey_ShopPageBase::ShowPageNode(bool show) {
    if (pageNode_) pageNode_->setVisible(show);
}

// An unknown shop gives an empty list. The filter is tested before its call, since calling an
// empty `std::function` throws.
Vey_ShopPageBase::GoodsIds Vey_ShopPageBase::listGoods(const GoodsFilter& isWanted) const {
    GoodsIds ids;
    if (const Zan_ShopInfo* shop = getShopInfo()) {
        for (const Zan_ShopGoodsItem* goods : shop->goods) {
            if (!isWanted || isWanted(*goods)) ids.push_back(goods->goodsID);
        }
    }
    return ids;
}

void Vey_ShopPageBase::showGoods(GoodsIds goods, const std::function<Ref<Node>(uint16_t)>& makeCell) {
    table_.show(subItemPositionSign_, std::move(goods), makeCell);
}
