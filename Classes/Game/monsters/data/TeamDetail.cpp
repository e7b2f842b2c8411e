/*
 * Turns a server record of a trainer's team into a ViewedLineUp. The monsters first fill slots in
 * the order in which they came, then get their items by gerID, then are swapped into their places,
 * and last the filled slots are moved out in order. Each step works on the same local slots, so
 * the record itself is left as it came.
 */
#include "Game/monsters/data/TeamDetail.h"

#include <optional>

#include "Common/text/Format.h"
#include "Game/items/data/ItemType.h"
#include "Game/player/data/Zan_RoleData.h"

namespace {

using Slots = std::array<std::optional<ViewedMonster>, teamSize>;

Slots slotsOf(const TeamDetail& team) {
    Slots slots;
    // Monsters past teamSize get no slot, so their items and places later find no holder.
    for (size_t index = 0; index < std::min(teamSize, team.monsters.size()); ++index) {
        slots[index] = ViewedMonster{team.monsters[index]};
        logInfo("{}", format("ger pos %d", index));
    }
    return slots;
}

/// Each item keeps its own position, as the line-up window reads them.
void wear(Slots& slots, TrainerEquipCompare& trainer, const ItemData& item) {
    // The trainer's items are marked by a special owner id instead of a gerID, so they must be
    // sorted out before the monsters are searched.
    if (item.itemGerID == ItemPosition::trainerOwner) {
        if (ItemPosition::isOnTrainer(item.itemPos)) trainer.items[item.itemPos] = item;
        return;
    }
    if (item.itemPos == 0 || item.itemPos >= itemPositionCount) return;
    for (std::optional<ViewedMonster>& slot : slots) {
        if (slot && slot->ger.gerID == item.itemGerID) slot->items[item.itemPos] = item;
    }
}

// Swapping keeps every monster: with A, B, C in slots 1 to 3, the place 3 for A gives C, B, A. The
// items travel along, as they are part of the ViewedMonster.
void arrange(Slots& slots, const std::vector<TeamDetailPlace>& places) {
    for (const TeamDetailPlace& place : places) {
        if (place.place < 1 || place.place > teamSize) continue;
        const auto holder = std::ranges::find_if(
            slots, [&](const auto& slot) { return slot && slot->ger.gerID == place.gerID; });
        if (holder != slots.end()) std::swap(*holder, slots[place.place - 1]);
    }
}

}  // namespace

ViewedLineUp viewedLineUpOf(const TeamDetail& team) {
    ViewedLineUp lineUp{
        .name = team.name,
        .lieutenantTypes = team.lieutenantTypes,
        .trainer = {.sex = static_cast<int8_t>(team.sex),
                    .headId = team.headId,
                    .titleId = team.titleId,
                    .trainerId = team.trainerId,
                    .specialization = team.specialization},
        .attackBonus = team.attackBonus,
        .lifeBonus = team.lifeBonus,
        .roleLevel = team.roleLevel,
        .skinId = static_cast<int>(team.skinId),
        .isSelf = team.roleID == Zan_RoleData::getInstance()->getUID(),
    };
    Slots slots = slotsOf(team);
    for (const ItemData& item : team.items) wear(slots, lineUp.trainer, item);
    arrange(slots, team.places);
    for (std::optional<ViewedMonster>& slot : slots) {
        if (slot) lineUp.monsters.push_back(std::move(*slot));
    }
    return lineUp;
}

// Without a match this equals monsters.size(), so check it before using it as an index.
int startIndexOf(const ViewedLineUp& lineUp, uint16_t typeID) {
    const auto found = std::ranges::find_if(
        lineUp.monsters, [&](const ViewedMonster& monster) { return monster.ger.typeID == typeID; });
    return static_cast<int>(found - lineUp.monsters.begin());
}
