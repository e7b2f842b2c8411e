/*
 * Shows the growth fund's offer and a row for each of its levels, all drawn from one shared fund
 * interface. The window derives its buy button from the player's VIP level and the purchase state,
 * then builds the rows and scrolls to the first claimable one. Each row looks up its record by
 * level whenever it redraws, and sends and awaits its own claim. A store change redraws the
 * window's button but leaves the rows standing, so that a row waiting for a reply is not replaced.
 */
#include "Game/events/view/fund/Vey_LayerFoundation.h"

#include <cmath>

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/Vey_FoundationInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"

namespace {

/// Below it the fund cannot be bought, and the button leads to recharging.
constexpr uint8_t fundVipLevel = 4;
constexpr int64_t fundPrice = 1000;

// Can yield null, which callers have to test before use.
Vey_FoundationInterface* fund() {
    return findEntrance<Vey_FoundationInterface>();
}

}  // namespace

Vey_LayerFoundation::Vey_LayerFoundation() {
    loadLayout("ccbfiles/obj_event_foundation.ccbi");
    onArrival({GrowthFundInfoReply::id}, [this] { onResetWnd(); });
    listen<GrowthFundBuyResult>([this](const auto& reply) {
        // Result 1 is a purchase and anything else a failure; the window is redrawn in both cases.
        Zan_Message::showMessage(getText(reply.result == 1 ? "50000015" : "20000280"));
        dirty();
    });
}

void Vey_LayerFoundation::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", container_);
    layout.member("m_pBuyBtn", buy_);
    layout.member("m_pAllReadyBuy", bought_);
    layout.button("onBuyClicked", &Vey_LayerFoundation::onBuyClicked);
}

void Vey_LayerFoundation::onStoresChanged() {
    // Good for one redraw only: onResetWnd clears it as it reads it.
    keepsRows_ = true;
    dirty();
}

void Vey_LayerFoundation::onResetWnd() {
    Vey_FoundationInterface* interface = fund();
    if (!interface) return;
    // Starts from the state of a fund not yet bought, and the checks below override it in order. A
    // low VIP level changes only the title, since the button must stay pressable to lead to
    // recharging. A purchase comes last and wins, whatever the VIP level.
    bought_->setVisible(false);
    buy_->setVisible(true);
    buy_->setEnabled(true);
    if (Zan_RoleData::getInstance()->getVipLevel() < fundVipLevel)
        NSGameHelper::setControlButtonTitleAllState(buy_, getText("30000094"));
    if (interface->isBought()) {
        NSGameHelper::setControlButtonTitleAllState(buy_, getText("30000095"));
        buy_->setEnabled(false);
        bought_->setVisible(true);
        buy_->setVisible(false);
    }
    // Each row follows the stores by itself, and keeps the claim that it awaits.
    if (std::exchange(keepsRows_, false)) return;
    std::vector<uint32_t> levels;
    for (const p_growth_fund_state& level : interface->getLevels()) levels.push_back(level.level);
    rows_.show(container_, levels, [](uint32_t level) { return make<Vey_NodeFoundationUnit>(level); });
    showFirstClaimable();
}

// A claimable level beyond the first screenful is brought up to the bottom of the view; one within it
// needs no scroll.
void Vey_LayerFoundation::showFirstClaimable() {
    // The interface is not tested here, because onResetWnd, the only caller, has already returned
    // if there is none. The rows must have been shown too, as the table's sizes are read below.
    const auto& all = fund()->getLevels();
    const auto first =
        std::ranges::find(all, p_growth_fund_state::State::claimable, &p_growth_fund_state::state);
    const float rowHeight = rows_.getTable()->getCellSize().height;
    const float viewHeight = rows_.getTable()->getContentSize().height;
    // Guards the division below against a height of zero, and ends when no level is claimable.
    if (first == all.end() || rowHeight <= 0) return;
    const auto index = static_cast<float>(first - all.begin());
    const float rowsInView = std::floor(viewHeight / rowHeight);
    // With rows of 100 in a view of 450, four fit whole. A first claimable index of 6 scrolls to 7
    // * 100 - 450 = 250, which puts that row's lower edge at the bottom of the view. The flag is
    // set only when a scroll is really made, because the index is tested first.
    if (index > rowsInView && !std::exchange(scrolled_, true))
        rows_.setScroll((index + 1) * rowHeight - viewHeight);
}

