// The month cards: the entrance of their activity page, and what the server says of the two cards.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"
#include "Game/shop/data/MonthCardMessages.h"

/// "至尊月卡" or "月卡", as the page names them.
std::string_view monthCardName(MonthCard card);

/// Whether two moments fall on the same local date, year included.
bool isSameLocalDay(int64_t first, int64_t second);

/// The month cards' button in the activity hub. Opens at any level.
class Vey_NodeMonthCardEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeMonthCardEntry();

    void onEntranceClicked() override { open(); }
};

class Vey_MonthCardData : public NSGameFunction::CCFunctionInterface {
public:
    Vey_MonthCardData();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    bool allowShow() override;
    void onEntryClicked(Node*) override {}
    void onLoadingScene() override { cs_monthVip_info(); }

    const MonthVipInfoReply& getInfo() const { return info_; }
    int32_t getRestDays(MonthCard card) const;
    /// The diamonds that the card costs, as the server says.
    int32_t getPrice(MonthCard card) const {
        return card == MonthCard::big ? info_.bigNeedGold : info_.littleNeedGold;
    }
    int32_t getLastGetTime(MonthCard card) const;
    /// Whether today's reward of a card with days left is still to be claimed.
    bool canClaimToday(MonthCard card) const;
    MonthCard getLastType() const { return lastType_; }
    void setLastType(MonthCard card) { lastType_ = card; }

    void cs_monthVip_info() { send(MonthVipInfo{}); }
    void cs_monthVip_get_reward(MonthCard card);
    void cs_monthVip_buy(MonthCard card);

private:
    void sc_monthVip_info(const MonthVipInfoReply& reply) { info_ = reply; }
    void sc_monthVip_get_reward(const MonthVipGetRewardResult& reply);
    void sc_monthVip_buy(const MonthVipBuyResult& reply);
    void sc_monthVip_success(const MonthVipSuccess& push);
    int32_t& restDays(MonthCard card);

    MonthVipInfoReply info_;
    MonthCard lastType_ = MonthCard::big;
};
