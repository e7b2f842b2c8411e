/*
 * Lets other code ask about items through free functions, without knowing ItemManager. Counts,
 * new-item totals and looks are read from the manager at each call and not cached here. The two
 * lists of message ids go with the counts, and the daily renewal keeps the one piece of state, the
 * time last seen.
 */
#include "Game/player/data/ItemNews.h"

#include <utility>

#include "Common/Singleton.h"
#include "Game/items/data/ItemManager.h"
#include "engine/core/Clock.h"

namespace {

// Both arrays have static storage, so the spans handed out below stay valid for the whole run.
constexpr MessageId countReplies[] = {ItemUpdate::id, ItemDeleteNotify::id};
constexpr MessageId newsReplies[] = {ItemNew::id, ItemUpdate::id};

bool isSameLocalDay(int64_t first, int64_t second) {
    return engine::localTime(first).tm_yday == engine::localTime(second).tm_yday;
}

/// The main scene comes and goes with every battle, so the day is remembered for the whole login.
struct ItemLimitsDay : Singleton<ItemLimitsDay> {
    // Starts at the time of creation rather than 0, so the first check does not mistake it for a
    // new day.
    uint32_t lastSeen = serverTime();
};

}  // namespace

uint32_t ownedItemCount(uint32_t typeID) {
    return ItemManager::getInstance()->getItemEntityCount(typeID);
}

std::span<const MessageId> itemCountReplies() {
    return countReplies;
}

int newItemCount() {
    const ItemManager* bag = ItemManager::getInstance();
    return bag->getNewTreasureNum() + bag->getNewEquipNum() + bag->getNewFormulaNum() +
           bag->getNewRoleEquipNum();
}

std::span<const MessageId> newItemReplies() {
    return newsReplies;
}

std::optional<ItemKindLooks> itemKindLooks(uint32_t typeID) {
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(typeID);
    if (!kind) return {};
    return ItemKindLooks{
        .icon = kind->icon,
        .name = kind->name,
        .star = kind->itemStar,
        .piece = kind->itemType == ItemType::monsterPiece || isEquipmentPiece(kind->itemType)};
}

void resolveCoinsChanged(uint32_t amount) {
    ItemManager::getInstance()->updateResolveCoin(amount, false);
}

void renewItemLimitsDaily() {
    const uint32_t now = serverTime();
    // Updated at every call, so a day is renewed once: 23:58 followed by 00:01 renews, and 00:05
    // after that does not.
    const uint32_t before = std::exchange(ItemLimitsDay::getInstance()->lastSeen, now);
    // The clock may also be set back a few seconds, across midnight.
    if (now > before && !isSameLocalDay(before, now)) ItemManager::getInstance()->initUseItemLastTimes();
}
