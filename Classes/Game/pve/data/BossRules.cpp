/*
 * Turns the bosses' records into what is drawn: shares of hit points, a bar, a card form and the
 * box's rewards. The functions keep no state.
 */
#include "Game/pve/data/BossRules.h"

#include "Common/text/Format.h"

bool isFightRunning(const BossEvent& event, const Zan_EventData& boss) {
    return event == huLaoEvent ? boss.isOpen : boss.currentState == NanManPhase::fight;
}

float shareOfHp(uint64_t amount, uint64_t maxHp) {
    return maxHp == 0 ? 0 : static_cast<float>(amount) * 100 / static_cast<float>(maxHp);
}

std::string cutShareText(uint64_t amount, uint64_t maxHp) {
    constexpr size_t pointAndDecimals = 3;
    const double share = maxHp == 0 ? 0 : static_cast<float>(amount) * 100 / static_cast<double>(maxHp);
    const std::string text = format("%lf", share);
    // Cutting the text avoids rounding up: 2 of 3 gives 66.666667, the point is at 2, and the
    // first five characters make 66.66%.
    return text.substr(0, text.find('.') + pointAndDecimals) + "%";
}

size_t hpBarIndex(float percent) {
    // The limits belong to the lower bar: 75 gives bar 1, 25 gives bar 3.
    return percent > 75 ? 0 : percent > 50 ? 1 : percent > 25 ? 2 : 3;
}

int bossCardForm(int level) {
    // Level 80 is still form 1, 160 still form 2, and 161 is form 3.
    constexpr int levelsPerForm = 80;
    return level <= levelsPerForm ? 1 : level <= 2 * levelsPerForm ? 2 : 3;
}

RewardValues bossBoxRewards(const Vey_RewardView& box) {
    RewardValues rewards;
    for (const TypedReward& entry : box.entries) {
        const auto reward = entry.readRewardTemplateValue();
        if (!reward) break;
        rewards.push_back(*reward);
    }
    return rewards;
}
