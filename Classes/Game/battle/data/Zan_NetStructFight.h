// How the trainer stood before a challenge; turns the challenge's reply into a battle or a refusal.
#pragma once

#include "Game/battle/data/ChallengeMessages.h"
#include "Game/battle/data/startBattle.h"

class Zan_NetStructFight {
public:
    /// Takes the trainer's present level and experience.
    Zan_NetStructFight();
    /// An empty flag string marks no boss.
    Zan_NetStructFight(int levelBefore, int64_t expBefore, std::string_view flagString, int energyBefore,
                       int discoveryBefore, int callerValue, uint16_t dungeonId);

    // These answer the reward when a battle has started. An empty background is the usual one.
    std::optional<p_reward> sc_battle_challenge(const BattleChallengeReply& reply,
                                                std::string_view background = {}) const;
    std::optional<p_reward> sc_explore_challenge_encounter(const ExploreChallengeReply& reply) const;

    /// The record with this holder's boss flags.
    sc_fight sc_fight_request(sc_fight fight) const;
    /// The reward with what the result window needs to know of the time before the fight.
    p_reward sc_fight_reward(p_reward reward, bool won) const;

private:
    BattleSetup campaignBattle(const sc_fight& fight, const p_reward& reward) const;

    int levelBefore_ = 0;
    int64_t expBefore_ = 0;
    std::string flagString_;
    int energyBefore_ = 0;
    int discoveryBefore_ = 0;
    int callerValue_ = 0;
    uint16_t dungeonId_ = 0;
};

struct EnergyOfferTexts {
    std::string title = "提示";
    /// Takes the price and the purchases left.
    std::string offer = "训练师，您的体力不足了，您可以消耗%d钻石，来补充10点体力,您今天还可以购买 %d次。";
    std::string limit =
        "训练师，您的体力不足了，并且今日的体力恢复的次数已经使用完毕，充值成为更高级的VIP，可以立马增加恢复"
        "次数";
    /// For a player whom no higher VIP level would help.
    std::string topLimit = "今日的购买体力次数已经达到上限";
    // The buttons.
    std::string buy = "确定";
    std::string recharge = "充值";
    std::string cancel = "取消";
};

/// Tells a player without energy how to get more: refill items, diamonds, or a higher VIP level.
void offerEnergyRefill(const EnergyOfferTexts& texts = {});
