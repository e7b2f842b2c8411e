/*
 * Works out a rank's daily reward and the moment of the next one. Ranks 1 to 10 follow a formula,
 * ranks up to 1000 a table of bands, and rank 0 and those beyond the table get the lowest reward.
 */
#include "Game/pvp/data/ArenaRules.h"

#include "engine/core/Clock.h"

namespace {

struct RankBand {
    uint16_t lastRank;
    ArenaRankReward reward;
};

// Has to stay in rising order of lastRank, as the first row that reaches the rank wins: rank 21
// takes the row of 30.
constexpr RankBand bands[] = {
    {20, {1290, 1100, 110000}}, {30, {1180, 1000, 100000}}, {50, {1070, 900, 90000}},
    {70, {960, 800, 80000}},    {100, {850, 700, 70000}},   {150, {740, 600, 60000}},
    {200, {630, 500, 50000}},   {300, {520, 400, 40000}},   {500, {410, 350, 35000}},
    {700, {300, 300, 30000}},   {1000, {190, 250, 25000}},
};
constexpr ArenaRankReward lowest{80, 200, 20000};
constexpr uint16_t topTen = 10;
constexpr int64_t secondsPerDay = 86400;

}  // namespace

ArenaRankReward arenaRankReward(uint16_t rank) {
    if (rank == 0) return lowest;
    // Rank 1 gives 2300 points, 4000 reputation and 400000 coins; rank 10 gives 1400, 1300 and
    // 130000.
    if (rank <= topTen) return {2400 - 100 * rank, 4300 - 300 * rank, 430000 - 30000 * rank};
    for (const RankBand& band : bands) {
        if (rank <= band.lastRank) return band.reward;
    }
    return lowest;
}

int64_t nextArenaRewardTime(int64_t now) {
    std::tm day = engine::utcTime(now);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    int64_t next = engine::fromLocalTime(day) + secondsPerDay;
    // East of UTC the first candidate may have passed. At UTC+8 it falls at 16:00 UTC, so at 17:00
    // UTC another day is added.
    if (next <= now) next += secondsPerDay;
    return next;
}
