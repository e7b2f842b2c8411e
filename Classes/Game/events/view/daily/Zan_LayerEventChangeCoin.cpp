/*
 * Sells coins for diamonds, one purchase or several per tap, and plays the result. The current
 * terms come from Zan_RoleData through terms(), coinCatView() works out what to show, and
 * onResetWnd() draws it. A tap goes out through onChangeClick(), which keeps the button held as a
 * pending request until sc_single() or sc_multi() ends it. Both replies show the critical factor,
 * the gain and the particles, then ask for a redraw. The multi_ flag is shared by the toggle, the
 * redraw and the purchase, and a redraw may change it.
 */
#include "Game/events/view/daily/Zan_LayerEventChangeCoin.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/DailyOffers.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

/// The critical display shows one digit.
bool isShownCrit(int factor) {
    // A factor of 1 is a plain purchase and shows nothing, while 10 would need two digits.
    return factor >= 2 && factor <= 9;
}

// Gathers the player's terms afresh on each call, so a redraw follows the latest role data. The
// price is passed as a function of the purchases already made, because a multi purchase can span
// several price steps.
CoinCatTerms terms() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    return {
        .limit = role.getNowBuyLimit(kBuyTimesType::coin),
        .boughtToday = role.getCoinBuyTimes(),
        .multiSize = role.getMutiBuyCoinTimes(),
        .coinsPerPurchase = role.getBuyConinValue(),
        .priceAfter = [&role](int bought) { return role.getNeedGoldByTime(kBuyTimesType::coin, bought); }};
}

// Both sprites stay as the caller left them when the picture is missing, so callers hide them
// first. The sheet has to be loaded before the picture is looked up by its frame name; a factor of
// 3 looks for "3.png".
void showFactor(Sprite& times, Sprite& digit, int factor) {
    engine::loadSheet("number.plist");
    const std::string picture = format("%d.png", factor);
    // The package draws the factors that the server rolls; one beyond them is the server's, and shows none.
    if (!engine::hasPicture(picture)) return logInfo("no picture for the factor {}", factor);
    times.setVisible(true);
    digit.setVisible(true);
    times.setColor(critColor(factor));
    digit.setColor(critColor(factor));
    NSGameHelper::setSpriteFrameWithFrameCache(&digit, picture);
}

}  // namespace

// Factors 2 and 3 have colours of their own; 4 and above share the last one.
Color critColor(int factor) {
    if (factor == 2) return {255, 110, 234};
    if (factor == 3) return {255, 255, 0};
    return {255, 67, 5};
}

Zan_LayerEventChangeCoin::Zan_LayerEventChangeCoin() {
    loadLayout("ccbfiles/obj_event_bm1.ccbi");
    times_->setVisible(false);
    digit_->setVisible(false);
    change_->setSound("sound/coin_cat.wav");
    particles_->stop();
    // The toggle's own images are kept here because onResetWnd() swaps them on the control. Read
    // later, they would already be the replaced ones.
    toggleNormal_ = multiToggle_->getNormalImage();
    toggleSelected_ = multiToggle_->getSelectedImage();
    toggleDisabled_ = multiToggle_->getDisabledImage();
    // Gives the button back when the pending purchase is let go without a reply having done so.
    changing_.onLetGo([this] { change_->setEnabled(true); });
    listen(&Zan_LayerEventChangeCoin::sc_single);
    listen(&Zan_LayerEventChangeCoin::sc_multi);
    // A new coin value changes just this label, so the rest of the window is not redrawn.
    onArrival({RoleBuyCoinValueReply::id}, [this] {
        const CoinCatView view = coinCatView(terms(), multi_);
        coins_->setText(shown::count(view.coins));
    });
    onArrival({RoleInfoReply::id}, [this] { onResetWnd(); });
}

// The names must match those in the layout exactly, odd spellings included. onChangeClick buys,
// whereas onChageClick is a different button that offers a recharge once the day's limit is
// reached.
void Zan_LayerEventChangeCoin::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChange", canBuy_);
    layout.member("m_pCanGetMoney", coins_);
    layout.member("m_pLeftTime", left_);
    layout.member("m_pNeedGold", price_);
    layout.member("m_pNodeTimeOver", timeOver_);
    layout.member("m_pParticle", particles_);
    layout.member("m_pChangeBtn", change_);
    layout.member("m_pSpriteX", times_);
    layout.member("m_pNumber", digit_);
    layout.member("m_pNodeMultiTimes", multiToggle_);
    layout.members("m_pNodeMultiResult{}", results_);
    layout.member("m_pTTFMultiTimes", multiTimes_);
    layout.button("onChangeClick", &Zan_LayerEventChangeCoin::onChangeClick);
    layout.button("onMultiTimesClicked", &Zan_LayerEventChangeCoin::onMultiTimesClicked);
    layout.button("onChageClick", [] {
        Zan_Message::showConfirm({.title = "招财次数达到上限",
                                  .text = "招财次数已达上限，充值成为更高的vip，可增加购买次数",
                                  .ok = "充值",
                                  .cancel = "取消",
                                  .onOk = [] { Zan_RoleData::goCharge(); }});
    });
}

