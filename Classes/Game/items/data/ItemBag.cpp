#include "Game/items/data/ItemBag.h"

#include <unordered_set>

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/SortByKey.h"
#include "Game/items/data/ItemTables.h"
#include "Game/player/data/ItemIds.h"

namespace {

auto& at(auto& lists, ItemList list) {
    return lists[static_cast<size_t>(list)];
}

/// Every list but the one of all items.
auto filedLists(auto& lists) {
    return std::span(lists).subspan(1);
}

bool standsInFront(const ItemData* item) {
    return item->itemType == ItemType::box || item->itemType == ItemType::potion;
}

/// Appends the items to the lists that show them, except that boxes and potions go to the front.
void distribute(const ItemRefs& items, auto& lists) {
    for (const ItemData* item : items) {
        if (const ItemList home = homeListOf(*item); home != ItemList::all) at(lists, home).push_back(item);
        if (isBadge(item->itemType)) at(lists, ItemList::badges).push_back(item);
        if (item->getUsed()) at(lists, ItemList::worn).push_back(item);
    }
    ItemRefs& consumables = at(lists, ItemList::consumables);
    std::reverse(consumables.begin(),
                 std::stable_partition(consumables.begin(), consumables.end(), standsInFront));
}

/// The items in the order of their places, which a search then takes without a table of its own.
ItemRefs inPlaceOrder(ItemRefs items) {
    // By their addresses, which is how std::less orders them, as plain numbers: a sort that compared them
    // took half the time of filing a long reply under the sanitizers.
    stableSortByKey(items.begin(), items.end(),
                    [](const ItemData* item) { return reinterpret_cast<uintptr_t>(item); });
    return items;
}

void removeDataByArray(const ItemRefs& leavingInPlaceOrder, std::span<ItemRefs> lists) {
    for (ItemRefs& list : lists) {
        std::erase_if(list, [&](const ItemData* item) {
            return std::ranges::binary_search(leavingInPlaceOrder, item, std::less{});
        });
    }
}

}  // namespace

std::vector<uint64_t> uidsOf(const ItemRefs& items) {
    std::vector<uint64_t> uids(items.size());
    std::ranges::transform(items, uids.begin(), &ItemData::itemUID);
    return uids;
}

ItemList homeListOf(const ItemData& item) {
    const ItemType type = item.itemType;
    if (isMonsterEquipment(type)) return ItemList::equipment;
    if (isTreasure(type)) return ItemList::treasures;
    if (isEquipmentPiece(type)) return ItemList::equipmentPieces;
    if (isNormalRune(type)) return ItemList::runes;
    if (isTrainerEquipment(type)) return ItemList::trainerEquipment;
    switch (type) {
        case ItemType::material: return ItemList::materials;
        case ItemType::goods: return isUniversalPiece(item.itemID) ? ItemList::all : ItemList::consumables;
        case ItemType::box:
        case ItemType::potion: return ItemList::consumables;
        case ItemType::monsterPiece: return ItemList::monsterPieces;
        case ItemType::formula: return ItemList::formulas;
        case ItemType::experienceRune: return ItemList::experienceRunes;
        case ItemType::essenceRune: return ItemList::essenceRunes;
        default: return ItemList::all;
    }
}

const ItemData* ItemBag::find(uint64_t uid) const {
    return valueAt(items_, uid);
}

ItemData* ItemBag::find(uint64_t uid) {
    return valueAt(items_, uid);
}

const ItemRefs& ItemBag::list(ItemList list) const {
    sortIfDue();
    return at(lists_, list);
}

ItemData& ItemBag::put(const ItemData& record) {
    const auto [entry, added] = items_.insert_or_assign(record.itemUID, record);
    ItemData& item = entry->second;
    if (added) at(lists_, ItemList::all).push_back(&item);
    if (item.itemType != ItemType::none) return item;

    // Items without a template are told once for the whole reply, at its filing: a list of thousands of them
    // would otherwise write a line for each. Their kind, none, is no news.
    const ItemTemplete* kind = tables_.findTemplete(item.itemID);
    if (!kind) {
        if (untemplated_++ == 0) firstUntemplated_ = item.itemID;
        return item;
    }
    item.itemType = kind->itemType;
    if (homeListOf(item) == ItemList::all && item.itemType != ItemType::goods) {
        logInfo("error:unkown item type id:{}", static_cast<int>(item.itemType));
    }
    return item;
}

