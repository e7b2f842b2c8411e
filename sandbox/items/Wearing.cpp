// Putting items on, by hand and automatically, and taking them off.
#include <set>

#include "Common/Lookup.h"
#include "Game/items/data/ItemMessages.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

using ItemPosition::trainerOwner;

bool isOwner(Player& player, uint64_t uid) {
    return uid == trainerOwner || findMonster(player, uid);
}

/// A badge goes into any of the three slots.
bool fits(ItemType type, uint64_t owner, uint8_t position) {
    using namespace ItemPosition;
    const auto wantedAt = [&](std::span<const ItemType> types, int index) {
        const ItemType* wanted = elementAt(types, index);
        return wanted && *wanted == type;
    };
    if (owner == trainerOwner) {
        if (isBadge(type)) return contains(badges, position);
        return wantedAt(trainerEquipmentTypes, position - trainerEquipment.front());
    }
    if (isNormalRune(type)) return contains(runes, position);
    if (type == ItemType::essenceRune) return position == essenceRune;
    return wantedAt(equipmentTypes, position - 1);
}

ItemData* wornAt(Player& player, uint64_t owner, uint8_t position) {
    const std::vector<ItemData> worn = itemsWornBy(player, owner);
    const ItemData* item = findBy(worn, &ItemData::itemPos, position);
    return item ? findItem(player, item->itemUID) : nullptr;
}

void takeOff(ItemData& item) {
    item.itemGerID = 0;
    item.itemPos = 0;
}

/// Nobody wears two items of one type.
bool wearsTwinElsewhere(Player& player, const ItemData& item, uint64_t owner, uint8_t position) {
    return std::ranges::any_of(itemsWornBy(player, owner), [&](const ItemData& worn) {
        return worn.itemType == item.itemType && worn.itemPos != position && worn.itemUID != item.itemUID;
    });
}

/// Those whose stats a change of clothes has moved, each restated once when all is worn.
using Wearers = std::set<uint64_t>;

void restate(Player& player, const Wearers& wearers) {
    restateWearers(player, {wearers.begin(), wearers.end()});
}

ItemUpEquipResult dress(Player& player, const ItemUpEquip& request, Wearers& wearers) {
    ItemData* item = findItem(player, request.itemUid);
    if (!item || !isOwner(player, request.ownerUid)) return {2};
    if (!fits(item->itemType, request.ownerUid, request.position) ||
        wearsTwinElsewhere(player, *item, request.ownerUid, request.position))
        return {3};
    if (ItemData* replaced = wornAt(player, request.ownerUid, request.position)) takeOff(*replaced);
    wearers.insert({item->itemGerID, request.ownerUid});
    item->itemGerID = request.ownerUid;
    item->itemPos = request.position;
    return {itemResultOk, request.ownerUid, request.position, request.itemUid};
}

ItemUpEquipResult putOn(Player& player, const ItemUpEquip& request) {
    Wearers wearers;
    const ItemUpEquipResult result = dress(player, request, wearers);
    restate(player, wearers);
    return result;
}

ItemDownEquipResult putAway(Player& player, const ItemDownEquip& request) {
    ItemData* item = findItem(player, request.uid);
    if (!item) item = wornAt(player, request.uid, request.position);
    if (!item || item->itemPos != request.position) return {ItemDownEquipResult::noSuchItem};
    const uint64_t owner = item->itemGerID;
    takeOff(*item);
    restateWearer(player, owner);
    return {itemResultOk, item->itemUID, request.position};
}

std::vector<uint8_t> positionsOf(const ItemAutoUpEquip& request) {
    using namespace ItemPosition;
    const bool wantsRunes = request.mode == AutoEquipMode::runes;
    if (request.ownerUid == trainerOwner) {
        if (wantsRunes) return {badges.begin(), badges.end()};
        return {trainerEquipment.begin(), trainerEquipment.end()};
    }
    if (wantsRunes) return {runes[0], runes[1], runes[2], essenceRune};
    return {1, 2, 3, 4, 5, 6};
}

/// What the owner's power would be with the item in the place: his own, or for the trainer the line-up's.
uint64_t powerWith(Player& player, uint64_t owner, uint8_t position, const ItemData& candidate) {
    ItemData* item = findItem(player, candidate.itemUID);
    ItemData* worn = wornAt(player, owner, position);
    if (item == worn) return wornPower(player, owner);
    const ItemData keptItem = *item;
    const std::optional<ItemData> keptWorn = worn ? std::optional(*worn) : std::nullopt;
    if (worn) takeOff(*worn);
    item->itemGerID = owner;
    item->itemPos = position;
    const uint64_t power = wornPower(player, owner);
    *item = keptItem;
    if (worn) *worn = *keptWorn;
    return power;
}

/// The best of what is worn there and what lies in the bag: the one that gives the owner the most power,
/// and of those that give the same, the one of most stars, rank and level.
const ItemData* bestFor(Player& player, uint64_t owner, uint8_t position) {
    const auto worth = [&](const ItemData& item) {
        return std::tuple(powerWith(player, owner, position, item), kindOf(item).itemStar, item.itemRank,
                          item.itemLevel);
    };
    const std::vector<ItemData> worn = itemsWornBy(player, owner);
    const ItemData* best = wornAt(player, owner, position);
    for (const ItemData& item : itemsOf(player)) {
        if (item.getUsed() || !fits(item.itemType, owner, position)) continue;
        const ItemData* twin = findBy(worn, &ItemData::itemType, item.itemType);
        if (twin && twin->itemPos != position) continue;
        if (!best || worth(item) > worth(*best)) best = &item;
    }
    return best;
}

ItemAutoUpEquipResult putOnTheBest(Player& player, const ItemAutoUpEquip& request) {
    enum : uint8_t { changed, noSuchOwner, nothingToWear, alreadyTheBest };
    if (!isOwner(player, request.ownerUid)) return {noSuchOwner};
    uint8_t result = nothingToWear;
    Wearers wearers;
    // A piece put on can complete a suit that makes another place's choice better, so the places are gone
    // through again until none changes; the bound guards against two pieces of equal worth taking turns.
    const std::vector<uint8_t> positions = positionsOf(request);
    for (size_t pass = 0; pass <= positions.size(); ++pass) {
        bool dressed = false;
        for (const uint8_t position : positions) {
            const ItemData* best = bestFor(player, request.ownerUid, position);
            if (best && !best->getUsed()) {
                player.push(dress(player, {request.ownerUid, position, best->itemUID}, wearers));
                result = changed;
                dressed = true;
            } else if (best && result != changed) {
                result = alreadyTheBest;
            }
        }
        if (!dressed) break;
    }
    restate(player, wearers);
    return {result};
}

}  // namespace

void serveWearing(Server& server) {
    server.answer(putOn);
    server.answer(putAway);
    server.answer(putOnTheBest);
}

}  // namespace sandbox
