// The fire cracker: for a few days every player sets off crackers, once or ten at a time, for diamonds that
// grow cheaper as the whole server sets off more; the most diligent claim a rank reward afterwards. The
// manager is the event's entrance in the activity hub as well as the client's copy of it. The temple prayers
// show it in the hub, the fire-cracker page on the all-events screen.
#pragma once

#include "Game/events/ActivityEntrances.h"
#include "Game/events/data/FireCrackerMessages.h"

class Zan_FireCrackerManager : public Vey_CommandActivaty {
public:
    /// The entrance of this login: the page and the temple share its one copy of the event.
    static Zan_FireCrackerManager* getInstance();

    Zan_FireCrackerManager();

    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onLoadingScene() override { cs_firecracker_open(); }

    void cs_firecracker_open();
    /// Tells the server that the page has closed; nothing answers.
    void cs_firecracker_close();
    void cs_firecracker_setoff(SetOffKind kind);
    void cs_firecracker_rank();
    void cs_firecracker_get_reward();
    void cs_firecracker_rewardlist();

    /// Open, and between its start and its close.
    bool getIsOpen() const;
    /// The set-offs are over and the rank rewards can be claimed.
    bool getIsRewardTime() const;
    bool getIsClose() const;
    void setIsOpen(bool isOpen) { event_.isOpen = isOpen ? 1 : 0; }

    const std::string& getActivityName() const { return event_.name; }
    const std::string& getActivityDescription() const { return event_.description; }
    const std::string& getActivityIcon() const { return event_.icon; }
    uint32_t getStartTime() const { return event_.startTime; }
    uint32_t getRewardTime() const { return event_.rewardTime; }
    uint32_t getCloseTime() const { return event_.closeTime; }
    uint32_t getServerSetoffNumber() const { return event_.serverSetoffNumber; }
    uint8_t getMarkedPrice() const { return event_.markedPrice; }
    uint8_t getCurrentTradedPrice() const { return event_.currentTradedPrice; }
    uint32_t getSetOffNumber() const { return event_.setOffNumber; }
    uint8_t getRank() const { return event_.rank; }
    uint32_t getReturnGold() const { return event_.returnGold; }
    uint16_t getLimitLevel() const { return event_.limitLevel; }
    uint16_t getLimitVip() const { return event_.limitVip; }
    bool getHasGotReward() const { return hasGotReward_; }
    bool getCouldGetReward() const { return event_.couldGetReward; }

    /// In the server's order, which rises.
    const std::vector<p_discount>& getDiscountList() const { return event_.discounts; }
    /// -1 while no tier is reached.
    int getNowDiscount() const;
    const p_discount* getCurrentDiscount() const;
    const p_discount* getNextDiscount() const;

    const std::vector<p_firecracker_rank>& getRanks() const { return ranks_; }
    size_t getRankCount() const { return ranks_.size(); }
    const p_firecracker_rank* getRankArrayItem(size_t index) const;
    /// Of the last successful set-off; empty when it brought none.
    const RewardValues& getSetoffRewards() const { return setoffRewards_; }
    const RewardValues& getClaimRewards() const { return claimRewards_; }

private:
    void sc_firecracker_open(const FireCrackerOpenReply& reply);
    void sc_firecracker_price(const FireCrackerPrice& reply);
    void sc_firecracker_setoff(const FireCrackerSetOffResult& reply);
    void sc_firecracker_rank(const FireCrackerRankReply& reply);
    void sc_firecracker_get_reward(const FireCrackerGetRewardResult& reply);

    FireCrackerOpenReply event_;
    bool hasGotReward_ = false;
    std::vector<p_firecracker_rank> ranks_;
    RewardValues setoffRewards_;
    RewardValues claimRewards_;
};
