/*
 * Draws one entry of a shop as a cell and carries its purchase from the tap to the reply. The cell
 * stores only the shop and goods ids and asks the virtual `getGoods` on each use, so a subclass
 * can supply goods from elsewhere. A tap on buy sends a purchase of one or opens the count dialog,
 * which is given this cell; a successful reply marks the cell for redrawing.
 */
#include "Game/shop/view/Zan_ShopSubItem.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/shop/view/Vey_LayerMultiBuy.h"
#include "Game/ui/Tutorial.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Zan_ShopSubItem::Zan_ShopSubItem(uint16_t shopId, uint16_t goodsId) : shopID_(shopId), goodsID_(goodsId) {
    // Stands in the constructor that the other one delegates to, so cells with their own layout
    // listen too.
    listen(&Zan_ShopSubItem::sc_shop_buy);
}

Zan_ShopSubItem::Zan_ShopSubItem(uint16_t shopId, uint16_t goodsId, Look look)
    : Zan_ShopSubItem(shopId, goodsId) {
    loadLayout(look == Look::plain ? "ccbfiles/obj_item_shopunit.ccbi" : "ccbfiles/obj_item_shopunit_2.ccbi");
}

void Zan_ShopSubItem::bind(LayoutBinder& layout) {
    layout.member("itemname", name_);
    layout.member("num", count_);
    layout.member("moneyicon", currency_);
    layout.member("money", price_);
    layout.member("canbuynum", left_);
    layout.member("PositionSign", iconHolder_);
    layout.member("m_pDiscribe", description_);
    layout.member("buy", buy_);
    layout.button("clickbuy", &Zan_ShopSubItem::onBuyClicked);
    layout.button("onDetailClicked", &Zan_ShopSubItem::onDetailClicked);
}

const Zan_ShopGoodsItem* Zan_ShopSubItem::getGoods() const {
    return Zan_ShopManager::getInstance()->getShopGoodsItemInShop(shopID_, goodsID_);
}

void Zan_ShopSubItem::onResetWnd() {
    const Zan_ShopGoodsItem* goods = getGoods();
    // Goods that are missing or carry no rewards leave the cell's texts as they were.
    if (!goods || goods->rewards.empty()) return;
    showGoodsIcon(*iconHolder_, *goods, GoodsIconTap::ignored);
    showCurrencyIcon(currency_, goods->coinType);
    price_->setText(format("%s:%d", currencyName(goods->coinType), goods->price));
    left_->setText(goods->buyNum == Zan_ShopGoodsItem::unlimited
                       ? Zan_GameInfo::GetDescription(GameText::noLimit)
                       : format("%d", int64_t{goods->buyNum} - goods->realBuyNum));
    name_->setText(goods->name);
    count_->setText(" ");
    description_->setText(goods->description);
    buy_->setEnabled(Zan_ShopManager::shopGoodsCanBuy(goods));
}

void Zan_ShopSubItem::onBuyClicked() {
    if (!getGoods()) return;
    buyOrAskCount();
    // The guide's step is done with the tap itself; it does not wait for the server's reply.
    completeOpenTutorialStep();
}

void Zan_ShopSubItem::onDetailClicked() {
    if (const Zan_ShopGoodsItem* goods = getGoods()) openGoodsDetail(*goods);
}

void Zan_ShopSubItem::buyOrAskCount() {
    const Zan_ShopGoodsItem* goods = getGoods();
    if (!goods) return;
    // A limit of 1 buys at once, a limit of 5 asks for a count. The unlimited marker is excluded
    // by name, so its numeric value cannot pass for a small limit.
    if (goods->buyNum <= 1 && goods->buyNum != Zan_ShopGoodsItem::unlimited) return onBuyMulti(1);
    // `BulkBuyHost` is not itself a window, hence the cast across to one. Without such an ancestor
    // no dialog opens.
    if (auto* host = dynamic_cast<Zan_LayerWindow*>(findAncestor<BulkBuyHost>()))
        host->pushLayer(make<Vey_LayerMultiBuy>(*goods, this), Push::onTop);
}

void Zan_ShopSubItem::onBuyMulti(int count) {
    // The count travels in 8 bits, so it must not exceed 255.
    Zan_ShopManager::getInstance()->cs_shop_buy(shopID_, goodsID_, static_cast<uint8_t>(count));
}

void Zan_ShopSubItem::sc_shop_buy(const ShopBuyResult& reply) {
    if (reply.result == 1) dirty();
}
