/*
 * Joins what was saved before a challenge to the reply. When a fight took place, `campaignBattle`
 * puts the boss flags in the record and the earlier standing in the reward, the battle starts, and
 * the caller gets that reward. Other results start no battle and give back nothing.
 */
#include "Game/battle/data/Zan_NetStructFight.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"

// Reads the role at this moment, so it has to be made before the fight's gains reach the role. The
// flag string stays empty and the other numbers 0.
Zan_NetStructFight::Zan_NetStructFight()
    : levelBefore_(Zan_RoleData::getInstance()->getLevel()),
      expBefore_(static_cast<int64_t>(Zan_RoleData::getInstance()->getEXP())) {}

Zan_NetStructFight::Zan_NetStructFight(int levelBefore, int64_t expBefore, std::string_view flagString,
                                       int energyBefore, int discoveryBefore, int callerValue,
                                       uint16_t dungeonId)
    : levelBefore_(levelBefore),
      expBefore_(expBefore),
      flagString_(flagString),
      energyBefore_(energyBefore),
      discoveryBefore_(discoveryBefore),
      callerValue_(callerValue),
      dungeonId_(dungeonId) {}

sc_fight Zan_NetStructFight::sc_fight_request(sc_fight fight) const {
    fight.flags = flagString_;
    // Brings the string to exactly `flagCount` characters: a short one is filled up with '0', a
    // long one is cut.
    fight.flags.resize(sc_fight::flagCount, '0');
    return fight;
}

p_reward Zan_NetStructFight::sc_fight_reward(p_reward reward, bool won) const {
    // A defeat also clears the energy and discovery below, but keeps the experience and the best
    // score.
    reward.levelBefore = static_cast<int16_t>(won ? levelBefore_ : -1);
    reward.expBefore = expBefore_;
    reward.energyBefore = won ? energyBefore_ : 0;
    reward.discoveryBefore = won ? discoveryBefore_ : 0;
    reward.callerValue = callerValue_;
    return reward;
}

BattleSetup Zan_NetStructFight::campaignBattle(const sc_fight& fight, const p_reward& reward) const {
    return {.fight = sc_fight_request(fight),
            .reward = sc_fight_reward(reward, fight.won()),
            .dungeonId = dungeonId_};
}

std::optional<p_reward> Zan_NetStructFight::sc_battle_challenge(const BattleChallengeReply& reply,
                                                                std::string_view background) const {
    switch (reply.result) {
        case BattleChallengeReply::fought: {
            BattleSetup battle = campaignBattle(reply.fight, reply.reward);
            Zan_RoleData* role = Zan_RoleData::getInstance();
            battle.background = background;
            battle.repeatable = true;
            // Read before the role is marked, so only the first defeat sets it; the next one finds
            // the mark and gives false.
            battle.firstFailed = !reply.fight.won() && !role->getPveHasFailed();
            if (battle.firstFailed) role->setPveHasFailed(true);
            // `startBattle` gets its own copy, so the reward can still be returned from this one.
            startBattle(FightKind::campaign, battle);
            return battle.reward;
        }
        case BattleChallengeReply::noTriesLeft:
            Zan_Message::showMessage("此关卡已经达到今日的冒险上限");
            break;
        case BattleChallengeReply::noEnergy: offerEnergyRefill(); break;
        case BattleChallengeReply::chapterLocked:
            Zan_Message::showConfirm({.text = "训练师，您还不能决斗这个章节！"});
            break;
    }
    return std::nullopt;
}

std::optional<p_reward> Zan_NetStructFight::sc_explore_challenge_encounter(
    const ExploreChallengeReply& reply) const {
    if (reply.result == ExploreChallengeReply::fought) {
        const BattleSetup battle = campaignBattle(reply.fight, reply.reward);
        startBattle(FightKind::campaign, battle);
        return battle.reward;
    }
    if (reply.result == ExploreChallengeReply::noEnergy) offerEnergyRefill();
    Zan_Message::showResult(exploreChallengeFailures, reply.result);
    return std::nullopt;
}

void offerEnergyRefill(const EnergyOfferTexts& texts) {
    // Level 15 still gets the offer to recharge; from 16 on only the message about the limit is
    // shown.
    constexpr int lastVipLevelWithOffer = 15;
    // Refill items come first: when they are offered, there is no talk of diamonds.
    if (Zan_RoleData::offerEnergyItems()) return;

    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // With a limit of 5 and 3 bought, 2 are left. Zero and a negative rest both count as none.
    const int purchasesLeft = role->getNowBuyLimit(kBuyTimesType::energy) - role->getEnergyBuyTimes();
    if (purchasesLeft >= 1) {
        Zan_Message::showConfirm({.title = texts.title,
                                  .text = format(texts.offer, role->getNeedGold(), purchasesLeft),
                                  .ok = texts.buy,
                                  .cancel = texts.cancel,
                                  .onOk = [] { Zan_RoleData::getInstance()->goBuyEnergy(); }});
    } else if (role->getVipLevel() > lastVipLevelWithOffer) {
        Zan_Message::showMessage(texts.topLimit);
    } else {
        Zan_Message::showConfirm({.title = texts.title,
                                  .text = texts.limit,
                                  .ok = texts.recharge,
                                  .cancel = texts.cancel,
                                  .onOk = &Zan_RoleData::goCharge});
    }
}
