#include "Game/pvp/data/DoubleBattleRules.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"

std::optional<TierProgress> tierProgress(const DoubleBattleTables& tables, const Vey_DoubleBattleRole& role) {
    const Vey_DoubleBattleRankTemplete* tier = tables.findTier(role.rankType);
    if (!tier) return std::nullopt;
    TierProgress progress{.hasLevels = tierHasLevels(role.rankType)};
    const int level = role.rankLevel;
    int next = tier->getLevelScore(6 - level);
    if (next == 0) next = tier->getLevelScore(1);
    // A player without a tier counts from 0, whatever his level: the tier below, which a level's floor of
    // 0 would borrow from, does not exist for him.
    int floor = role.rankType == 0 ? 0 : tier->getLevelScore(5 - level);
    if (floor == 0 && role.rankType > 1) {
        const Vey_DoubleBattleRankTemplete* below = tables.findTier(static_cast<int8_t>(role.rankType - 1));
        floor = below ? below->getLevelScore(5) : 0;
    }
    // The score is the server's, and may lie anywhere in its range: the sums are taken in a wider one.
    progress.gained = int64_t{role.score} - floor;
    progress.span = int64_t{next} - floor;
    if (progress.span != 0) progress.percent = std::min(100.0, progress.gained * 100.0 / progress.span);
    return progress;
}

std::string recordAgeText(int64_t now, int64_t timestamp, int localHourNow) {
    constexpr uint16_t today = 26, daysAgo = 27;
    const int64_t hours = std::max<int64_t>(0, (now - timestamp) / 3600);
    const int64_t days = hours / 24;
    const int64_t rest = hours % 24;
    const std::string& pattern = Zan_GameInfo::GetDescription("gameinfo.xml", daysAgo);
    if (localHourNow < rest) return format(pattern, days + 1);
    if (days != 0) return format(pattern, days);
    return Zan_GameInfo::GetDescription("gameinfo.xml", today);
}

void turnRound(sc_fight& fight) {
    for (p_fighter& fighter : fight.fighters) fighter.position = static_cast<int8_t>(-fighter.position);
    for (p_action& action : fight.actions) {
        action.actor = static_cast<int8_t>(-action.actor);
        for (int8_t& target : action.targets) {
            if (target == 0) break;
            target = static_cast<int8_t>(-target);
        }
    }
    fight.result = fight.won() ? 0 : 1;
}
