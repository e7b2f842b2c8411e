// The limited-time sales: discount activities, which reward a recharge or offer an exchange, and panic buy.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/shop/data/DiscountMessages.h"

class Vey_DiscountManager : public Singleton<Vey_DiscountManager>, private MessageListener {
public:
    Vey_DiscountManager();

    void on_LoadingScene();

    /// In the server's order.
    const std::vector<p_activity_unit>& getActivities() const { return activities_; }
    const DiscountConfig<p_exchange_config_unit>& getExchangeConfig() const { return exchange_; }
    const DiscountConfig<p_pay_config_unit>& getPayConfig() const { return pay_; }
    /// The largest id first.
    const std::vector<p_panic_buy_config>& getPanicOffers() const { return panicOffers_; }
    const std::string& getPanicText() const { return panicText_; }

    // What the home page, the main scene and the limited-discount button tell each other.

    bool getIsOnHomePage() const { return onHomePage_; }
    void setIsOnHomePage(bool onHomePage) { onHomePage_ = onHomePage; }
    /// No time: 1 while the button is shown, else 0.
    uint64_t getEndTime() const { return buttonState_; }
    void setEndTime(uint64_t state) { buttonState_ = state; }
    /// The discount window opens by itself once per login.
    bool getDiscountLayerShowed() const { return discountLayerShowed_; }
    void setDiscountLayerShowed(bool showed) { discountLayerShowed_ = showed; }

    /// Its reply asks for both configurations.
    void cs_discount_activity_list() { send(DiscountActivityList{}); }
    void refreshActivity() { cs_discount_activity_list(); }
    void cs_discount_exchange_info() { send(DiscountExchangeInfo{}); }
    void cs_discount_pay_activity_info() { send(DiscountPayActivityInfo{}); }
    void cs_panicbuy_info() { send(PanicBuyInfo{}); }
    void cs_discount_exchange(uint32_t offerId);
    void cs_discount_pay_activity(uint32_t rewardId);

private:
    /// Keeps a configuration current, and counts its claims.
    template <class ConfigReply, class ClaimResult, class Offer>
    void follow(DiscountConfig<Offer>& config, ResultTexts failures);

    void sc_discount_activity_list(const DiscountActivityListReply& reply);
    void sc_panicbuy_info(PanicBuyInfoReply&& reply);

    std::vector<p_activity_unit> activities_;
    DiscountConfig<p_exchange_config_unit> exchange_;
    DiscountConfig<p_pay_config_unit> pay_;
    std::vector<p_panic_buy_config> panicOffers_;
    std::string panicText_;
    bool onHomePage_ = false;
    uint64_t buttonState_ = 0;
    bool discountLayerShowed_ = false;
};
