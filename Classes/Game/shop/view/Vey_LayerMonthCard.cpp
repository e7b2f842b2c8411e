/*
 * Shows the big and the little month card, each either as an offer to buy or as owned with a claim
 * button. All figures come from the shared Vey_MonthCardData, which is looked up on each use.
 * Buying asks for a yes and then sends the request; claiming plays an animation and sends at once.
 * The replies named in the constructor trigger the redraw that shows the new state.
 */
#include "Game/shop/view/Vey_LayerMonthCard.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/shop/Vey_MonthCardData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

Vey_LayerMonthCard::Vey_LayerMonthCard() {
    // Must come first: it binds the members that are hidden below.
    loadLayout("ccbfiles/obj_event_card.ccbi");
    redrawOn(
        {MonthVipGetRewardResult::id, MonthVipBuyResult::id, MonthVipInfoReply::id, MonthVipSuccess::id});
    // Nothing in this class shows it again; onResetWnd writes the little card's days only.
    leftBigDay_->setVisible(false);
    nodeGet_->setVisible(false);
}

Vey_MonthCardData* Vey_LayerMonthCard::data() {
    // Null when the function is absent or of another class, so callers check before use.
    return dynamic_cast<Vey_MonthCardData*>(
        Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::monthCard));
}

void Vey_LayerMonthCard::bind(LayoutBinder& layout) {
    layout.member("m_nLeftBigDay", leftBigDay_);
    layout.member("m_nLeftLittleDay", leftLittleDay_);
    layout.member("m_BigGet", bigGet_);
    layout.member("m_pLitGet", litGet_);
    layout.member("m_pNodeGet", nodeGet_);
    layout.member("onNoMonthCard", noMonthCard_);
    layout.member("onHasMonthCard", hasMonthCard_);
    layout.member("m_pBuyBigReward", buyBigReward_);
    layout.member("m_pNodBuyBig", nodBuyBig_);
    layout.member("m_pBigPrice", bigPrice_);
    layout.member("m_pLitPrice", litPrice_);
    layout.button("onBigCharge", [] { confirmBuy(MonthCard::big); });
    layout.button("onLitChargeClick", [] { confirmBuy(MonthCard::little); });
    layout.button("onBigClick", [this] {
        const auto* card = data();
        // The same button buys when no days are left and claims otherwise. Without data it falls
        // through to claim(), which then does nothing.
        if (card && card->getRestDays(MonthCard::big) == 0) return confirmBuy(MonthCard::big);
        claim(MonthCard::big, "ten");
    });
    layout.button("onLitGetClick", [this] { claim(MonthCard::little, "one"); });
}

void Vey_LayerMonthCard::onResetWnd() {
    const Vey_MonthCardData* card = data();
    if (!card) return;
    // The claim's shine lasts until its answer.
    nodeGet_->setVisible(false);
    leftLittleDay_->setText(format(getText("20000358"), shown::days(card->getRestDays(MonthCard::little))));
    bigPrice_->setText(shown::count(card->getPrice(MonthCard::big)));
    litPrice_->setText(shown::count(card->getPrice(MonthCard::little)));
    // Exactly one of the two nodes is visible: 0 days shows the purchase, 1 day or more the owned
    // card. The claim button is updated only for an owned card, and is enabled only while today's
    // reward is open.
    const auto show = [card](MonthCard which, Node* buy, Node* owned, Button* get) {
        const bool has = card->getRestDays(which) > 0;
        buy->setVisible(!has);
        owned->setVisible(has);
        if (!has) return;
        const bool canClaim = card->canClaimToday(which);
        setButtonName(get, getText(canClaim ? "10000158" : "10000157"), canClaim);
    };
    show(MonthCard::big, nodBuyBig_, buyBigReward_, bigGet_);
    show(MonthCard::little, noMonthCard_, hasMonthCard_, litGet_);
}

// A card costs diamonds, so the player says yes to its price first.
void Vey_LayerMonthCard::confirmBuy(MonthCard which) {
    const Vey_MonthCardData* card = data();
    if (!card) return;
    Zan_Message::showConfirm(
        {.title = "提示",
         .text = format("确定花费%d钻石购买%s吗？", card->getPrice(which), monthCardName(which)),
         .cancel = "取消",
         .onOk = [which] {
             // The answer comes later, so the data is looked up again; the lambda keeps just the
             // card's kind.
             if (auto* cards = data()) cards->cs_monthVip_buy(which);
         }});
}

void Vey_LayerMonthCard::setButtonName(Button* button, const std::string& text, bool enabled) {
    button->setTitle(text);
    button->setEnabled(enabled);
}

void Vey_LayerMonthCard::claim(MonthCard card, std::string_view animation) {
    Vey_MonthCardData* cards = data();
    // Leaves before the wait is shown, as without data no request would go out to be answered.
    if (!cards) return;
    // The next onResetWnd with data hides this node again.
    nodeGet_->setVisible(true);
    timelines()->play(animation);
    Zan_Message::showWait();
    cards->cs_monthVip_get_reward(card);
}
