/*
 * Shows the flash sale as one scrolling list, a header followed by the offers, and sends the
 * purchases that its rows ask for. The offers belong to the discount manager and are read again at
 * each use. The first offer's end time stands for the whole sale: makeRow stops giving rows after
 * it, and a check once a second tells the activity hub. One buy may be out at a time, tracked by
 * buyPending_ from cs_panicbuy_once until its reply.
 */
#include "Game/shop/view/panic/Vey_LayerPanicBuy.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/view/entries/ActivityHub.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "engine/nodes/Label.h"

namespace {

/// The kind of an activity page whose row the sale's rows are as large as.
constexpr int exchangeRows = 2;

const Vey_DiscountManager& discounts() {
    return *Vey_DiscountManager::getInstance();
}

}  // namespace

Vey_LayerPanicBuy::Vey_LayerPanicBuy() {
    loadLayout("ccbfiles/obj_event_1.ccbi");
    name_->setText(getText("30000030"));
    rowSize_ = activityRowSize(exchangeRows);
    onArrival({PanicBuyInfoReply::id}, [this] { dirty(); });
    listen(&Vey_LayerPanicBuy::sc_panicbuy_once);
    timers().every("checkEnd", 1.0f, [this] { checkEnd(); });
}

void Vey_LayerPanicBuy::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", scroller_);
    layout.member("m_pEventName", name_);
}

// The list stays where it was scrolled to.
void Vey_LayerPanicBuy::onResetWnd() {
    // One row more than there are offers, for the header at index 0.
    list_.show(scroller_, rowSize_, discounts().getPanicOffers().size() + 1,
               [this](int index) { return makeRow(index); });
}

// Offers sit one row below their index: with two offers, row 0 is the header, rows 1 and 2 are
// offers 0 and 1, and row 3 is null. An empty list gives an end of 0, which does not count as
// ended, so the header still shows.
Ref<Node> Vey_LayerPanicBuy::makeRow(int index) const {
    const auto& offers = discounts().getPanicOffers();
    const uint64_t end = offers.empty() ? 0 : offers.front().endtime;
    if (end != 0 && end < serverTime()) return nullptr;
    if (index == 0) return activityPageHeader(static_cast<int>(end), discounts().getPanicText());
    if (static_cast<size_t>(index) > offers.size()) return nullptr;
    return make<Vey_PanicBuyUnit>(offers[static_cast<size_t>(index - 1)].ID);
}

void Vey_LayerPanicBuy::checkEnd() {
    const auto& offers = discounts().getPanicOffers();
    // An end time of 100 is reported at server time 100, not at 99. An empty list keeps the timer
    // running, as the offers may still arrive.
    if (offers.empty() || static_cast<int64_t>(offers.front().endtime) - serverTime() >= 1) return;
    if (auto* hub = findAncestor<ActivityHub>()) hub->onActivityEnded();
    timers().cancel("checkEnd");
}

bool Vey_LayerPanicBuy::cs_panicbuy_once(uint32_t offerId) {
    if (buyPending_) return false;
    buyPending_.await(Zan_Message::usualWaitSeconds);
    send(PanicBuyOnce{offerId});
    return true;
}

void Vey_LayerPanicBuy::sc_panicbuy_once(const PanicBuyOnceResult& reply) {
    Zan_Message::removeALLMessage();
    // Ended before the result is read, so a refused buy can be tried again.
    buyPending_.end();
    if (reply.result != 1) return Zan_Message::showResult(panicBuyFailures, reply.result);
    Zan_MessageDetails rows;
    for (const TypedReward& entry : reply.rewards.entries) {
        // An entry that cannot be read still gets a line, with an empty name and a count of 0.
        const std::optional<RewardTempleteValue> reward = entry.readRewardTemplateValue();
        rows.push_back(
            {.title = format("获得%s*%d ", reward ? templateName(*reward) : "", reward ? reward->number : 0),
             .color = gainColor});
    }
    dirty();
    Zan_MessageList::showMessageDetail(rows);
}

Size Vey_PanicBuyUnit::getUnitSize() const {
    return size_->getContentSize();
}
