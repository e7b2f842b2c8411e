/*
 * Builds the id lists that the pickers show, by filtering a copy of the manager's monster list.
 * Results are ids and not pointers, so they hold no reference to records that may move. The two
 * spare lists share one filter and run from the store's end, the rank-up list has a sort of its
 * own, and the general list asks the manager to sort first.
 */
#include "Game/monsters/data/MonsterCandidates.h"

#include <algorithm>

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"

namespace Candidates {
namespace {

using Monsters = std::vector<const GerData*>;

Uids uidsOf(const Monsters& monsters) {
    Uids uids;
    uids.reserve(monsters.size());
    for (const GerData* monster : monsters) uids.push_back(monster->gerID);
    return uids;
}

/// A copy of the store's order, since a test may ask the store again, which then orders itself anew.
Monsters monstersWhere(auto fits) {
    Monsters monsters = Zan_GerManager::getInstance()->getGerDataArray();
    std::erase_if(monsters, [&](const GerData* monster) { return !fits(*monster); });
    return monsters;
}

bool isInLineUp(const GerData& monster) {
    return Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
}

/// Neither in the line-up nor in the homeland, the store's last first.
Uids spareMonstersWhere(auto fits) {
    Uids found = uidsOf(monstersWhere([&](const GerData& monster) {
        return !monster.isHomelandGer && !isInLineUp(monster) && fits(monster.gerID);
    }));
    std::ranges::reverse(found);
    return found;
}

}  // namespace

Uids forMonsterRankUp(uint64_t targetUid, uint16_t targetTid) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(targetTid);
    // An unknown kind has no star to match, so nothing is offered.
    if (!kind) return {};
    Monsters found = monstersWhere([&](const GerData& monster) {
        return monster.getTemplateStar() == kind->star && monster.gerID != targetUid &&
               !isInLineUp(monster) && !isExperienceGerType(monster.typeID) && !monster.isHomelandGer;
    });
    std::ranges::stable_sort(found, {}, [&](const GerData* monster) {
        // False sorts before true, so monsters of the target's kind lead. Within each group the
        // lowest rank comes first, then the lowest level: rank 0 at level 30 stands before rank 1
        // at level 5. Monsters equal in all four keep the store's order.
        return std::tuple(monster->typeID != targetTid, monster->quallity, monster->level, monster->typeID);
    });
    return uidsOf(found);
}

Uids forMonsterLevelUp(uint64_t targetUid) {
    // Experience monsters stay in this list, unlike in the one for rank-ups.
    return spareMonstersWhere([&](uint64_t uid) { return uid != targetUid; });
}

Uids monsters(MonsterFilter filter) {
    // Must come before the filter, which copies the order as it finds it.
    Zan_GerManager::getInstance()->sortGerDataArray();
    return uidsOf(monstersWhere([&](const GerData& monster) {
        const auto& place = filter.placing;
        return (filter.withExperienceMonsters || !isExperienceGerType(monster.typeID)) &&
               (filter.withLineUp || !isInLineUp(monster)) &&
               !(place && Zan_TeamData::getInstance()->isKindPlacedElsewhere(monster, place->index,
                                                                             place->isLieutenant));
    }));
}

Uids spareMonstersAmong(const Uids& uids) {
    // The store is walked, not `uids`, so the result follows the store's order and an id that is
    // not owned drops out.
    return spareMonstersWhere([&](uint64_t uid) { return std::ranges::find(uids, uid) != uids.end(); });
}

}  // namespace Candidates
