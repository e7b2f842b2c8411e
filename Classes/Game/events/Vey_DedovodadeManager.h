// The card event's entrance, and the client's copy of its table: nine cards, the prices of the picks and
// the closing time.
#pragma once

#include "Game/events/ActivityEntrances.h"
#include "Game/events/data/DedovodadeMessages.h"

class Vey_DedovodadeManager : public Vey_CommandActivaty {
public:
    /// The price table holds no more than this many; the rest of a longer list is dropped.
    static constexpr size_t mostPrices = 100;

    Vey_DedovodadeManager();

    /// Until the event closes.
    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onLoadingScene() override { cs_tvcard_info(); }

    void cs_tvcard_info();
    /// With the wait box. The position is 1 to 9.
    void cs_tvcard_select(int8_t position);
    /// A shuffle asks the server nothing; its answer, should one come, replaces the cards. Nothing calls
    /// either yet.
    bool cs_tvcard_rand() { return true; }
    /// Answers whether the whole table was there; a short one leaves the cards as they were.
    bool sc_tvcard_rand(SerBuffer& bytes);

    /// In table order: card i lies at position i + 1.
    const std::vector<Vey_TvCard_Info>& getCards() const { return cards_; }
    /// Null past the list.
    const Vey_TvCard_Info* cardAt(int index) const;
    /// The price of a pick after that many won cards; null past the list.
    const Zan_RewardData* getCost(int won) const;
    uint32_t getActivtyID() const { return activityID_; }
    uint32_t getEndTime() const { return endTime_; }
    uint32_t getLastEndTime() const { return lastEndTime_; }
    int8_t getLastPos() const { return lastPos_; }

private:
    void sc_tvcard_select(const TvCardSelectReply& reply);

    std::vector<Vey_TvCard_Info> cards_;
    std::vector<Zan_RewardData> prices_;
    uint32_t activityID_ = 0;
    uint32_t endTime_ = 0;
    uint32_t lastEndTime_ = 0;
    int8_t lastPos_ = 0;
};
