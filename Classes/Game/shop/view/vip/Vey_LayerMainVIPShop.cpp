/*
 * Fills a row of level tabs and a row of goods cells from the VIP shop entrance. A tab click comes
 * back through updataTableview(), which filters the goods by level, rebuilds the goods row and
 * moves the selection. A buy result or a shop reply repeats the filter for the chosen tab, and a
 * one-second timer hands over to the activity hub once the end time is reached.
 */
#include "Game/shop/view/vip/Vey_LayerMainVIPShop.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_CommandActivaty.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/shop/data/PayRules.h"
#include "Game/shop/view/vip/Vey_NodeVIPShop.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"

namespace {

Vey_VIPShopInterface* vipShop() {
    return findEntrance<Vey_VIPShopInterface>();
}

}  // namespace

Vey_LayerMainVIPShop::Vey_LayerMainVIPShop() {
    loadLayout("ccbfiles/obj_event_vip.ccbi");
    redrawOn({ActivityVipShopBuyResult::id, ActivityVipShopReply::id});
    changeArrayDataByVIP(vip_);
    const uint8_t tabs = vipShop() ? vipShop()->getMaxVip() : 0;
    // One tab per level, counted from 1: a maximum of 3 gives 1, 2, 3, and no shop gives no tabs.
    std::vector<uint8_t> levels(tabs);
    std::iota(levels.begin(), levels.end(), uint8_t{1});
    tabs_.show(tabHolder_, std::move(levels), [this](uint8_t vip) {
        auto button = make<Vey_NodeVIPBtn>(vip);
        button->setSelect(vip == vip_);
        return button;
    });
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    vipInfo_->setText(vipDistanceText(role.getVipLevel(), role.getVipLevelUpPay()));
    nowVip_->setText(std::string("当前vip等级：") + shown::level(role.getVipLevel()));
    updataTableview(vip_);
    timers().every("updateEndTime", 1.0f, [this] { updateEndTime(); });
}

void Vey_LayerMainVIPShop::bind(LayoutBinder& layout) {
    layout.member("Container", tabHolder_);
    layout.member("Container2", goodsHolder_);
    layout.member("m_pVipInfo", vipInfo_);
    layout.member("NowVip", nowVip_);
    layout.button("onCharge", [] { Zan_RoleData::goCharge(); });
}

// The tab's level is taken before the checks, the goods after them, so shownVip_ and shells_
// change together or not at all. Going from level 3 to an empty level 4 leaves vip_ at 4,
// shownVip_ at 3 and the shells of level 3.
bool Vey_LayerMainVIPShop::changeArrayDataByVIP(uint8_t vip) {
    vip_ = vip;
    if (!vipShop()) return false;
    // The shells alone, read where the goods are: a copy of each goods would take its reward and name along.
    std::vector<uint8_t> shells;
    for (const p_activity_vip_shop& each : vipShop()->getGoods()) {
        if (each.vip == vip) shells.push_back(each.shell);
    }
    if (shells.empty()) return false;
    shownVip_ = vip;
    shells_ = std::move(shells);
    return true;
}

// Cells get shownVip_, not vip_, because a shell finds its goods together with the level it was
// listed under.
void Vey_LayerMainVIPShop::showGoods() {
    goodsList_.show(goodsHolder_, shells_,
                    [vip = shownVip_](uint8_t shell) { return make<Vey_NodeVIPShop>(vip, shell); });
    // One goods stays where it is.
    goodsList_.getTable()->setTouchEnabled(shells_.size() != 1);
}

void Vey_LayerMainVIPShop::updataTableview(uint8_t vip) {
    changeArrayDataByVIP(vip);
    showGoods();
    for (int index = 0; index < tabs_.getCount(); ++index) {
        if (auto* button = tabs_.getRow<Vey_NodeVIPBtn>(index)) button->setSelect(button->getVip() == vip);
    }
}

void Vey_LayerMainVIPShop::onResetWnd() {
    changeArrayDataByVIP(vip_);
    showGoods();
}

// A missing shop counts as ended, and so does a server time equal to the end time.
void Vey_LayerMainVIPShop::updateEndTime() {
    const Vey_VIPShopInterface* shop = vipShop();
    if (shop && serverTime() < shop->getEndTime()) return;
    // The activity is over: the hub takes the page's place.
    showActivityHub();
    // Comes last, since leaving the parent may release the page.
    removeFromParent();
}
