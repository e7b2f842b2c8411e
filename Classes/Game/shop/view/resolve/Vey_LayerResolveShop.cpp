/*
 * Shows the resolve coin shop, one star range at a time. The chosen tab is kept in tab_, and a
 * redraw filters the shop's goods by that tab's range and hands them to the base page as cards. A
 * change of the player's resolve coins redraws the page, so the balance follows a purchase.
 */
#include "Game/shop/view/resolve/Vey_LayerResolveShop.h"
#include "Game/growth/view/resolve/resolveShopWindow.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

/// The lowest and the highest star of each tab.
constexpr std::pair<int, int> tabStars[] = {{1, 2}, {3, 4}, {5, 5}};

}  // namespace

Vey_LayerResolveShop::Vey_LayerResolveShop() : Vey_ShopPageBase(ShopId::resolve, GoodsCard::perRow) {
    loadLayout("ccbfiles/gui_shop_reslove.ccbi");
    redrawOn({RoleUpdateResolveCoin::id});
}

void Vey_LayerResolveShop::bind(LayoutBinder& layout) {
    layout.member("tableview", subItemPositionSign_);
    layout.member("num", balance_);
    layout.members("Tab{}", tabs_, 0);
    layout.buttons("onPage{}Clicked", tabCount, &Vey_LayerResolveShop::onTab, 0);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

// The role panel is hidden while this page is up, and onExit brings it back; the two calls must
// stay paired.
void Vey_LayerResolveShop::onEnter() {
    Vey_ShopPageBase::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

void Vey_LayerResolveShop::onExit() {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    Vey_ShopPageBase::onExit();
}

void Vey_LayerResolveShop::onResetWnd() {
    for (int tab = 0; tab < tabCount; ++tab) tabs_[tab]->setSelected(tab == tab_);
    balance_->setText(shown::count(Zan_RoleData::getInstance()->getResolveCoin()));
    // Both ends of the range count: tab 1 takes stars 3 and 4, tab 2 only star 5. A goods with
    // star 0 or 6 appears on no tab.
    GoodsIds goods = listGoods([stars = tabStars[tab_]](const Zan_ShopGoodsItem& item) {
        return item.star >= stars.first && item.star <= stars.second;
    });
    // The cards run in the opposite order to that of listGoods.
    std::ranges::reverse(goods);
    showGoods(std::move(goods), [](uint16_t goodsId) { return make<Vey_ResolveShopUnit>(goodsId); });
}

void Vey_LayerResolveShop::onTab(int tab) {
    tab_ = tab;
    // The old scroll position belonged to another tab's list, so the new one starts at the top.
    getTableView().setScroll(0);
    dirty();
}

Ref<Zan_LayerWindow> resolveShopWindow() {
    return make<Vey_LayerResolveShop>();
}
