// The turn table: twelve prizes on a wheel, and an outer ring that multiplies the one that is won.
#pragma once

#include "Common/Singleton.h"
#include "Game/events/data/LuckyRollMessages.h"
#include "Game/events/data/TreasureEvent.h"

class Vey_TurnTableManager : public Singleton<Vey_TurnTableManager>, public TreasureEvent {
public:
    static constexpr int cellCount = 12;

    Vey_TurnTableManager();

    void onLoadingScene();
    void cs_lucky_roll_get_list();
    /// These three show the wait box, which the window removes.
    void cs_lucky_roll_explore_one();
    void cs_lucky_roll_explore_ten();
    void cs_lucky_roll_refresh();
    void cs_lucky_roll_open_base_box(uint8_t boxNumber);
    void cs_lucky_roll_get_rankInfo();
    void cs_lucky_roll_get_rank_Reward();

    /// The player's luck value.
    uint32_t getMark() const override { return mark_; }
    bool isInRankList() const { return selfRank_.flag == 1; }

    /// Where the pointer and the ring rest, in twelfths of a turn.
    uint8_t getPointerPos() const { return pointerPos_; }
    uint8_t getRingPos() const { return ringPos_; }
    /// From 1; null beyond the board.
    const p_treaHouse_card* queryCardByPos(int pos) const override;

    /// An index is a box's number less one, wherever its row stands.
    bool isBaseBoxOpen(int index) const;
    const Zan_RewardData* getRewardDataByIndex(int index) const override;

    void askRefresh() override { cs_lucky_roll_refresh(); }
    void askOpenBaseBox(uint8_t boxNumber) override { cs_lucky_roll_open_base_box(boxNumber); }
    void askRanking() override { cs_lucky_roll_get_rankInfo(); }
    void askRankReward() override { cs_lucky_roll_get_rank_Reward(); }
    /// The last box whose threshold the luck value has reached.
    int getBoxesReached() const override;
    bool isBoxOpened(int boxNumber) const override { return isBaseBoxOpen(boxNumber - 1); }

    /// Of the last request. The window marks the hits that it has shown.
    std::vector<p_lucky_roll_card_oneTime>& getResults() { return results_; }
    /// For the window, when one spin or ten have succeeded: takes the mark, the results and all refills.
    void acceptSpins(const LuckyRollSpins& reply);

private:
    void sc_lucky_roll_get_list(const LuckyRollListReply& reply);
    void sc_lucky_roll_explore_one(const LuckyRollExploreOneResult& reply);
    void sc_lucky_roll_refresh(const LuckyRollRefreshResult& reply);

    const p_baseBoxInfo* findBox(int boxNumber) const override;
    void setBoard(const std::vector<LuckyRollCard>& cards);
    void UpdateCurrentCardOuter(const LuckyRollCard& card);

    std::vector<LuckyRollCard> cards_;
    uint8_t pointerPos_ = 0;
    uint8_t ringPos_ = 0;
    uint32_t mark_ = 0;
    std::vector<p_baseBoxInfo> baseBoxes_;
    std::vector<p_lucky_roll_card_oneTime> results_;
};
