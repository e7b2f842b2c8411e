/*
 * Fits the shared goods page to the union shop's two tabs, the rolled goods and the fixed ones.
 * The description below gives the page its layout, balance and cells, and the overrides say which
 * shop and goods belong to a tab. Purchases start in the cells, which leave the goods' name here
 * for the message that onPurchased shows.
 */
#include "Game/shop/view/union/Vey_UnionShop.h"

#include "Common/text/Format.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/shop/view/union/Vey_UnionShopCells.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr GoodsPageKind unionPage{
    .layout = "ccbfiles/gui_union_shop.ccbi",
    .table = "nodelist",
    .tabs = "shopBtn{}",
    .tabCount = 2,
    .balance = [](int) { return format("%d", Zan_RoleData::getInstance()->getUnionCoin()); },
    .balanceLabel = "m_nUnionConNum",
    .balanceUpdates = {RoleUpdateUnionCoin::id},
    // Over the shop window its title would lie under the role header.
    .hidesBars = true,
    .makeCell = [](uint16_t shopId, uint16_t goodsId, int place) -> Ref<Node> {
        // The place runs over the whole list, and dividing it gives the row: with two cards to a
        // row, place 5 is in row 2, counted from 0.
        if (shopId == ShopId::unionRolled) return make<Vey_UnionShopUnit>(goodsId, place / GoodsCard::perRow);
        return make<Vey_NodeUnionShopItem>(goodsId);
    },
};

Zan_ShopManager& shops() {
    return *Zan_ShopManager::getInstance();
}

}  // namespace

Vey_UnionShop::Vey_UnionShop() : GoodsPage(ShopId::unionFixed, unionPage) {
    loadLayout(kind_.layout);
    // The page opens on the fixed goods, although rolled is tab 0.
    selectTab(fixed);
    redrawOn(
        {ShopRefreshResult::id, ShopEncounterReply::id, ShopAutoRefresh::id, ShopFamilyLimitBuyResult::id});
}

void Vey_UnionShop::bind(LayoutBinder& layout) {
    GoodsPage::bind(layout);
    layout.member("m_nNeedUnionCoin", refreshPrice_);
    layout.member("m_pRefreshTime", refreshTime_);
    layout.member("m_pNodeUpdateShop", refreshNode_);
    layout.member("m_pUnionCoinSp", unionCoin_);
    layout.button("onClosedClicked", [this] { popLayer(Reset::yes); });
    layout.button("onFreshClick", &Vey_UnionShop::onFreshClick);
}

uint16_t Vey_UnionShop::shopOfTab(int tab) const {
    return tab == rolled ? ShopId::unionRolled : ShopId::unionFixed;
}

// Keeps the order of the shop's own list, and is empty while the manager has no info for that
// shop.
Vey_ShopPageBase::GoodsIds Vey_UnionShop::goodsOnTab(int tab) const {
    GoodsIds ids;
    if (const Zan_ShopInfo* shop = shops().getShopInfoByID(shopOfTab(tab))) {
        for (const Zan_ShopGoodsItem* goods : shop->goods) ids.push_back(goods->goodsID);
    }
    return ids;
}

void Vey_UnionShop::onResetWnd() {
    GoodsPage::onResetWnd();
    // The fixed goods are not rolled, so the refresh controls are hidden on their tab.
    refreshNode_->setVisible(getTab() == rolled);
    showCurrencyIcon(unionCoin_, Currency::unionCoins);
    refreshPrice_->setText(shown::count(shops().getUnionCoinRefresh()));
    countdown_.start(shops().getUnionShop().refreshsec, [this](int secondsLeft) {
        // The time is held at zero, so a count that has run out never shows as negative.
        refreshTime_->setText(NSGameHelper::formatTimeStringHMS(std::max(secondsLeft, 0)));
    });
}

void Vey_UnionShop::onFreshClick() {
    // Having exactly the price is enough: at a price of 50, 49 coins are refused and 50 are sent.
    if (Zan_RoleData::getInstance()->getUnionCoin() < shops().getUnionCoinRefresh())
        return Zan_Message::showMessage("公会货币不足");
    Zan_Message::showWait();
    shops().cs_shop_refresh(ShopId::unionRolled);
}

void Vey_UnionShop::onPurchased() {
    // The flag limits the message to a purchase made in this shop. It is cleared after the
    // message, so that one purchase is announced once.
    if (!shops().getIsBuyInUnionShop()) return;
    Zan_Message::showMessage(format("购买成功，获得了%s", goodsName_));
    shops().setIsBuyInUnionShop(false);
}
