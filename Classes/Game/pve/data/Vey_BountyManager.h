// The player's bounty dungeon: which bosses are open, defeated and rewarded, and the challenges left.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/pve/data/BountyMessages.h"
#include "Game/pve/data/BountyTables.h"
#include "Game/ui/PendingRequest.h"

class Vey_BountyManager : public Singleton<Vey_BountyManager>, public MessageListener {
public:
    Vey_BountyManager();

    int getType() const { return state_.type; }
    int getRestTimes() const { return state_.restTimes; }
    int getAllreadyBuyTimes() const { return state_.allreadyBuyTimes; }
    /// How many challenges can be bought in all.
    int getGoldLlistLength() const { return static_cast<int>(state_.buyCosts.size()); }
    /// The price of the next one; 0 when there is none.
    int getBuyNeed() const;
    /// 0 until the state has arrived.
    uint32_t getFreshTime() const { return state_.freshTime; }

    const std::vector<Vey_BountyUnit>& getInfoArray() const { return state_.units; }
    const Vey_BountyUnit* getUnitByID(int chapterId) const;
    /// The bosses of the player's dungeon.
    std::span<const Vey_BountyUnitInfo> getUnitArray() const { return tables_.bossesOf(state_.type); }
    const Vey_BountyUnitInfo* getBountyUnitInfo(int chapterId) const;
    const RewardValues* getChapterRewardByID(int32_t rewardId) const;
    const std::string& getResourceFile() const { return tables_.resourceFile; }

    /// While the state is fresh it asks for nothing and opens the window.
    void cs_bounty_self_info();
    /// Opens the window, once the state is in when it is not fresh.
    void openWhenKnown();
    void cs_bounty_changllenge(int16_t chapterId);
    void cs_bounty_buy_times();
    void cs_bounty_buy_get_reward(int16_t rewardId);

private:
    void sc_bounty_self_info(const BountySelfInfoReply& reply);
    void sc_bounty_changllenge(const BountyChallengeResult& reply);
    void sc_bounty_buy_times(const BountyBuyTimesResult& reply);
    void sc_bounty_buy_get_reward(const BountyGetRewardResult& reply);

    Vey_BountyUnit* findUnit(int chapterId);
    void markDefeated(int chapterId);
    void markClaimed(int rewardId);

    const BountyTables tables_ = BountyTables::load();
    BountySelfInfoReply state_;
    int16_t challengedBoss_ = 0;
    /// The fight starts only while the player waits for it.
    PendingRequest challenging_;
    int16_t claimedReward_ = 0;
    bool opensOnState_ = false;
};
