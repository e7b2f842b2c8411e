/*
 * Lets the player choose a count, shows the total in red when it cannot be paid, and passes the
 * count to the cell that opened the dialog. Each change of the stepper marks the window dirty, so
 * the total is redrawn from the current count. The purchase itself is left to the cell's
 * onBuyMulti.
 */
#include "Game/shop/view/Vey_LayerMultiBuy.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/GoodsLooks.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int mostAtOnce = 100;
/// Balances have 32 bits.
constexpr int64_t highestTotal = 2'100'000'000;

int maxCountOf(const Zan_ShopGoodsItem& goods) {
    if (goods.buyNum == Zan_ShopGoodsItem::unlimited) return mostAtOnce;
    if (goods.buyNum <= 1) logInfo("{}", format("shopGood getBuyNum is error good ID %d", goods.goodsID));
    // What is left, held between 0 and 100: a limit of 20 with 15 bought gives 5, a limit of 250
    // with 30 bought gives 100 and not 220, and an overdrawn limit gives 0.
    return static_cast<int>(std::clamp<int64_t>(int64_t{goods.buyNum} - goods.realBuyNum, 0, mostAtOnce));
}

}  // namespace

Vey_LayerMultiBuy::Vey_LayerMultiBuy(const Zan_ShopGoodsItem& goods, Ref<Zan_ShopSubItem> cell)
    : goods_(goods), cell_(std::move(cell)) {
    loadLayout("ccbfiles/gui_buy_in_bulk.ccbi");
    showGoodsIcon(*iconHolder_, goods);
    showCurrencyIcon(currency_, goods.coinType);
    const int most = maxCountOf(goods);
    count_.setMaximum(most);
    count_.setOnChanged([this] { dirty(); });
    // A smaller maximum stops the count without a word, and its more buttons are greyed there.
    if (most == mostAtOnce) count_.setOnExceeded([this] { onMaximumExceeded(); });
}

void Vey_LayerMultiBuy::bind(LayoutBinder& layout) {
    count_.bind(layout);
    layout.member("m_pNodeItem", iconHolder_);
    layout.member("m_pGoldIcon", currency_);
    layout.member("m_pTotalCost", total_);
    layout.button("onMultiBuyClick", &Vey_LayerMultiBuy::onMultiBuyClick);
    layout.button("onMultiCloseClick", [this] { popLayer(Reset::no); });
}

bool Vey_LayerMultiBuy::isAffordable() const {
    // The bound is tested first, since the cast to 32 bits holds only below it: 100 pieces at
    // 30,000,000 make 3,000,000,000, which is refused without the cast.
    return total() <= highestTotal &&
           Zan_ShopManager::isEngouCost(goods_.coinType, static_cast<int32_t>(total()));
}

void Vey_LayerMultiBuy::onResetWnd() {
    total_->setText(shown::count(total()));
    total_->setColor(isAffordable() ? colors::white : colors::red);
}

void Vey_LayerMultiBuy::onMaximumExceeded() const {
    Zan_Message::showMessage(goods_.buyNum <= mostAtOnce ? getText("40000038")
                                                         : format("当前一次性购买最大数量%d", mostAtOnce));
}

void Vey_LayerMultiBuy::onMultiBuyClick() {
    // The tutorial step completes on the tap, even if the money then falls short and the dialog
    // stays open.
    completeOpenTutorialStep();
    if (!isAffordable())
        return Zan_Message::showMessage(goods_.coinType == Currency::eggPoints ? getText("50000141")
                                                                               : "货币不足");
    // Empties cell_ as it takes it, so a second tap before the dialog is gone buys nothing.
    if (const Ref<Zan_ShopSubItem> cell = std::exchange(cell_, nullptr)) cell->onBuyMulti(count_.getCount());
    popLayer(Reset::no);
}
