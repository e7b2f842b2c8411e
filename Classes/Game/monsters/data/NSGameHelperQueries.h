// Picks owned monsters out of their manager, with the same filters for every window.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "Game/items/data/ItemQueries.h"

struct RewardTempleteValue;

namespace NSGameHelper {

/// False for a monster that is not owned.
bool checkIsExperienceCardByUid(uint64_t uid);

// These never offer an experience monster, or one that is in the homeland.

Uids getAllValideMonstersUidFromGerManager();
Uids getAllMonstersUidFromGerManager(int highestStar, LineUpFilter filter);
Uids getMonstersFromGerManagerByStar(int star, LineUpFilter filter);
Uids getMonstersFromGerManagerByStarAndRank(int star, int lowestRank, LineUpFilter filter);
Uids getMonstersFromGerManagerByTid(int templateId, LineUpFilter filter);

/// Whether the monsters outside the line-up cover a compose formula's materials.
bool getGerMaterialComplateStatus(int formulaId);

/// A mail's items and then its monsters, each given as amounts by template id.
std::vector<RewardTempleteValue> mailRewardConvert2ValueTemplateArray(
    std::span<const std::pair<uint16_t, uint32_t>> items,
    std::span<const std::pair<uint16_t, uint32_t>> monsters);

}  // namespace NSGameHelper
