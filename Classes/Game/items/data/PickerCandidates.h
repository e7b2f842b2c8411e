// What the picker lists offer, and in which order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Candidates {

using Uids = std::vector<uint64_t>;

/// For a monster's position 1 to 6 or a trainer's slot: the free pieces, then those that somebody wears.
/// The piece now in the slot is left out.
Uids forSlot(uint8_t position, uint64_t currentUid);

// Materials, the cheapest first.

/// Spare pieces of the same type and star, up to rank 10.
Uids forRefine(uint64_t targetUid);
/// Spare pieces of the same type and star, and if asked of the same name.
Uids forTrainerRankUp(uint64_t targetUid, bool sameName);
/// Spare, unrefined pieces of the target's star that are neither the target's kind nor taken.
Uids forExchange(uint16_t targetTid, std::span<const uint64_t> taken);
/// Spare monsters of the star of the given kind, that kind first.
Uids forMonsterRankUp(uint64_t targetUid, uint16_t targetTid);
/// Every other spare monster.
Uids forMonsterLevelUp(uint64_t targetUid);

/// Spare treasures of up to four stars, from the store's last to its first.
Uids forTreasureRefine(uint64_t targetUid);
Uids treasures();
Uids monsterEquipment();

struct MonsterFilter {
    /// A place of the line-up, from 0.
    struct Place {
        size_t index = 0;
        bool isLieutenant = false;
    };

    bool withExperienceMonsters = true;
    bool withLineUp = true;
    /// The place that the pick fills: the monsters that the server would refuse there are left out.
    std::optional<Place> placing;
};
/// The line-up first, then the strongest.
Uids monsters(MonsterFilter filter);
/// Those of the given monsters that are neither in the line-up nor in the homeland, the store's last first.
Uids spareMonstersAmong(const Uids& uids);

}  // namespace Candidates
