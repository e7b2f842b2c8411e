/*
 * Checks the ranking of players by damage and the total against which a player's share is
 * measured, using plain values without a scene or manager.
 */
#include "Game/raids/data/RaidDamage.h"

#include <gtest/gtest.h>

namespace {

Vey_Carlos_Player player(int32_t role) {
    Vey_Carlos_Player p;
    p.roleID = role;
    p.serverID = 1;
    return p;
}

Vey_Dragon_Role role(int32_t id, int64_t damage, int16_t level) {
    Vey_Dragon_Role r;
    r.roleID = id;
    r.serverID = 1;
    r.damageScore = damage;
    r.level = level;
    return r;
}

std::vector<int32_t> order(const std::vector<Vey_Carlos_Player>& players) {
    std::vector<int32_t> ids;
    for (const auto& p : players) ids.push_back(p.roleID);
    return ids;
}

TEST(RaidDamage, HighestDamageFirstThenHigherLevelAndAMissingRecordCountsAsNothing) {
    const auto roles =
        byPlayerKey(std::vector{role(1, 500, 30), role(2, 900, 10), role(3, 500, 40), role(4, 500, 40)});
    // Player 5 has no record.
    const std::vector players{player(5), player(1), player(2), player(3), player(4)};
    // Role 2 leads with 900. The others tie at 500, so level 40 goes before 30, and roles 3 and 4,
    // equal in both, stay in the order given.
    EXPECT_EQ(order(sortByDamage(players, roles)), (std::vector{2, 3, 4, 1, 5}));
}

TEST(RaidDamage, SharesOfTheBossesHitPointsOrElseOfAllDamage) {
    std::map<int8_t, Vey_Dragon_island> islands;
    const auto roles = byPlayerKey(std::vector{role(1, 300, 1), role(2, 100, 1)});
    EXPECT_EQ(dragonDamageTotal(islands, roles), 400);
    islands[1].maxHp = 2000;
    islands[6].maxHp = 6000;
    // Once the islands have hit points, 2000 + 6000 replaces the 300 + 100 of the players' damage.
    EXPECT_EQ(dragonDamageTotal(islands, roles), 8000);
    EXPECT_DOUBLE_EQ(damageShare(2000, 8000), 25);
    // A total of zero gives a share of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(damageShare(5, 0), 0);
}

}  // namespace
