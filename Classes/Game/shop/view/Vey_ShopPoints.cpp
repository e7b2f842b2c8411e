/*
 * Shows one configured shop's goods on two tabs, split by the currency they cost. The record
 * `pointsPage` gives the shared goods page its tab filter, balance text and cell maker, while the
 * class adds its own nodes and the currency icon. The tab number ties these together: filter,
 * balance and icon are all worked out from it.
 */
#include "Game/shop/view/Vey_ShopPoints.h"

#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/shop/view/Vey_CommonShopUnit.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr uint16_t pointsPageSetting = 3;

Currency currencyOf(int tab) {
    return tab == Vey_ShopPoints::diamondGoods ? Currency::diamonds : Currency::coins;
}

std::string balanceOf(int tab) {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    if (tab == Vey_ShopPoints::diamondGoods) return format("%lld", role->getDiamonds());
    return NSGameHelper::FormatNumber(std::max<int64_t>(role->getCoin(), 0));
}

// An even place is handed on to its cell as it is, an odd one becomes 1: place 4 gives 4, place 5
// gives 1.
constexpr GoodsPageKind pointsPage{
    .layout = "ccbfiles/gui_shop_goods.ccbi",
    .tabCount = 2,
    .isOnTab = [](const Zan_ShopGoodsItem& goods, int tab) { return goods.coinType == currencyOf(tab); },
    .balance = balanceOf,
    .balanceLabel = "m_pNum",
    .makeCell = [](uint16_t shopId, uint16_t goodsId, int place) -> Ref<Node> {
        // The guide points at the left cell of a row by its row.
        return make<Vey_CommonShopUnit>(shopId, goodsId, place % 2 == 0 ? place : 1);
    },
};

}  // namespace

uint16_t Vey_ShopPoints::configuredShop() {
    const DescriptionCommonUnit* entry =
        Zan_DescriptionCommonTable::getInstance()->getDesCommon("shop_setting.xml", pointsPageSetting);
    // A missing entry gives shop 0.
    return entry ? static_cast<uint16_t>(entry->queryValue("shopid").toInt()) : 0;
}

Vey_ShopPoints::Vey_ShopPoints() : GoodsPage(configuredShop(), pointsPage) {
    // Called here because a virtual call from a base constructor would not reach this class's
    // `bind`.
    loadLayout(kind_.layout);
}

void Vey_ShopPoints::bind(LayoutBinder& layout) {
    GoodsPage::bind(layout);
    layout.member("shopPage3", pageNode_);
    layout.member("m_pCurrency", currency_);
}

void Vey_ShopPoints::onResetWnd() {
    GoodsPage::onResetWnd();
    showCurrencyIcon(currency_, currencyOf(getTab()));
}
