// What the picker lists offer of the monsters, and in which order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Candidates {

using Uids = std::vector<uint64_t>;

/// Spare monsters of the star of the given kind, that kind first.
Uids forMonsterRankUp(uint64_t targetUid, uint16_t targetTid);
/// Every other spare monster.
Uids forMonsterLevelUp(uint64_t targetUid);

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
