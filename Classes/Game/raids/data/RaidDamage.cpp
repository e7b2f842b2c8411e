/*
 * Joins the war's players with their damage records by key to rank them, and measures damage
 * against a total. dragonDamageTotal can return 0, when there are neither hit points nor damage,
 * and damageShare guards its division against that.
 */
#include "Game/raids/data/RaidDamage.h"

#include <algorithm>

#include "Common/Lookup.h"

std::vector<Vey_Carlos_Player> sortByDamage(std::vector<Vey_Carlos_Player> players,
                                            const std::map<RaidPlayerKey, Vey_Dragon_Role>& roles) {
    auto rankOf = [&](const Vey_Carlos_Player& player) {
        const Vey_Dragon_Role* role = valueAt(roles, player.key());
        return role ? std::pair(role->damageScore, role->level) : std::pair(int64_t{0}, int16_t{0});
    };
    // Damage decides before level: (500, 30) comes before (500, 20), and both before (400, 90).
    std::ranges::stable_sort(players, std::greater{}, rankOf);
    return players;
}

int64_t dragonDamageTotal(const std::map<int8_t, Vey_Dragon_island>& islands,
                          const std::map<RaidPlayerKey, Vey_Dragon_Role>& roles) {
    int64_t total = 0;
    for (const auto& [key, island] : islands) total += island.maxHp;
    if (total != 0) return total;
    for (const auto& [key, role] : roles) total += role.damageScore;
    return total;
}

double damageShare(int64_t damage, int64_t total) {
    return total == 0 ? 0 : static_cast<double>(damage) * 100 / static_cast<double>(total);
}
