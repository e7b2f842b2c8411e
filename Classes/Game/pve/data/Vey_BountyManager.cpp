/*
 * Holds the bounty state that the server sent and keeps it current from the replies to challenges,
 * purchases and claims, so that it need not be asked for after each one. A request starts a wait
 * and, where needed, notes the boss or reward it is about; its handler ends the wait, checks the
 * result and books the change under that note. Boss data comes from two sides: the units in state_
 * say what is open, passed and claimed, while the table's unit infos give the reward and the next
 * boss.
 */
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pve/openBountyWindow.h"

#include "Common/Lookup.h"
#include "Game/battle/data/startBattle.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr float waitSeconds = 20;
constexpr size_t mostBuyCosts = 100;

void step(int8_t& counter, int change) {
    // The sum is made in int and limited before the cast: 0 less 1 stays 0, and 127 plus 1 stays
    // 127.
    counter = static_cast<int8_t>(std::clamp<int>(counter + change, 0, std::numeric_limits<int8_t>::max()));
}

RewardValues listGains(const std::vector<Vey_RewardInfo>& blocks) {
    RewardValues gains;
    // The amounts are signed; 0 and below give no row, so a negative one never turns into a huge
    // unsigned count.
    const auto addAmount = [&](uint16_t item, int32_t amount) {
        if (amount > 0) gains.push_back({RewardKind::item, item, static_cast<uint32_t>(amount)});
    };
    // Blocks are not merged: two that both pay coins give two coin rows.
    for (const Vey_RewardInfo& block : blocks) {
        addAmount(CurrencyItem::coins, block.coin);
        addAmount(CurrencyItem::gerExp, block.gerExp);
        addAmount(CurrencyItem::diamonds, block.gold);
        addAmount(CurrencyItem::reputation, block.reputation);
        addAmount(CurrencyItem::roleExp, block.roleExp);
        for (const Zan_ItemView& item : block.items)
            gains.push_back({RewardKind::item, item.itemTypeID, item.itemNum});
        for (const Zan_GerView& ger : block.gers) gains.push_back({RewardKind::monster, ger.gerTypeID, 1});
    }
    return gains;
}

}  // namespace

Vey_BountyManager::Vey_BountyManager() {
    listen(&Vey_BountyManager::sc_bounty_self_info);
    listen(&Vey_BountyManager::sc_bounty_changllenge);
    listen(&Vey_BountyManager::sc_bounty_buy_times);
    listen(&Vey_BountyManager::sc_bounty_buy_get_reward);
}

int Vey_BountyManager::getBuyNeed() const {
    // The number of purchases made is the index of the next price: with costs 10, 20 and 50 and
    // one purchase made, the next costs 20. Past the end the answer is 0.
    const uint16_t* price = elementAt(state_.buyCosts, state_.allreadyBuyTimes);
    return price ? *price : 0;
}

const Vey_BountyUnit* Vey_BountyManager::getUnitByID(int chapterId) const {
    return findBy(state_.units, &Vey_BountyUnit::chapterID, chapterId);
}

Vey_BountyUnit* Vey_BountyManager::findUnit(int chapterId) {
    return findBy(state_.units, &Vey_BountyUnit::chapterID, chapterId);
}

const Vey_BountyUnitInfo* Vey_BountyManager::getBountyUnitInfo(int chapterId) const {
    const auto bosses = getUnitArray();
    return findBy(bosses, &Vey_BountyUnitInfo::chapterID, chapterId);
}

const RewardValues* Vey_BountyManager::getChapterRewardByID(int32_t rewardId) const {
    return valueAt(tables_.rewards, rewardId);
}

void Vey_BountyManager::cs_bounty_self_info() {
    // Until freshTime the stored state still holds, so the window opens at once and nothing is
    // sent.
    if (serverTime() < state_.freshTime) return openBountyWindow();
    Zan_Message::showWait(waitSeconds);
    send(BountySelfInfo{});
}

void Vey_BountyManager::openWhenKnown() {
    if (serverTime() < state_.freshTime) return openBountyWindow();
    // Set before the request, so that the reply finds it and opens the window.
    opensOnState_ = true;
    cs_bounty_self_info();
}

