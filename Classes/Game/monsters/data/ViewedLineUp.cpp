/*
 * Works on copied line-ups. ViewedLineUp::add copies a slot's records, and ViewedMonster::records
 * goes the other way and lends pointers to the copies, so that code written for the player's own
 * slots can read them. Destinies are judged against the viewed team, not the player's, and
 * WornTotals sums what items give.
 */
#include "Game/monsters/data/ViewedLineUp.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_RoleData.h"

TeamDataStruct ViewedMonster::records() const {
    TeamDataStruct slot{&ger};
    for (const auto& [position, item] : items) {
        // The map may hold any uint8_t position but the array has a fixed size, so positions past
        // its end are skipped.
        if (position < itemPositionCount) slot.items[position] = &item;
    }
    return slot;
}

// The records are copied because the slot only points at them; the line-up then no longer depends
// on the slot.
void ViewedLineUp::add(const TeamDataStruct& slot) {
    if (!slot.ger) return;
    ViewedMonster& monster = monsters.emplace_back(ViewedMonster{*slot.ger});
    for (uint8_t position = 0; position < itemPositionCount; ++position) {
        if (const ItemData* item = slot.items[position]) monster.items[position] = *item;
    }
}

int ViewedLineUp::level() const {
    return isSelf ? Zan_RoleData::getInstance()->getLevel() : roleLevel;
}

int ViewedLineUp::skin() const {
    return isSelf ? Vey_RoleSkinData::getInstance()->getCurrentSkinID() : skinId;
}

DestinyState ViewedLineUp::stateOf(const Zan_DestinyData& destiny, const ViewedMonster& monster) const {
    if (!destiny.needsMonsters()) {
        // Runes and the essence rune are blanked so that they cannot meet an item need. Only
        // pointers in the local slot are cleared; the monster keeps its items.
        TeamDataStruct slot = monster.records();
        for (const uint8_t position : ItemPosition::runes) slot.items[position] = nullptr;
        slot.items[ItemPosition::essenceRune] = nullptr;
        return Zan_TeamData::getInstance()->IsUnLockDestiny(destiny, slot);
    }
    const auto allAmong = [&](const std::vector<uint16_t>& types) {
        const auto& kinds = Zan_GerManager::getInstance()->getGerTempleteMap();
        return std::ranges::all_of(destiny.destinyNeeds, [&](int32_t id) {
            // Ids that are no monster template count as present, the same rule as in
            // Zan_TeamData::IsFindInTeam.
            return !std::in_range<uint16_t>(id) || !kinds.contains(static_cast<uint16_t>(id)) ||
                   contains(types, id);
        });
    };
    std::vector<uint16_t> team;
    for (const ViewedMonster& member : monsters) team.push_back(member.ger.typeID);
    // The viewed team must meet all needs alone, or else the lieutenants alone; the two are never
    // combined.
    if (allAmong(team)) return DestinyState::met;
    return allAmong(lieutenantTypes) ? DestinyState::metByLieutenants : DestinyState::unmet;
}

void WornTotals::add(const ItemData& item) {
    const ItemTemplete* kind = item.getTemplete();
    if (!kind) return;
    for (const auto& [type, base] : kind->atrributeMap) {
        if (isRune(kind->itemType)) {
            const StoneGrowth& growth = Zan_StoneData::getInstance()->growthOf(kind->itemType);
            // A rune's value comes from the growth table by type, star and level, and a negative
            // one counts as 0. Other items compute theirs from the template and the item.
            attributes[type] +=
                static_cast<float>(std::max(0, growth.valueOf(type, kind->itemStar, item.itemLevel)));
        } else {
            attributes[type] += kind->getAtrribute(type, &item);
        }
    }
    // The rank bonus depends on star and rank together; without a table entry nothing is added.
    if (const auto* bonus =
            ItemManager::getInstance()->getRankAddByStarAndRank(kind->itemStar, item.itemRank)) {
        attackBonus += bonus->attackAdd;
        lifeBonus += bonus->hpAdd;
    }
}
