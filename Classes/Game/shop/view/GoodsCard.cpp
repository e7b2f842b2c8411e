/*
 * Fills a goods cell from the goods its base looks up: currency first, then icon, name in its
 * star's colour, and price. Derived cells run this drawing before their own.
 */
#include "Game/shop/view/GoodsCard.h"

#include "Common/text/Format.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void GoodsCard::init() {
    loadLayout("ccbfiles/obj_shop_gm.ccbi");
}

void GoodsCard::bind(LayoutBinder& layout) {
    layout.member("Icon", iconHolder_);
    layout.member("name", name_);
    layout.member("price", price_);
    layout.member("m_pNeedCoinName", currency_);
    layout.button("onBuy", &GoodsCard::onBuy);
}

void GoodsCard::onResetWnd() {
    const Zan_ShopGoodsItem* goods = getGoods();
    if (!goods) return;
    showCurrencyIcon(currency_, goods->coinType);
    // Goods without rewards get their currency icon only; the other members stay as they were.
    if (goods->rewards.empty()) return;
    showGoodsIcon(*iconHolder_, *goods);
    name_->setText(goods->name);
    NSGameHelper::setQualityColor(name_, goods->star);
    price_->setText(shown::count(goods->price));
}