void Vey_BountyManager::sc_bounty_self_info(const BountySelfInfoReply& reply) {
    Zan_Message::removeALLMessage();
    state_ = reply;
    // Keeps the first hundred prices; getBuyNeed gives 0 for purchases beyond them.
    if (state_.buyCosts.size() > mostBuyCosts) state_.buyCosts.resize(mostBuyCosts);
    // The flag is cleared as it is read, so a later reply does not open the window again unasked.
    if (std::exchange(opensOnState_, false)) openBountyWindow();
}

void Vey_BountyManager::cs_bounty_changllenge(int16_t chapterId) {
    challenging_.await(waitSeconds);
    // Kept for the reply, whose handler books the victory and looks up the box under this id.
    challengedBoss_ = chapterId;
    send(BountyChallenge{chapterId});
}

// A reply that comes after the player has stopped waiting counts the fight, and shows nothing.
void Vey_BountyManager::sc_bounty_changllenge(const BountyChallengeResult& reply) {
    // Ends the wait and tells whether it was still running. It comes before the result check, so a
    // refusal ends the wait as well.
    const bool awaited = challenging_.end();
    if (awaited) Zan_Message::removeALLMessage();
    if (reply.result != 1) {
        if (awaited) Zan_Message::showResult(bountyChallengeFailures, reply.result);
        return;
    }
    // Reached by lost fights too: a defeat costs a try, a refusal does not.
    step(state_.restTimes, -1);
    // Stands before the return for late replies, so a victory still opens the next boss when
    // nothing is shown.
    if (reply.fight.won()) markDefeated(challengedBoss_);
    if (!awaited) return;
    BattleSetup battle{.fight = reply.fight};
    if (reply.fight.won()) {
        // The victory names the boss's box that it opened, which the bounty window pays.
        const Vey_BountyUnitInfo* boss = getBountyUnitInfo(challengedBoss_);
        if (const RewardValues* box = boss ? getChapterRewardByID(boss->rewardID) : nullptr)
            battle.rewardArray = *box;
    }
    startBattle(FightKind::winOrLose, std::move(battle));
}

void Vey_BountyManager::markDefeated(int chapterId) {
    if (Vey_BountyUnit* unit = findUnit(chapterId)) unit->isPassed = 1;
    const Vey_BountyUnitInfo* boss = getBountyUnitInfo(chapterId);
    // The table names the next boss, but the flag belongs to the server's unit. If either is
    // absent, as after a last boss, nothing is opened.
    if (Vey_BountyUnit* next = boss ? findUnit(boss->nextChapterID) : nullptr) next->isOPended = 1;
}

void Vey_BountyManager::cs_bounty_buy_times() {
    Zan_Message::showWait(waitSeconds);
    send(BountyBuyTimes{});
}

void Vey_BountyManager::sc_bounty_buy_times(const BountyBuyTimesResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(bountyBuyTimesFailures, reply.result);
    step(state_.restTimes, 1);
    // Moves getBuyNeed on to the next price.
    step(state_.allreadyBuyTimes, 1);
}

void Vey_BountyManager::cs_bounty_buy_get_reward(int16_t rewardId) {
    Zan_Message::showWait(waitSeconds);
    // markClaimed needs this id when the reply arrives.
    claimedReward_ = rewardId;
    send(BountyGetReward{rewardId});
}

void Vey_BountyManager::sc_bounty_buy_get_reward(const BountyGetRewardResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(bountyGetRewardFailures, reply.result);
    markClaimed(claimedReward_);
    Zan_MessageList::showMessageDetail(gainsList("获得%s*%d ", listGains(reply.rewards)));
}

void Vey_BountyManager::markClaimed(int rewardId) {
    // Bosses may share a reward: the box is that of the first whose own is still there.
    for (const Vey_BountyUnitInfo& boss : getUnitArray()) {
        // If two bosses share reward 5, the first claim marks the first boss and the second claim
        // passes over it to mark the other.
        Vey_BountyUnit* unit = boss.rewardID == rewardId ? findUnit(boss.chapterID) : nullptr;
        if (!unit || unit->isGetReward == 1) continue;
        unit->isGetReward = 1;
        return;
    }
}
