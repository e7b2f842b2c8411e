/*
 * Keeps the ranking and rank reward for both treasure events and answers questions about times and
 * boxes. The derived class names the two message ids and supplies the boxes through findBox and
 * getRewardDataByIndex.
 */
#include "Game/events/data/TreasureEvent.h"

#include "Common/Lookup.h"

TreasureEvent::TreasureEvent(MessageId rankingId, MessageId rankRewardId) {
    listen(rankingId, &TreasureEvent::onRanking);
    listen(rankRewardId, &TreasureEvent::onRankReward);
}

bool TreasureEvent::getRewardStage() const {
    const uint32_t now = serverTime();
    // Both ends are excluded: with a stop at 100 and an end at 200, the stage lasts from 101 to
    // 199.
    return terms_.stopTime < now && now < terms_.endTime;
}

void TreasureEvent::useFreeTimes(uint8_t times) {
    // Takes off no more than is left, as the unsigned count would wrap: 3 left and 10 used gives
    // 0, not 249.
    terms_.freeTimes -= std::min(times, terms_.freeTimes);
}

std::optional<uint32_t> TreasureEvent::getBoxDetailByPos(int boxNumber) const {
    const TreasureBaseBox* box = findBox(boxNumber);
    return box ? std::optional(box->threshold) : std::nullopt;
}

BoxThresholds TreasureEvent::getThresholds() const {
    BoxThresholds thresholds{};
    for (size_t index = 0; index < thresholds.size(); ++index)
        thresholds[index] = getBoxDetailByPos(static_cast<int>(index) + 1).value_or(0);
    return thresholds;
}

std::vector<PropInfo> TreasureEvent::getBoxRewardInfoByIndex(int index) const {
    const Zan_RewardData* reward = getRewardDataByIndex(index);
    return reward ? reward->getAllItemsPropInfo() : std::vector<PropInfo>{};
}

const p_treaHouse_ranker* TreasureEvent::queryTop20RankInfoByIndex(int index) const {
    return elementAt(top_, index);
}

void TreasureEvent::onRanking(const TreasureRanking& reply) {
    if (reply.result != 1) return;
    selfRank_ = reply.self;
    // A list longer than topCount is not taken over and the former one stays, though the player's
    // own entry is already new.
    if (reply.top.size() <= topCount) top_ = reply.top;
}

void TreasureEvent::onRankReward(const TreasureRankReward& reply) {
    if (reply.result != 1) return;
    // Only the rank changes; mark and name stay as the last ranking gave them.
    selfRank_.rank = reply.rank;
    rankReward_ = reply.reward;
}
