// What the picker lists offer of the items, and in which order; monsters/data/MonsterCandidates.h says it
// of the monsters.
#pragma once

#include <cstdint>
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

/// Spare treasures of up to four stars, from the store's last to its first.
Uids forTreasureRefine(uint64_t targetUid);
Uids treasures();
Uids monsterEquipment();
}  // namespace Candidates