void Vey_LayerFoundation::onBuyClicked() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    if (role.getVipLevel() < fundVipLevel) return Zan_RoleData::goCharge();
    // Both kinds of gold count together, so 700 and 300 are enough. The sum is widened to 64 bits
    // so that two large balances cannot overflow.
    if (int64_t{role.getGold()} + role.getGoldBoune() >= fundPrice) {
        return Zan_Message::showConfirm({.title = getText("10000116"),
                                         .text = getText("30000096"),
                                         .ok = getText("10000014"),
                                         .cancel = getText("10000099"),
                                         .onOk = [] {
                                             // Looked up again on confirmation instead of being
                                             // captured, since the interface may have gone while
                                             // the box was open.
                                             if (auto* interface = fund())
                                                 interface->cs_monthVIP_buy_growth_fund();
                                         }});
    }
    Zan_Message::showConfirm({.title = getText("10000040"),
                              .text = getText("20000193"),
                              .ok = getText("20000194"),
                              .cancel = getText("10000003"),
                              .onOk = [] { Zan_RoleData::goCharge(); }});
}

// A level

Vey_NodeFoundationUnit::Vey_NodeFoundationUnit(uint32_t level) : levelOfRow_(level) {
    loadLayout("ccbfiles/obj_foundation_unit.ccbi");
    listen<GrowthFundClaimResult>([this](const auto& reply) {
        // Every row listens for the result, and the flag picks out the one that asked. It is
        // cleared on failure too, so the row can ask again.
        if (!std::exchange(pending_, false)) return;
        Vey_FoundationInterface* interface = fund();
        p_growth_fund_state* record = interface ? interface->findLevel(levelOfRow_) : nullptr;
        if (reply.result == 1 && record) {
            // Writes into the fund's own record, so the redraws below show the claim without a new
            // list from the server.
            record->state = p_growth_fund_state::State::claimed;
            auto* window = findAncestor<Vey_LayerFoundation>();
            Zan_MessageList::showMessageDetail(
                gainsList(getText("20000382"), record->reward.convert2TemplateValueArray()), window);
            if (window) window->dirty();
        }
        dirty();
    });
}

void Vey_NodeFoundationUnit::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pAmount", amount_);
    layout.member("m_pLevel", level_);
    layout.member("m_pGetBtn", get_);
    layout.member("m_pAllReadyGet", claimed_);
    layout.button("onGetClicked", &Vey_NodeFoundationUnit::onGetClicked);
}

Size Vey_NodeFoundationUnit::getCellSize() const {
    return size_->getContentSize();
}

void Vey_NodeFoundationUnit::onResetWnd() {
    Vey_FoundationInterface* interface = fund();
    const p_growth_fund_state* record = interface ? interface->findLevel(levelOfRow_) : nullptr;
    // Without a record the row stays as it was last drawn.
    if (!record) return;
    amount_->setText(shown::count(record->reward.gold));
    level_->setText(shown::level(record->level));
    // Undoes the hiding done for a claimed level, since the same row may be drawn again in another
    // state. For the same reason each case sets the title, the enabling and the claimed mark.
    get_->setVisible(true);
    using State = p_growth_fund_state::State;
    switch (record->state) {
        case State::unreached:
            NSGameHelper::setControlButtonTitleAllState(get_, getText("30000097"));
            get_->setEnabled(false);
            // A level still to reach has a face of its own, not the greyed one of a claimed reward.
            get_->setBackground(engine::ButtonState::disabled,
                                NinePatch::create("btn_normal_40.png", get_->getContentSize()));
            claimed_->setVisible(false);
            break;
        case State::claimable:
            NSGameHelper::setControlButtonTitleAllState(get_, getText("10000158"));
            get_->setEnabled(true);
            claimed_->setVisible(false);
            break;
        case State::claimed:
            NSGameHelper::setControlButtonTitleAllState(get_, getText("10000157"));
            get_->setEnabled(false);
            claimed_->setVisible(true);
            get_->setVisible(false);
            break;
    }
}

void Vey_NodeFoundationUnit::onGetClicked() {
    Vey_FoundationInterface* interface = fund();
    if (!interface) return;
    // Set before the request goes out, so that the reply finds it.
    pending_ = true;
    // The request carries the level in 16 bits, so levels must not exceed 65535.
    interface->cs_monthVIP_get_growth_reward(static_cast<uint16_t>(levelOfRow_));
}
