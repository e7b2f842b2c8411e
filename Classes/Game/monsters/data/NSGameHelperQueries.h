// Picks owned monsters and items out of their managers, with the same filters for every window.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

enum class ItemUseType : uint8_t;
struct RewardTempleteValue;
struct TeamDataStruct;

/// A monster is in use in a team or lieutenant slot, a piece of equipment when it is worn.
enum class LineUpFilter { all = -1, inUse = 1, spare = 2 };

namespace NSGameHelper {

/// Owned ids, in their manager's order.
using Uids = std::vector<uint64_t>;

/// False for a monster that is not owned.
bool checkIsExperienceCardByUid(uint64_t uid);

// These never offer an experience monster, or one that is in the homeland.

Uids getAllValideMonstersUidFromGerManager();
Uids getAllMonstersUidFromGerManager(int highestStar, LineUpFilter filter);
Uids getMonstersFromGerManagerByStar(int star, LineUpFilter filter);
Uids getMonstersFromGerManagerByStarAndRank(int star, int lowestRank, LineUpFilter filter);
Uids getMonstersFromGerManagerByTid(int templateId, LineUpFilter filter);

Uids getAllEquipItemsFromItemManager(int highestStar, LineUpFilter filter);
Uids getEquipItemsFromItemManagerByStar(int star, LineUpFilter filter);
Uids getEquipItemsFromItemManagerByTid(int templateId, LineUpFilter filter);
/// Of the consumables.
Uids getOtherItemByTypeID(int templateId);
/// The items that the use rules of that kind name, in the rules' order.
Uids getItemUseByType(ItemUseType kind);

/// False for a monster outside the six team slots.
bool gerHasEquipThisItem(uint64_t gerUid, int itemTemplateId);
/// The template ids of the first `most` pieces of a suit that a team slot wears. The slot may be null.
std::vector<uint16_t> getSuitItemsWithTeamDataStruct(const TeamDataStruct* slot, int suitId,
                                                     size_t most = SIZE_MAX);
/// The same by team position, from 0.
std::vector<uint16_t> getActivatedSuitPartsByGerPos(int position, int suitId, size_t most = SIZE_MAX);

/// Whether the monsters outside the line-up cover a compose formula's materials.
bool getGerMaterialComplateStatus(int formulaId);
/// The same for items that are not worn. A stack counts as one.
bool getItemMaterialComplateStatus(int formulaId);

/// A mail's items and then its monsters, each given as amounts by template id.
std::vector<RewardTempleteValue> mailRewardConvert2ValueTemplateArray(
    std::span<const std::pair<uint16_t, uint32_t>> items,
    std::span<const std::pair<uint16_t, uint32_t>> monsters);

}  // namespace NSGameHelper
