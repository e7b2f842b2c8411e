/*
 * Runs the pedlar's window: it lists the goods of the current stall, counts down to its closing
 * time and sends purchases and refreshes. The stall is read anew through pedlarStall() wherever it
 * is needed, so replies and pushes mostly just mark the window dirty and onResetWnd rebuilds the
 * list and the countdown. Requests put up a wait box, which the handlers of their replies take
 * down. The cells call cs_shop_buy on this window to buy.
 */
#include "Game/shop/view/explorer/Zan_NodeItemShop.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/pedlarStall.h"
#include "Game/shop/view/Zan_ShopMystery.h"
#include "Game/shop/view/explorer/Zan_NodeItemForShop.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

int64_t notesOwned() {
    return ItemManager::getInstance()->getItemEntityCount(ItemId::refreshTicket);
}

void showWaitBox(float seconds) {
    Zan_Message::showWait(seconds);
}

}  // namespace

Zan_NodeItemShop::Zan_NodeItemShop(Close close) : close_(std::move(close)) {
    loadLayout("ccbfiles/gui_shop_itemlist.ccbi");
    listen<ShopBuyNumReply>([this](const auto&) { onClosed(); });
    // A refused refresh is told by the shop manager; the goods stay, and their count goes on.
    listen<ShopRefreshResult>([this](const ShopRefreshResult& reply) {
        if (reply.result == 1) Zan_Message::removeALLMessage();
        dirty();
    });
    // A push for another shop is ignored; one for this stall means that its new goods are in, so
    // the wait ends and the list is redrawn.
    listen<ShopAutoRefresh>([this](const ShopAutoRefresh& push) {
        const std::optional<PedlarStall> stall = pedlarStall();
        if (stall && push.shopID == stall->shopId) onClosed();
    });
    const std::optional<PedlarStall> stall = pedlarStall();
    // The counts are asked for after the listeners above are in place, and ShopBuyNumReply then
    // ends the wait.
    if (stall && !stall->counted) {
        showWaitBox(refreshWaitSeconds);
        askPedlarCounts();
    }
}

void Zan_NodeItemShop::bind(LayoutBinder& layout) {
    layout.member("m_pRefreshTime", refreshTime_);
    layout.member("m_pFreshCount", freshCount_);
    layout.member("panel", panel_);
    layout.button("onCloseClick", &Zan_NodeItemShop::onCloseClick);
    layout.button("onQuickFreeClick", &Zan_NodeItemShop::onQuickFreeClick);
}

void Zan_NodeItemShop::onResetWnd() {
    freshCount_->setText(shown::count(notesOwned()));
    const std::optional<PedlarStall> stall = pedlarStall();
    std::vector<uint16_t> sellIds;
    if (stall) {
        for (const PedlarGoods& goods : stall->goods) sellIds.push_back(goods.sellId);
    }
    // Without a stall the list is shown empty, so the shop id of 0 reaches no cell.
    table_.show(panel_, std::move(sellIds), [shopId = stall ? stall->shopId : uint16_t{0}](uint16_t sellId) {
        return make<Zan_NodeItemForShop>(shopId, sellId);
    });
    if (!stall) return countdown_.stop();
    const auto showLeft = [this](int secondsLeft) {
        refreshTime_->setText(NSGameHelper::formatTimeStringHMS_colon(secondsLeft));
    };
    // The stall has packed up: the next list is on its way.
    const auto closed = [] { showWaitBox(refreshWaitSeconds); };
    countdown_.start(stall->closeTime, showLeft, closed);
    // A window drawn late shows the wait box at once: a closing time of 100 does so at server time
    // 101, but not at 100.
    if (int64_t{stall->closeTime} < serverTime()) closed();
}

void Zan_NodeItemShop::onClosed() {
    Zan_Message::removeALLMessage();
    dirty();
}

void Zan_NodeItemShop::cs_shop_buy(uint16_t shopId, uint16_t sellId, uint8_t count) {
    // Registered before the request goes out; sc_shop_buy drops it again at the first reply.
    listen(&Zan_NodeItemShop::sc_shop_buy);
    showWaitBox(buyWaitSeconds);
    buyFromPedlar(shopId, sellId, count);
}

void Zan_NodeItemShop::sc_shop_buy(const ShopBuyResult& reply) {
    stopListening(ShopBuyResult::id);
    if (reply.result != 1) return;
    Zan_Message::removeALLMessage();
    Zan_Message::showMessage("购买成功");
    dirty();
}

void Zan_NodeItemShop::onQuickFreeClick() {
    const std::optional<PedlarStall> stall = pedlarStall();
    if (!stall) return;
    // Either currency is enough: one note passes without diamonds, and without notes a balance
    // equal to the price passes.
    if (notesOwned() < 1 && Zan_RoleData::getInstance()->getDiamonds() < Zan_ShopMystery::refreshDiamonds)
        return Zan_Message::showMessage("钻石和黑市货币都不足");
    showWaitBox(refreshWaitSeconds);
    // The countdown stands still while the refresh is out. The reply marks the window dirty, and
    // onResetWnd starts it again.
    countdown_.stop();
    refreshPedlar(stall->shopId);
}

void Zan_NodeItemShop::onCloseClick() {
    // A copy: the close may take the stall, and with it this member, off the screen.
    if (Close close = close_) close(*this);
}
