/*
 * Keeps the sign-in state that the server last reported and moves it forward when a claim
 * succeeds. The info reply fills the slots, the signed count and today's flag. A reward reply then
 * changes the same fields in place, so the list needn't be fetched again. statusOfDay() and
 * canClaim() only read that state.
 */
#include "Game/events/data/Vey_DailyRewardDataManager.h"

#include "Game/rewards/data/gainsList.h"

namespace {

void markTaken(std::vector<Vey_SingleSignReward>& slots, uint8_t signCount) {
    for (Vey_SingleSignReward& slot : slots) {
        if (slot.signCount == signCount) slot.isGet = true;
    }
}

}  // namespace

Vey_DailyRewardDataManager::Vey_DailyRewardDataManager() {
    listen(&Vey_DailyRewardDataManager::sc_sign_reward_info);
    listen(&Vey_DailyRewardDataManager::sc_sign_reward);
}

DailyRewardStatus Vey_DailyRewardDataManager::statusOfDay(int signCount) const {
    // With 5 days signed and today open, days 1 to 5 are taken, 6 is today and 7 is later. Signing
    // makes the count 6 and sets the flag, so 7 stays later.
    if (signCount <= sumSignCount_) return DailyRewardStatus::taken;
    const bool isToday = signCount == sumSignCount_ + 1 && !isGetSignReward_;
    return isToday ? DailyRewardStatus::today : DailyRewardStatus::later;
}

bool Vey_DailyRewardDataManager::canClaim(const Vey_SingleSignReward& cumulativeSlot) const {
    return !cumulativeSlot.isGet && sumSignCount_ >= cumulativeSlot.signCount;
}

void Vey_DailyRewardDataManager::cs_sign_reward_info() {
    send(SignRewardInfo{});
}

void Vey_DailyRewardDataManager::sc_sign_reward_info(const SignRewardInfoReply& reply) {
    monthSigns_ = reply.monthSigns;
    sumSigns_ = reply.sumSigns;
    if (reply.result != 1) return logInfo("SC_sign_reward_info fail");
    sumSignCount_ = reply.sumSignCount;
    isGetSignReward_ = reply.isGetSignReward;
}

void Vey_DailyRewardDataManager::cs_sign_reward(SignRewardKind kind, uint8_t signCount) {
    send(SignReward{kind, signCount});
}

void Vey_DailyRewardDataManager::sc_sign_reward(const SignRewardResult& reply) {
    if (reply.result != 1) return;
    Zan_MessageList::showMessageDetail(gainsList("获得%s*%d ", reply.rewards.values()));
    if (reply.kind == SignRewardKind::today) {
        // The count and the flag must change together: with the count alone, statusOfDay() would
        // offer the next slot as today's.
        ++sumSignCount_;
        isGetSignReward_ = true;
        markTaken(monthSigns_, reply.signCount);
    } else if (reply.kind == SignRewardKind::cumulative) {
        markTaken(sumSigns_, reply.signCount);
    }
}
