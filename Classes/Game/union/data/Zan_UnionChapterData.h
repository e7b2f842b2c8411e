// How the union stands in its chapters: the bosses' blood, the player's attacks, and the rewards. Only the
// server checks attacks and diamonds.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/union/data/UnionChapterMessages.h"
#include "Game/union/data/UnionChapterTables.h"

// Keeps the last chapter, boss and reward replies and serves the getters from them. The cs_
// methods only send a request; the matching sc_ handler, registered in the constructor, stores or
// applies the answer later, so a getter called right after a request still gives the old data.
// Before the first reply the getters return the defaults. References and pointers lead into the
// stored replies, and the next reply of that kind replaces what they point to.
class Zan_UnionChapterData : public Singleton<Zan_UnionChapterData>, private MessageListener {
public:
    Zan_UnionChapterData();
    ~Zan_UnionChapterData();

    const std::vector<family_instance_open_state>& getChapterArray() const { return state_.chapters; }
    // Searches the last chapters reply. Look the chapter up again after a new reply rather than
    // keeping the pointer.
    const family_instance_open_state* getChapterDataByID(uint32_t chapterID) const;
    /// 0 when none is chosen.
    uint32_t getNextChapterID() const { return state_.nextChapterID; }
    // Goes down by one with each accepted attack and is set anew by a purchase or a new state
    // reply.
    uint32_t getAttackTimes() const { return state_.attackTimes; }
    /// In diamonds.
    uint32_t getBuyPrice() const { return state_.buyPrice; }
    uint32_t getBuyPriceTimes() const { return state_.buyPriceTimes; }
    // Falls by one with each successful purchase and stops at 0.
    uint32_t getBuyLeftTimes() const { return state_.buyLeftTimes; }

    /// The chapter whose bosses these are.
    uint32_t getChapterID() const { return bosses_.chapterID; }
    const std::vector<family_instance_boss_info>& getBossArray() const { return bosses_.bosses; }
    /// The index of the boss that was attacked last.
    uint32_t getFightBossID() const { return fightBossID_; }

    // Comes with the chapters' state, but is also cleared when the reward state reaches bothTaken.
    bool getHaveReward() const { return state_.haveReward; }
    UnionChapterRewardState getWinReward() const { return rewards_.state; }
    const std::vector<family_instance_reward>& getWinRewardArray() const { return rewards_.boxes; }
    const family_instance_reward* getRewardStatusByIndex(uint32_t index) const;
    // The content of the box with this index, returned by value, so it stays valid when a new
    // reply comes.
    std::optional<RewardTempleteValue> getRewardByIndex(uint32_t index) const;
    const Zan_RewardData& getExreward() const { return rewards_.extraReward; }
    const std::vector<instance_damage_info>& getDamageArray() const { return rewards_.damages; }

    void cs_familyfight_instance_open_state() { send(FamilyfightInstanceOpenState{}); }
    void cs_familyfight_instance_boss_info() { send(FamilyfightInstanceBossInfo{}); }
    void cs_familyfight_attack_boss(uint32_t bossIndex);
    void cs_familyfight_select_instance(uint32_t chapterID);
    void cs_familyfight_instance_reward_info() { send(FamilyfightInstanceRewardInfo{}); }
    // The index is that of a box, or family_instance_reward::extraIndex for the extra reward.
    void cs_familyfight_instance_get_reward(uint32_t index) { send(FamilyfightInstanceGetReward{index}); }
    void cs_familyfight_bug_attack_time() { send(FamilyfightBuyAttackTime{}); }

private:
    void sc_familyfight_instance_open_state(const FamilyfightInstanceOpenStateReply& reply) {
        // Replaces everything at once, so counts kept up locally give way to the server's.
        state_ = reply;
    }
    void sc_familyfight_instance_boss_info(const FamilyfightInstanceBossInfoReply& reply) { bosses_ = reply; }
    void sc_familyfight_attack_boss(const FamilyfightAttackBossResult& reply);
    void sc_familyfight_select_instance(const FamilyfightSelectInstanceResult& reply);
    void sc_familyfight_instance_reward_info(const FamilyfightInstanceRewardInfoReply& reply);
    void sc_familyfight_instance_get_reward(const FamilyfightInstanceGetRewardResult& reply);
    void sc_familyfight_bug_attack_time(const FamilyfightBuyAttackTimeResult& reply);

    FamilyfightInstanceOpenStateReply state_;
    FamilyfightInstanceBossInfoReply bosses_;
    FamilyfightInstanceRewardInfoReply rewards_;
    uint32_t fightBossID_ = 0;
    // The chapter asked for last. It becomes the next chapter only when the server accepts it.
    uint32_t selectingChapterID_ = 0;
};
