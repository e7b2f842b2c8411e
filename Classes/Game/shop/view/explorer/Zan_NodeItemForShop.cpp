/*
 * Draws one goods cell of the pedlar's stall and starts its purchase. The terms come from the shop
 * manager's goods table, while the number already bought comes from the current stall; a redraw
 * looks both up again, so the cell holds no copy that could go stale. A click checks the price
 * against the player's balance here, then hands the purchase to the enclosing Zan_NodeItemShop,
 * which sends the request and hears the reply.
 */
#include "Game/shop/view/explorer/Zan_NodeItemForShop.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/pedlarStall.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/shop/view/explorer/Zan_NodeItemShop.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color shortColor{128, 0, 0};

std::string rewardName(const Zan_ShopGoodsReward& reward) {
    const auto typeId = static_cast<uint16_t>(reward.rewardValue);
    return reward.isMonster() ? Zan_GerManager::getInstance()->getGerRealNameWithType(typeId)
                              : ItemManager::getInstance()->realNameByTypeID(typeId);
}

}  // namespace

Zan_NodeItemForShop::Zan_NodeItemForShop(uint16_t shopId, uint16_t sellId)
    : Zan_ShopSubItem(shopId, sellId, Look::giftPack) {}

// The price's own colour is kept after the base init, so that a redraw can put it back once the
// player can pay again.
void Zan_NodeItemForShop::init() {
    Zan_ShopSubItem::init();
    moneyColor_ = price_->getColor();
}

const Zan_ShopGoodsItem* Zan_NodeItemForShop::getGoods() const {
    return Zan_ShopManager::getInstance()->getShopGoodsItemByID(getGoodsID());
}

void Zan_NodeItemForShop::onResetWnd() {
    const Zan_ShopGoodsItem* goods = getGoods();
    const std::optional<PedlarStall> stall = pedlarStall();
    const PedlarGoods* bought = stall ? stall->goodsOf(getGoodsID()) : nullptr;
    // A goods missing from the table or from the stall leaves the cell as it was. The check for
    // empty rewards must come before front().
    if (!goods || !bought || goods->rewards.empty()) return;
    const Zan_ShopGoodsReward& reward = goods->rewards.front();
    showGoodsIcon(*iconHolder_, *goods);
    name_->setText(rewardName(reward));
    count_->setText(reward.buyNumOnce < 1 ? "  " : format("%d", reward.buyNumOnce));
    description_->setText(goods->description);
    showCurrencyIcon(currency_, goods->coinType);
    price_->setText(shown::count(goods->price));
    price_->setColor(Zan_ShopManager::isEngouCost(goods->coinType, goods->price) ? moneyColor_ : shortColor);
    const bool unlimited = goods->buyNum == Zan_ShopGoodsItem::unlimited;
    // With a limit of 5 and 2 bought the cell shows 3; at 5 bought it shows 0 and the button goes
    // off.
    left_->setText(unlimited ? Zan_GameInfo::GetDescription(GameText::noLimit)
                             : format("%d", int64_t{goods->buyNum} - bought->bought));
    buy_->setEnabled(unlimited || bought->bought < goods->buyNum);
}

void Zan_NodeItemForShop::onBuyClicked() {
    const Zan_ShopGoodsItem* goods = getGoods();
    if (!goods) return;
    if (!Zan_ShopManager::isEngouCost(goods->coinType, goods->price))
        return Zan_Message::showMessage(format("%s不足", currencyName(goods->coinType)));
    completeOpenTutorialStep();
    auto* shop = findAncestor<Zan_NodeItemShop>();
    const std::optional<PedlarStall> stall = pedlarStall();
    // The shop id is that of the stall at the time of the click. A cell outside the shop window,
    // or one whose stall is gone, sends nothing.
    if (shop && stall) shop->cs_shop_buy(stall->shopId, getGoodsID(), 1);
}
