// What the managers of the treasure hunt and the turn table have in common: times, prices, base boxes and
// the ranking. Neither shows a result: their windows do.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/events/data/TreasureRecords.h"
#include "Game/events/data/TreasureRules.h"

class TreasureEvent : public MessageListener {
public:
    static constexpr size_t baseBoxCount = 5;
    static constexpr size_t topCount = 20;

    uint8_t getFreeTimes() const { return terms_.freeTimes; }
    uint32_t getStopTime() const { return terms_.stopTime; }
    uint32_t getEndTime() const { return terms_.endTime; }
    uint16_t getOneTimeNeedGold() const { return terms_.oneTimeNeedGold; }
    uint16_t getRefreshNeedCoin() const { return terms_.refreshNeedCoin; }
    /// Play has stopped and the rank reward can be claimed.
    bool getRewardStage() const;
    /// The explore value, or the turn table's luck value.
    virtual uint32_t getMark() const = 0;

    // What the two windows ask alike.

    virtual void askRefresh() = 0;
    virtual void askOpenBaseBox(uint8_t boxNumber) = 0;
    virtual void askRanking() = 0;
    virtual void askRankReward() = 0;

    /// A cell of the board, from 1; null beyond it.
    virtual const p_treaHouse_card* queryCardByPos(int pos) const = 0;
    /// How many base boxes have been reached.
    virtual int getBoxesReached() const = 0;
    /// A box that does not exist counts as opened.
    virtual bool isBoxOpened(int boxNumber) const = 0;
    BoxThresholds getThresholds() const;

    /// The threshold of the box with that number.
    std::optional<uint32_t> getBoxDetailByPos(int boxNumber) const;
    /// Null unless there is a box with that index, from 0.
    virtual const Zan_RewardData* getRewardDataByIndex(int index) const = 0;
    std::vector<PropInfo> getBoxRewardInfoByIndex(int index) const;

    const p_treaHouse_ranker& querySelfRankInfo() const { return selfRank_; }
    /// The number of entries in the top list.
    size_t getRank() const { return top_.size(); }
    const p_treaHouse_ranker* queryTop20RankInfoByIndex(int index) const;
    /// Of the last successful claim; empty before.
    const Zan_RewardData& getRankReward() const { return rankReward_; }

protected:
    TreasureEvent(MessageId rankingId, MessageId rankRewardId);
    virtual ~TreasureEvent() = default;

    void useFreeTimes(uint8_t times);
    /// A short list leaves the later rows as they were; rows beyond the fifth are dropped.
    template <class Box>
    static void overwriteBoxes(std::vector<Box>& boxes, const std::vector<Box>& rows) {
        const size_t count = std::min(rows.size(), baseBoxCount);
        boxes.resize(std::max(boxes.size(), count));
        std::copy_n(rows.begin(), count, boxes.begin());
    }
    virtual const TreasureBaseBox* findBox(int boxNumber) const = 0;

    TreasureTerms terms_;
    p_treaHouse_ranker selfRank_;

private:
    void onRanking(const TreasureRanking& reply);
    void onRankReward(const TreasureRankReward& reply);

    std::vector<p_treaHouse_ranker> top_;
    Zan_RewardData rankReward_;
};