void ItemBag::tellUntemplated() {
    if (untemplated_ == 0) return;
    if (untemplated_ == 1) {
        logInfo("ID:{} item not exist.", firstUntemplated_);
    } else {
        logInfo("ID:{} item not exist. ({} items without a template)", firstUntemplated_, untemplated_);
    }
    untemplated_ = 0;
}

void ItemBag::file(ItemRefs items) {
    tellUntemplated();
    sortIfDue();
    const ItemRefs leaving = inPlaceOrder(items);
    removeDataByArray(leaving, filedLists(lists_));

    // An item listed twice is filed once. Those that stand in front keep the order of their arrival.
    if (std::ranges::adjacent_find(leaving) != leaving.end()) {
        std::unordered_set<const ItemData*> seen;
        std::erase_if(items, [&](const ItemData* item) { return !seen.insert(item).second; });
    }
    const auto others = std::stable_partition(items.begin(), items.end(), standsInFront);
    sort({others, items.end()});

    Lists arrivals;
    distribute(items, arrivals);
    for (size_t i = 1; i < lists_.size(); ++i) sortRuleItem(lists_[i], arrivals[i]);
}

void ItemBag::sortConsumables() {
    sortIfDue();
    std::ranges::stable_sort(at(lists_, ItemList::consumables), {}, [&](const ItemData* item) {
        return std::tuple(item->itemType != ItemType::box, item->itemType != ItemType::potion,
                          -starOf(*item));
    });
}

void ItemBag::remove(std::span<const uint64_t> uids) {
    ItemRefs leaving;
    for (const uint64_t uid : uids) {
        if (const ItemData* item = find(uid)) leaving.push_back(item);
    }
    if (leaving.empty()) return;
    removeDataByArray(inPlaceOrder(std::move(leaving)), lists_);
    for (const uint64_t uid : uids) items_.erase(uid);
}

void ItemBag::clear() {
    for (ItemRefs& list : lists_) list.clear();
    items_.clear();
}

int ItemBag::starOf(const ItemData& item) const {
    const ItemTemplete* kind = tables_.findTemplete(item.itemID);
    return kind ? kind->itemStar : 0;
}

uint64_t ItemBag::orderKey(const ItemData& item) const {
    const uint64_t inBag = !item.getUsed();
    const uint64_t grade = UINT16_MAX - (starOf(item) * 100 + item.itemRank);
    const uint64_t level = UINT16_MAX - item.itemLevel;
    return inBag << 48 | grade << 32 | level << 16 | item.itemID;
}

void ItemBag::sort(std::span<const ItemData*> items) const {
    stableSortByKey(items.begin(), items.end(), [this](const ItemData* item) { return orderKey(*item); });
}

void ItemBag::sortIfDue() const {
    if (!std::exchange(sortIsDue_, false)) return;
    sort(at(lists_, ItemList::all));
    updateSubArray();
}

void ItemBag::updateSubArray() const {
    for (ItemRefs& list : filedLists(lists_)) list.clear();
    distribute(at(lists_, ItemList::all), lists_);
}

// The list need not be in order, since some changes move no item: each arrival goes before the first
// entry that it precedes.
void ItemBag::sortRuleItem(ItemRefs& list, const ItemRefs& sortedArrivals) const {
    if (sortedArrivals.empty()) return;
    const auto precedes = [&](const ItemData* arrival, const ItemData* entry) {
        return standsInFront(arrival) || (!standsInFront(entry) && orderKey(*arrival) < orderKey(*entry));
    };
    ItemRefs merged;
    merged.reserve(list.size() + sortedArrivals.size());
    auto next = sortedArrivals.begin();
    for (const ItemData* entry : list) {
        while (next != sortedArrivals.end() && precedes(*next, entry)) merged.push_back(*next++);
        merged.push_back(entry);
    }
    merged.insert(merged.end(), next, sortedArrivals.end());
    list = std::move(merged);
}