void Zan_LayerEventChangeCoin::onResetWnd() {
    const CoinCatTerms now = terms();
    const CoinCatView view = coinCatView(now, multi_);
    // The view has the last word on multi mode, so a mode that the current terms rule out does not
    // linger into the next purchase.
    multi_ = view.multi;
    coins_->setText(shown::count(view.coins));
    left_->setText(shown::countOf(view.left, now.limit));
    price_->setText(shown::count(view.price));
    // A negative count leaves the label's text alone. Otherwise the count is capped by what is
    // left today: a multi size of 10 with 3 purchases left shows 3.
    if (view.multiCount >= 0)
        multiTimes_->setText(format(getText("50000065"), std::min(view.multiCount, view.left)));
    canBuy_->setVisible(view.left > 0);
    timeOver_->setVisible(view.left <= 0);
    // The toggle looks pressed while multi mode is on. Where it cannot be on, the toggle looks disabled but
    // still answers a tap, which tells the player what VIP level allows it.
    const Ref<Node> disabled = toggleDisabled_ ? toggleDisabled_ : toggleNormal_;
    // A layout without a disabled or selected image falls back to the normal one, so the control
    // is not handed an empty image.
    const Ref<Node> selected = toggleSelected_ ? toggleSelected_ : toggleNormal_;
    const bool canMulti = view.multiCount > 0;
    multiToggle_->setNormalImage(canMulti ? (multi_ ? selected : toggleNormal_) : disabled);
    multiToggle_->setSelectedImage(canMulti ? selected : disabled);
    multiToggle_->setDisabledImage(disabled);
}

// With a multi size of 0 the mode stays as it is and a message names the VIP level. The redraw
// then puts the toggle's look back in step with multi_, whatever the tap did to it.
void Zan_LayerEventChangeCoin::onMultiTimesClicked() {
    const int size = Zan_RoleData::getInstance()->getMutiBuyCoinTimes();
    if (size > 0) {
        multi_ = !multi_;
    } else {
        Zan_Message::showMessage(
            format(getText("50000059"), Zan_RoleData::getInstance()->getVipLevel(), size));
    }
    onResetWnd();
}

// The button goes along with the request and its state afterwards tells whether a purchase is
// under way. If it is still enabled nothing is pending, and no hold is started.
void Zan_LayerEventChangeCoin::onChangeClick() {
    Zan_RoleData::getInstance()->goBuyCoin(change_,
                                           multi_ ? Zan_RoleData::getInstance()->getMutiBuyCoinTimes() : 1);
    if (!change_->isEnabled()) changing_.hold(Zan_Message::longestWaitSeconds);
}

void Zan_LayerEventChangeCoin::celebrate(int64_t coins) {
    Zan_Message::showMessage(format("招财成功，获得了金币%d。", coins));
    particles_->restart();
}

// Ends the hold and enables the button before looking at the result, so a refused purchase can be
// tried again. A reply for another kind of purchase changes neither the message nor the digits.
void Zan_LayerEventChangeCoin::sc_single(const RoleBuyEnergyResult& reply) {
    changing_.end();
    change_->setEnabled(true);
    if (reply.result == 1 && reply.kind == kBuyTimesType::coin) {
        Zan_Message::removeALLMessage();
        // A reply without a factor counts as 1. The old digits are hidden first, or a plain
        // purchase would still show the previous critical.
        const int factor = reply.crit.value_or(1);
        logInfo("recv crit: {}", factor);
        times_->setVisible(false);
        digit_->setVisible(false);
        if (factor > 1) {
            showFactor(*times_, *digit_, factor);
            timelines()->play("crit");
        }
        // Widened before multiplying so that the product is computed in 64 bits. A value of 5000
        // with a factor of 3 announces 15000, and a factor below 1 counts as 1.
        celebrate(int64_t{Zan_RoleData::getInstance()->getBuyConinValue()} * std::max(factor, 1));
    }
    dirty();
}

// The reply carries just the result and the kind here; the purchases themselves are read from
// Zan_RoleData. A single purchase is shown like sc_single() does, several go into the result
// slots.
void Zan_LayerEventChangeCoin::sc_multi(const RoleMultiBuyEnergyResult& reply) {
    changing_.end();
    change_->setEnabled(true);
    times_->setVisible(false);
    digit_->setVisible(false);
    Zan_Message::removeALLMessage();
    if (reply.result != 1 || reply.kind != kBuyTimesType::coin) return dirty();
    const auto& purchases = Zan_RoleData::getInstance()->getMultiBuyCoinArray();
    if (purchases.size() == 1) {
        const int factor = purchases.front().crit;
        logInfo("recv crit: {}", factor);
        if (isShownCrit(factor)) {
            showFactor(*times_, *digit_, factor);
            timelines()->play("crit");
        }
        celebrate(int64_t{Zan_RoleData::getInstance()->getBuyConinValue()} * factor);
    } else {
        // Clears the slots first, since results of a quick earlier purchase may still be playing
        // there. There are five slots, so of 7 purchases the first 5 are shown.
        for (Member<Node>& slot : results_) slot->removeAllChildren();
        for (size_t index = 0; index < std::min(purchases.size(), results_.size()); ++index)
            addCentered(*results_[index],
                        make<Vey_NodeMultiChangeCoin>(purchases[index].value, purchases[index].crit));
        particles_->restart();
    }
    dirty();
}

// One result

Vey_NodeMultiChangeCoin::Vey_NodeMultiChangeCoin(int coins, int16_t crit) {
    loadLayout("ccbfiles/obj_event_zhaocai.ccbi");
    times_->setVisible(false);
    digit_->setVisible(false);
    if (isShownCrit(crit)) showFactor(*times_, *digit_, crit);
    value_->setText(std::string("获得金币:") + shown::count(coins));
    Timelines* timeline = timelines();
    // The node takes itself out of its slot when its timeline ends. The handler is set before
    // play() so that the end cannot be missed.
    timeline->setOnComplete([this] { removeFromParent(); });
    timeline->play("Default Timeline");
}

void Vey_NodeMultiChangeCoin::bind(LayoutBinder& layout) {
    layout.member("m_pNumber", digit_);
    layout.member("m_pSpriteX", times_);
    layout.member("m_pTTFValue", value_);
}
