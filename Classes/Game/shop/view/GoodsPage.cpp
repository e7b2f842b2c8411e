/*
 * Runs a tabbed goods page from its GoodsPageKind. Tab changes and purchases mark the window
 * dirty, and onResetWnd then redraws the tabs, the balance and the table. A balance reply takes
 * the same path but skips the table once.
 */
#include "Game/shop/view/GoodsPage.h"

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

// The kind is kept by reference and must outlive the page, as the constants at namespace scope do.
GoodsPage::GoodsPage(uint16_t shopId, const GoodsPageKind& kind) : Vey_ShopPageBase(shopId, 2), kind_(kind) {
    listen(&GoodsPage::onBought);
    for (const MessageId id : kind_.balanceUpdates) {
        // Unused slots of the array are 0: a page that names one message leaves the second slot
        // so.
        if (id != 0) onArrival({id}, [this] { onBalanceChanged(); });
    }
}

void GoodsPage::bind(LayoutBinder& layout) {
    layout.member(kind_.table, subItemPositionSign_);
    layout.members(kind_.tabs, tabButtons_, 0);
    layout.buttons("onPage{}Clicked", kind_.tabCount, &GoodsPage::selectTab, 0);
    if (kind_.balance) layout.member(kind_.balanceLabel, balance_);
    layout.button("onCloseClick", &GoodsPage::close);
}

namespace {

bool isCommandBarShown() {
    const Scene* scene = engine::runningScene();
    const auto* bar =
        scene ? dynamic_cast<const Vey_LayerCommand*>(scene->getChildByTag(Tag::commandBar)) : nullptr;
    // A missing scene or bar counts as shown, so onExit will ask for a visible bar.
    return !bar || bar->getIsVisible();
}

}  // namespace

void GoodsPage::onEnter() {
    Vey_ShopPageBase::onEnter();
    if (!kind_.hidesBars) return;
    // Both states are read before anything is hidden; read afterwards, onExit would restore hidden
    // bars.
    commandBarWasShown_ = isCommandBarShown();
    headerWasShown_ = Vey_FunctionMainWnd::getRoleInfoPanelVisable();
    setCommandBarVisible(false);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

void GoodsPage::onExit() {
    if (kind_.hidesBars) {
        setCommandBarVisible(commandBarWasShown_);
        Vey_FunctionMainWnd::setRoleInfoPanelVisable(headerWasShown_);
    }
    Vey_ShopPageBase::onExit();
}

void GoodsPage::selectTab(int tab) {
    // A tap on the open tab keeps its scroll position.
    if (tab == tab_) return;
    tab_ = tab;
    getTableView().setScroll(0);
    dirty();
}

Vey_ShopPageBase::GoodsIds GoodsPage::goodsOnTab(int tab) const {
    GoodsIds goods = listGoods(
        [this, tab](const Zan_ShopGoodsItem& item) { return !kind_.isOnTab || kind_.isOnTab(item, tab); });
    if (kind_.reversed) std::ranges::reverse(goods);
    return goods;
}

void GoodsPage::onResetWnd() {
    // tabCount may not exceed mostTabs, the size of tabButtons_.
    for (int tab = 0; tab < kind_.tabCount; ++tab) tabButtons_[tab]->setSelected(tab == tab_);
    if (kind_.balance) balance_->setText(kind_.balance(tab_));
    // Reads the flag and sets it back to true, so a balance reply spares the table for one redraw.
    if (!std::exchange(reloads_, true)) return;
    GoodsIds goods = goodsOnTab(tab_);
    const size_t count = goods.size();
    // The count was taken before the list moves into the lambda. The lambda owns the list, shop id
    // and cell maker, so it does not reach back into the page.
    getTableView().show(subItemPositionSign_, count,
                        [goods = std::move(goods), shopId = shopOfTab(tab_), make = kind_.makeCell](
                            int place) { return make(shopId, goods[static_cast<size_t>(place)], place); });
}

void GoodsPage::onBalanceChanged() {
    reloads_ = false;
    dirty();
}

void GoodsPage::onBought(const ShopBuyResult& reply) {
    if (reply.result != 1) return;
    onPurchased();
    dirty();
}
