// The sums behind the campaign's windows: star boxes, a dungeon's bonuses and the column of islands.
#pragma once

#include <optional>

#include "Game/pve/data/CampaignMessages.h"
#include "Game/pve/data/CampaignTables.h"

/// The setting with the trainer's level before the last fight, by which the dungeon map notices a level-up.
inline constexpr std::string_view preLevelKey = "PreLevel";

/// A chapter's stars and the boxes that they earn. Boxes count from 0.
struct ChapterStars {
    int stars = 0;
    int maximum = 0;
    uint16_t claimedBits = 0;

    static ChapterStars of(const Vey_BattleInfo& info);
    /// For a chapter whose dungeons have not been asked for. The state may be null.
    static ChapterStars of(const Vey_ChapterRewardState* state);
    static uint16_t bitOf(int box) { return static_cast<uint16_t>(1 << box); }

    int threshold(int box) const;
    bool isEarned(int box) const { return maximum > 0 && stars >= threshold(box); }
    bool isClaimed(int box) const { return (claimedBits & bitOf(box)) != 0; }
    StarBoxState state(int box) const;
    bool hasBoxToClaim() const;
    float percent() const;
};

/// What a claimed star box held, in the order of its gains list.
RewardValues starBoxGains(const std::vector<p_reward_info2>& records);

/// The bonus of the union's technology is in ten-thousandths.
int64_t withUnionBonus(int32_t value, int32_t bonus);

/// Trainers far behind the server's best get extra experience. Without a step there is none.
struct WorldLevel {
    int maxLevel = 0;
    int step = 0;
    int difference = 0;

    std::optional<int64_t> extraExp(int level, int64_t exp) const;
    /// What is shown when the world level has just arrived: in whole steps, and at any level.
    std::optional<int64_t> announcedExtraExp(int level, int64_t exp) const;
};

/// How many islands the map shows, and its scroll offset.
struct IslandColumn {
    int length = 0;
    float offset = 0;
    /// The current chapter lies beyond the first screenful.
    bool isLong = false;

    /// `current` is the index of the chapter in progress, if the table has it.
    static IslandColumn of(std::optional<int> current, int chapterCount, float cellHeight, float viewHeight);
};
