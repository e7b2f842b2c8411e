/*
 * Supplies the generic GoodsPage with the two goods lists, shop ids and balance of the golden egg.
 * eggShopPage describes the layout and the cells, goodsOnTab() and shopOfTab() answer for a tab,
 * and the data comes from the shared Vey_GoldenEggInterface. A GoldenEggShopReply redraws the page
 * and restarts the countdown.
 */
#include "Game/shop/view/egg/Vey_LayerGoldenEggShop.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/view/Vey_CommonShopUnit.h"
#include "Game/shop/view/Vey_LayerMultiBuy.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int eggTab = 0, pointsTab = 1;

const Vey_GoldenEggInterface& egg() {
    return *Vey_GoldenEggInterface::getInstance();
}

constexpr GoodsPageKind eggShopPage{
    .layout = "ccbfiles/obj_event_eggsshop.ccbi",
    .table = "nodelist",
    .tabs = "shopBtn{}",
    .tabCount = 2,
    .balance = [](int) { return format("%d", egg().getScore()); },
    .balanceLabel = "m_pScoreTTF",
    .balanceUpdates = {ShopBuyResult::id, GoldenEggPointsUpdate::id},
    .makeCell = [](uint16_t shopId, uint16_t goodsId, int) -> Ref<Node> {
        return make<Vey_GoldenEggShopSubItem>(shopId, goodsId);
    },
};

}  // namespace

Vey_LayerGoldenEggShop::Vey_LayerGoldenEggShop() : GoodsPage(ShopId::egg, eggShopPage) {
    setCommandBarVisible(false);
    loadLayout(kind_.layout);
    onArrival({GoldenEggShopReply::id}, [this] {
        dirty();
        startCountdown();
    });
    // Vey_LayerMainGoldenEgg makes this page in its handler for the shop reply, so the end time is
    // already there and the countdown can't wait for the next reply.
    startCountdown();
}

void Vey_LayerGoldenEggShop::bind(LayoutBinder& layout) {
    // Without the base call the widgets of GoodsPage would stay unbound.
    GoodsPage::bind(layout);
    layout.member("m_pGoldTTF", gold_);
    layout.member("m_pUpDateTTF", nextGoods_);
    layout.member("m_pUpdate", nextGoodsCaption_);
    // The panel below shows the points, which the purchases have spent.
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

Vey_ShopPageBase::GoodsIds Vey_LayerGoldenEggShop::goodsOnTab(int tab) const {
    GoodsIds ids;
    // Any tab other than eggTab gets the points goods, the same split as in shopOfTab(); the two
    // must agree, or goods would be paired with the wrong shop id.
    for (const Zan_ShopGoodsItem& goods : tab == eggTab ? egg().getEggShopArray() : egg().getScoreShopArray())
        ids.push_back(goods.goodsID);
    return ids;
}

uint16_t Vey_LayerGoldenEggShop::shopOfTab(int tab) const {
    return tab == eggTab ? ShopId::egg : ShopId::eggScore;
}

void Vey_LayerGoldenEggShop::onResetWnd() {
    // What the dialog would buy may have changed under it.
    if (dynamic_cast<Vey_LayerMultiBuy*>(getSubLayer())) getSubLayer()->popLayer(Reset::no);
    GoodsPage::onResetWnd();
    showBalances();
    // The countdown runs on both tabs, but its label and caption show only on the points tab, so a
    // tab switch needs no restart.
    nextGoods_->setVisible(getTab() == pointsTab);
    nextGoodsCaption_->setVisible(getTab() == pointsTab);
}

void Vey_LayerGoldenEggShop::showBalances() {
    gold_->setText(shown::count(Zan_RoleData::getInstance()->getDiamonds()));
}

void Vey_LayerGoldenEggShop::startCountdown() {
    countdown_.start(egg().getShopEndTime(), [this](int secondsLeft) {
        nextGoods_->setText(NSGameHelper::formatTimeStringHMS(secondsLeft));
    });
}
