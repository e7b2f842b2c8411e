// Gift money: a timed event whose items each pay back a share of coins, diamonds or badges.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/events/data/RebateMessages.h"

class Zan_GiftMoneyManager : public Singleton<Zan_GiftMoneyManager>, public MessageListener {
public:
    Zan_GiftMoneyManager();

    void cs_onLoading_Scene() { cs_activity_rebate_info(); }
    void cs_activity_rebate_info();
    /// The row that asks handles the reply.
    void cs_activity_rebate_get_reward(uint8_t rebateID);
    /// The server says that the items have changed.
    void onRebateChanged();

    bool getIsOpen() const { return event_.status == 1; }
    const std::string& getActivityName() const { return event_.name; }
    const std::string& getActivityIcon() const { return event_.icon; }
    const std::string& getDescribe() const { return event_.description; }
    uint32_t getStartTime() const { return event_.startTime; }
    uint32_t getCloseTime() const { return event_.closeTime; }
    /// In seconds; negative once the event is over.
    int32_t getTimeLeft() const { return static_cast<int32_t>(event_.closeTime - serverTime()); }

    const std::vector<Zan_DataRebateItem>& getRebateList() const { return event_.items; }
    const Zan_DataRebateItem* getRebateItemByActivityID(uint8_t rebateID) const;

    /// Closes the event and rebuilds the all-events screen without its page.
    void exitActivity();

private:
    void sc_activity_rebate_info(const ActivityRebateInfoReply& reply) { event_ = reply; }

    ActivityRebateInfoReply event_;
};
