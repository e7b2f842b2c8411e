/*
 * Keeps the discount activities, their two configurations and the panic-buy offers in step with
 * the server. Loading asks for the activity list and the panic-buy data; the list's reply asks for
 * both configurations, and a claim that brought rewards starts again from the list. Exchange and
 * recharge rewards share their code through the templates claim and follow.
 */
#include "Game/shop/data/Vey_DiscountManager.h"

#include "Common/SortByKey.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

/// While the game is loading, a box on the screen is not this manager's.
void endWait() {
    // The scene may be null between two scenes, so it is tested before it is asked for the main
    // one.
    const Scene* scene = engine::runningScene();
    if (scene && scene->getChildByTag(Tag::mainScene)) Zan_Message::removeALLMessage();
}

template <class Request, class Offer>
void claim(const DiscountConfig<Offer>& config, uint32_t offerId) {
    // Without a loaded configuration there is no activity to name in the request, so the player
    // gets a message and nothing is sent.
    if (config.offers.empty() || config.activityID == 0)
        return Zan_Message::showMessage(getText(discountUnavailable.id));
    Zan_Message::showWait();
    send(Request{{config.activityID, offerId}});
}

}  // namespace

template <class ConfigReply, class ClaimResult, class Offer>
void Vey_DiscountManager::follow(DiscountConfig<Offer>& config, ResultTexts failures) {
    // The listeners hold the configuration by reference, so it must live as long as they do; the
    // constructor passes members of this object.
    listen<ConfigReply>([&config](const ConfigReply& reply) {
        endWait();
        // Emptied before the result is looked at: after a refused reply no old offers remain, and
        // claim turns the player away.
        config.offers.clear();
        if (reply.result == 1) config = reply.config;
    });
    listen<ClaimResult>([this, &config, failures](const ClaimResult& reply) {
        endWait();
        if (reply.result != 1) return Zan_Message::showResult(failures, reply.result);
        const RewardValues rewards = reply.rewards.values();
        // A success without rewards ends here: no window, no count and no new request for the
        // list.
        if (rewards.empty()) return;
        showRewards(rewards);
        if (!config.offers.empty()) ++config.offers.front().times;
        cs_discount_activity_list();
    });
}

Vey_DiscountManager::Vey_DiscountManager() {
    listen(&Vey_DiscountManager::sc_discount_activity_list);
    follow<DiscountExchangeInfoReply, DiscountExchangeResult>(exchange_, discountExchangeFailures);
    follow<DiscountPayActivityInfoReply, DiscountPayActivityResult>(pay_, discountPayFailures);
    listen(&Vey_DiscountManager::sc_panicbuy_info);
    onArrival({panicBuyOnceResultId}, endWait);
}

void Vey_DiscountManager::on_LoadingScene() {
    // Cleared on each loading, so that the window may open by itself again after the next login.
    discountLayerShowed_ = false;
    cs_discount_activity_list();
    cs_panicbuy_info();
}

void Vey_DiscountManager::cs_discount_exchange(uint32_t offerId) {
    claim<DiscountExchange>(exchange_, offerId);
}

void Vey_DiscountManager::cs_discount_pay_activity(uint32_t rewardId) {
    claim<DiscountPayActivity>(pay_, rewardId);
}

void Vey_DiscountManager::sc_discount_activity_list(const DiscountActivityListReply& reply) {
    endWait();
    activities_ = reply.activities;
    cs_discount_exchange_info();
    cs_discount_pay_activity_info();
}

void Vey_DiscountManager::sc_panicbuy_info(PanicBuyInfoReply&& reply) {
    endWait();
    // A refused reply keeps the offers and the text of the one before, unlike the configurations,
    // which follow empties.
    if (reply.result != 1) return;
    panicOffers_ = std::move(reply.offers);
    panicText_ = std::move(reply.text);
    // Offers with equal ids stay in the order in which the server sent them.
    stableSortByKey(panicOffers_.begin(), panicOffers_.end(), &p_panic_buy_config::ID, std::greater{});
}
