/*
 * Draws the cards of the union shop's two tabs. The rolled card looks up its goods at each reset
 * and fills its icon, name, price and sale pictures from them; its buy button passes the name up
 * to the shop window and sends the purchase. The fixed card takes its behaviour from the common
 * shop unit and adds just the shop id and a card description.
 */
#include "Game/shop/view/union/Vey_UnionShopCells.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/shop/view/union/Vey_UnionShop.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr GoodsCardKind unionCard{.completesTutorial = false};

Zan_ShopManager& shops() {
    return *Zan_ShopManager::getInstance();
}

}  // namespace

Vey_UnionShopUnit::Vey_UnionShopUnit(uint16_t goodsId, int row)
    : Zan_ShopSubItem(ShopId::unionRolled, goodsId), row_(row) {
    loadLayout("ccbfiles/obj_union_shop.ccbi");
}

void Vey_UnionShopUnit::bind(LayoutBinder& layout) {
    layout.member("m_pNeedCoinNum", price_);
    layout.member("m_pGoodsName", goodsName_);
    // Despite its name this is a picture, not text: it takes the frame from
    // getUnionShopGoodsSellPic, while m_pSaleFlag takes the one from getUnionShopGoodsDesc.
    layout.member("m_pGoodsDes", sellPicture_);
    layout.member("m_pNeedCoinName", currency_);
    layout.member("sprite_quality", quality_);
    layout.member("sprite_face", face_);
    layout.member("m_pSaleFlag", saleFlag_);
    layout.member("m_pAlreadySale", soldOut_);
    layout.member("m_pBuyButton", buyButton_);
    layout.button("onDetailClick", &Vey_UnionShopUnit::onDetailClick);
    layout.button("onBuyClick", &Vey_UnionShopUnit::onBuyClick);
}

void Vey_UnionShopUnit::onResetWnd() {
    const Zan_ShopGoodsItem* goods = getGoods();
    // Without goods the card keeps what it showed before.
    if (!goods) return;
    // Sold out means that the number bought has reached the limit: 3 of 3 hides the buy button, 2
    // of 3 keeps it.
    const bool soldOut = goods->realBuyNum == goods->buyNum;
    soldOut_->setVisible(soldOut);
    buyButton_->setVisible(!soldOut);
    // The card has one icon and one name, so with several rewards the last one stays on show, and
    // type_ and templateId_ describe that one.
    for (const Zan_ShopGoodsReward& reward : goods->rewards) {
        const NSGameHelper::IconWidgets icon{.picture = face_, .name = goodsName_, .frame = quality_};
        const int typeId = static_cast<int>(reward.rewardValue);
        int star = 0;
        if (reward.isMonster()) {
            type_ = Type::monster;
            NSGameHelper::setMonsterIconDetailByTid(typeId, 0, icon);
            const GerTemplete* monster =
                Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(typeId));
            // A monster without a template is coloured as star 0.
            star = monster ? monster->star : 0;
        } else {
            type_ = Type::item;
            NSGameHelper::setItemIconDetailByTid(typeId, reward.level, icon);
            const ItemTemplete* item =
                ItemManager::getInstance()->findTemplete(static_cast<uint32_t>(typeId));
            star = item ? item->itemStar : 0;
        }
        templateId_ = static_cast<uint16_t>(typeId);
        // Reads back the name that the icon helper has just written and adds the amount, so "A"
        // with 5 becomes "A * 5". The helper must run first, or a second reset would add the
        // amount twice.
        goodsName_->setText(format("%s * %d", goodsName_->getText(), reward.buyNumOnce));
        NSGameHelper::setColorByStar(goodsName_, star);
    }
    price_->setText(shown::count(goods->price));
    const std::string sheet = shops().getUnionShopGoodsResource(goods->goodsType);
    // The sheet has to be loaded before the frames below are looked up, as they may be in it.
    if (!sheet.empty()) engine::loadSheet(sheet);
    for (const auto& [sprite, frame] :
         {std::pair{sellPicture_.get(), shops().getUnionShopGoodsSellPic(goods->goodsType)},
          std::pair{saleFlag_.get(), shops().getUnionShopGoodsDesc(goods->goodsType)}}) {
        // A frame that cannot be found leaves the sprite with the picture it had.
        if (engine::hasPicture(frame)) NSGameHelper::setSpriteFrameWithFrameCache(sprite, frame);
    }
    showCurrencyIcon(currency_, goods->coinType);
}

void Vey_UnionShopUnit::onBuyClick() {
    // Stored before the request goes out, so that the name is ready for the purchase message; it
    // includes the amount. Outside a union shop window there is nowhere to store it, and the
    // purchase is sent all the same.
    if (auto* shop = findAncestor<Vey_UnionShop>()) shop->setGoodsName(goodsName_->getText());
    shops().cs_shop_buy(ShopId::unionRolled, getGoodsID(), 1);
}

void Vey_UnionShopUnit::onDetailClick() {
    if (const Zan_ShopGoodsItem* goods = getGoods()) openGoodsDetail(*goods);
}

Vey_NodeUnionShopItem::Vey_NodeUnionShopItem(uint16_t goodsId)
    : Vey_CommonShopUnit(ShopId::unionFixed, goodsId, unionCard) {}
