// Picks owned items out of the bag, with the same filters for every window.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

enum class ItemUseType : uint8_t;
struct TeamDataStruct;
struct Vey_ComposeTemplate;

/// A monster is in use in a team or lieutenant slot, a piece of equipment when it is worn.
enum class LineUpFilter { all = -1, inUse = 1, spare = 2 };

namespace NSGameHelper {

/// Owned ids, in their manager's order.
using Uids = std::vector<uint64_t>;

bool passes(LineUpFilter filter, bool inUse);

/// The template ids that a compose formula asks for, struck off as they are found.
class FormulaMaterials {
public:
    explicit FormulaMaterials(int formulaId);

    void found(uint16_t templateId) { missing_.extract(templateId); }
    bool complete() const { return formula_ && missing_.empty(); }

private:
    const Vey_ComposeTemplate* formula_;
    std::multiset<uint16_t> missing_;
};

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

/// Whether the items that are not worn cover a compose formula's materials. A stack counts as one.
bool getItemMaterialComplateStatus(int formulaId);

}  // namespace NSGameHelper
