// The month's sign-in: a reward for each signed day, and cumulative ones on top. Today's slot is the one
// after the signed days, whatever the date.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/events/data/SignRewardMessages.h"

enum class DailyRewardStatus { today = 1, later, taken };

class Vey_DailyRewardDataManager : public Singleton<Vey_DailyRewardDataManager>, public MessageListener {
public:
    Vey_DailyRewardDataManager();

    void cs_sign_reward_info();
    void cs_sign_reward(SignRewardKind kind, uint8_t signCount);

    /// The daily slots and the cumulative ones, in the server's order.
    const std::vector<Vey_SingleSignReward>& getMonthSignArray() const { return monthSigns_; }
    const std::vector<Vey_SingleSignReward>& getSumSignArray() const { return sumSigns_; }
    /// The days signed this month.
    uint8_t getSumSignCount() const { return sumSignCount_; }
    /// Whether today is signed.
    bool getIsGetSignReward() const { return isGetSignReward_; }

    DailyRewardStatus statusOfDay(int signCount) const;
    bool canClaim(const Vey_SingleSignReward& cumulativeSlot) const;

private:
    void sc_sign_reward_info(const SignRewardInfoReply& reply);
    void sc_sign_reward(const SignRewardResult& reply);

    std::vector<Vey_SingleSignReward> monthSigns_;
    std::vector<Vey_SingleSignReward> sumSigns_;
    uint8_t sumSignCount_ = 0;
    bool isGetSignReward_ = false;
};
