/*
 * Works out the numbers behind the campaign's windows from server records and plain values. A
 * ChapterStars is built from either a chapter's full info or its short reward state, and the box
 * questions then work the same on both. The remaining functions stand alone and keep nothing
 * between calls.
 */
#include "Game/pve/data/CampaignRules.h"

namespace {

constexpr int boxCount = starBoxCount;

}  // namespace

ChapterStars ChapterStars::of(const Vey_BattleInfo& info) {
    int stars = 0;
    for (const Vey_DungeonInfo& dungeon : info.dungeonInfoList) stars += dungeon.bestScore;
    return {stars, info.totalDungeon * Vey_DungeonInfo::topScore, static_cast<uint16_t>(info.starRewarded)};
}

ChapterStars ChapterStars::of(const Vey_ChapterRewardState* state) {
    constexpr int usualMaximum = 30;
    // Without a record the chapter has no stars and no claimed boxes, but keeps a maximum so that
    // thresholds can still be shown.
    if (!state) return {.maximum = usualMaximum};
    return {state->totalScore, usualMaximum, state->rewardState};
}

int ChapterStars::threshold(int box) const {
    // The last box returns the maximum itself because the division drops the remainder. A maximum
    // of 30 gives 10, 20 and 30, and one of 32 gives 10, 20 and 32.
    return box + 1 < boxCount ? maximum / boxCount * (box + 1) : maximum;
}

StarBoxState ChapterStars::state(int box) const {
    // Being earned is tested first, so a claimed bit on a box that is not earned still shows it
    // closed.
    if (!isEarned(box)) return StarBoxState::closed;
    return isClaimed(box) ? StarBoxState::empty : StarBoxState::open;
}

bool ChapterStars::hasBoxToClaim() const {
    for (int box = 0; box < boxCount; ++box) {
        if (state(box) == StarBoxState::open) return true;
    }
    return false;
}

float ChapterStars::percent() const {
    return maximum > 0 ? static_cast<float>(stars) * 100 / static_cast<float>(maximum) : 0;
}

RewardValues starBoxGains(const std::vector<p_reward_info2>& records) {
    RewardValues gains;
    const auto add = [&](RewardKind kind, int32_t id, int32_t amount) {
        // The test has to precede the cast, which would turn a negative amount into a huge
        // unsigned one.
        if (amount > 0) gains.push_back({kind, static_cast<uint16_t>(id), static_cast<uint32_t>(amount)});
    };
    for (const p_reward_info2& record : records) {
        add(RewardKind::item, CurrencyItem::reputation, record.reputation);
        add(RewardKind::item, CurrencyItem::gerExp, record.gerExp);
        add(RewardKind::item, CurrencyItem::roleExp, record.roleExp);
        add(RewardKind::item, CurrencyItem::coins, record.coin);
        add(RewardKind::item, CurrencyItem::diamonds, record.gold);
        for (const pItemView& item : record.itemArray) add(RewardKind::item, item.itemTypeID, item.itemNum);
        for (const p_ger_view2& ger : record.gerArray) add(RewardKind::monster, ger.gerTypeID, ger.gerNum);
    }
    return gains;
}

int64_t withUnionBonus(int32_t value, int32_t bonus) {
    // The added 1 applies to exact products too: 100 with a bonus of 5000 gives 151. The cast
    // drops the fraction, so 101 gives 152.
    return bonus < 1 ? value : static_cast<int64_t>(value * (1 + bonus / 10'000.0) + 1);
}

std::optional<int64_t> WorldLevel::extraExp(int level, int64_t exp) const {
    constexpr int firstLevel = 10;
    const int gap = maxLevel - level;
    if (step == 0 || gap <= difference || level < firstLevel) return std::nullopt;
    // The clamp keeps the product within 64 bits. Multiplying before dividing keeps part steps: a
    // gap of 25, a step of 10 and 100 experience give 250, where announcedExtraExp gives 300.
    return std::clamp<int64_t>(exp, INT32_MIN, INT32_MAX) * gap / step;
}

std::optional<int64_t> WorldLevel::announcedExtraExp(int level, int64_t exp) const {
    const int gap = maxLevel - level;
    if (step == 0 || gap <= difference) return std::nullopt;
    return std::clamp<int64_t>(exp, INT32_MIN, INT32_MAX) * (gap / step + 1);
}

IslandColumn IslandColumn::of(std::optional<int> current, int chapterCount, float cellHeight,
                              float viewHeight) {
    constexpr int islandsBelow = 2;
    if (cellHeight <= 0) return {};
    if (!current) return {chapterCount, viewHeight - static_cast<float>(chapterCount) * cellHeight};
    // With cells of 100 in a view of 500, chapter index 3 gives 6 islands at offset 0. Index 8
    // gives 10 islands at offset -600 and counts as long.
    if (static_cast<float>(*current) * cellHeight <= viewHeight)
        return {static_cast<int>(viewHeight / cellHeight) + 1};
    return {*current + 2, static_cast<float>(islandsBelow - *current) * cellHeight, true};
}
