/*
 * Describes the PVP and honour pages as two GoodsPageKind constants: which goods go on which tab,
 * which balance is shown, which reply refreshes it and which cell is made. The layers only hand
 * their constant to GoodsPage, which does the work, and load the layout.
 */
#include "Game/shop/view/Vey_LayerCommonShop.h"

#include "Common/text/Format.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/view/Vey_CommonShopUnit.h"

namespace {

bool isOnPvpTab(const Zan_ShopGoodsItem& goods, int tab) {
    const uint16_t id = goods.goodsID;
    // Tab 0 takes both ends of the id range and tab 1 the middle: 52012 is on tab 0, 52005 on tab
    // 1. An id outside 52001 to 52014 appears on neither.
    if (tab == 0) return id == 52001 || id == 52002 || (id >= 52011 && id <= 52014);
    return tab == 1 && id >= 52003 && id <= 52010;
}

/// Tab 1 sells the pieces of one kind of mega stone, tab 2 those of the other.
bool isOnHonorTab(const Zan_ShopGoodsItem& goods, int tab) {
    // Goods without rewards get the value 0, which lies in neither range, and so land on tab 0.
    const uint32_t value = goods.rewards.empty() ? 0 : goods.rewards.front().rewardValue;
    const bool lowPiece = value >= 7200 && value <= 7299;
    const bool highPiece = value >= 7800 && value <= 7899;
    if (tab == 1) return highPiece;
    if (tab == 2) return lowPiece;
    return !lowPiece && !highPiece;
}

// The arena's shop sells nothing rare, and so shows no third tab to stand empty.
constexpr GoodsPageKind pvpPage{
    .layout = "ccbfiles/gui_shop_pvp.ccbi",
    .tabCount = 2,
    .isOnTab = isOnPvpTab,
    .balance = [](int) { return format("%d", Zan_RoleData::getInstance()->getPvpPoint()); },
    .balanceUpdates = {RoleUpdatePvpPoint::id},
    .hidesBars = true,
    .makeCell = [](uint16_t shopId, uint16_t goodsId, int) -> Ref<Node> {
        // No index is passed, so these cells keep the default of 1.
        return make<Vey_CommonShopUnit>(shopId, goodsId);
    },
};

constexpr GoodsPageKind honorPage{
    .layout = "ccbfiles/gui_shop_honor.ccbi",
    .table = "tableview",
    .tabCount = 3,
    .isOnTab = isOnHonorTab,
    .reversed = true,
    .balance = [](int) { return format("%d", Zan_RoleData::getInstance()->getHonor()); },
    .balanceUpdates = {RoleUpdateHonor::id},
    .hidesBars = true,
    .makeCell = [](uint16_t, uint16_t goodsId, int) -> Ref<Node> { return make<Vey_HonorShopUnit>(goodsId); },
};

}  // namespace

Vey_LayerCommonShop::Vey_LayerCommonShop(uint16_t shopId) : GoodsPage(shopId, pvpPage) {
    // Loaded here and not in GoodsPage, after the base has set kind_, which binding reads.
    loadLayout(kind_.layout);
}

Vey_LayerHonorShop::Vey_LayerHonorShop() : GoodsPage(ShopId::honor, honorPage) {
    loadLayout(kind_.layout);
}
