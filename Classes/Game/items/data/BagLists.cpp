/*
 * Builds the bag's lists as uids from the store's items, and works out what a piece or a formula
 * still lacks. Filtering is done on copies of the store's lists. Sorting goes through sortedBy, or
 * through countedBy for the goods, and inPieceOrder gives both sorts of pieces one order.
 * pieceTargetStar serves that order as well as pieceState.
 */
#include "Game/items/data/BagLists.h"

#include <numeric>

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/MonsterFacts.h"
#include "Game/items/data/Vey_ComposeMgr.h"

namespace {

using BagLists::Uids;

const ItemRefs& stored(ItemList list) {
    return ItemManager::getInstance()->getItems(list);
}

/// By rising key, which is worked out once for each item. Equals keep their order.
Uids sortedBy(const ItemRefs& items, auto keyOf) {
    using Keyed = std::pair<decltype(keyOf(*items.front())), uint64_t>;
    // The front() in the type above is not evaluated, so an empty list is allowed.
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (const ItemData* item : items) keyed.emplace_back(keyOf(*item), item->itemUID);
    // Compares the key alone; comparing whole pairs would order equal keys by uid.
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    Uids uids(keyed.size());
    std::ranges::transform(keyed, uids.begin(), &Keyed::second);
    return uids;
}

/// As sortedBy, for a key below `keys`, counted into place rather than compared: the goods, which are the
/// longest list, are sorted at every opening of the bag.
Uids countedBy(const ItemRefs& items, size_t keys, auto keyOf) {
    std::vector<uint32_t> keyed(items.size());
    std::vector<uint32_t> starts(keys + 1);
    // Each count lands one place above its key, so that the sums below turn starts[k] into the
    // number of items with a smaller key. Keys 2, 0, 2 with `keys` 3 count to {0, 1, 0, 2} and sum
    // to {0, 1, 1, 3}: key 0 starts at 0, key 2 at 1.
    for (size_t at = 0; at < items.size(); ++at) ++starts[(keyed[at] = uint32_t(keyOf(*items[at]))) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    Uids uids(items.size());
    // Going forward and raising the start after each item keeps equals in their order.
    for (size_t at = 0; at < items.size(); ++at) uids[starts[keyed[at]]++] = items[at]->itemUID;
    return uids;
}

Uids inPieceOrder(const ItemRefs& pieces, uint16_t (ItemStore::*composable)(const ItemData&) const) {
    return sortedBy(pieces, [composable](const ItemData& piece) {
        using Key = std::tuple<bool, int64_t, int, uint16_t>;
        const ItemTemplete* kind = piece.getTemplete();
        // Pieces without a template come last, as 1 is above any negated count.
        if (!kind) return Key{true, 1, 0, 0};
        if ((ItemManager::getInstance()->*composable)(piece) > 0)
            return Key{false, 0, 0, kind->composeItemID};
        // Negated, so that the larger stack and then the higher star come first; the count is
        // widened before that.
        return Key{true, -int64_t{piece.itemNumber}, -pieceTargetStar(*kind), kind->composeItemID};
    });
}

}  // namespace

namespace BagLists {

Uids of(ItemList list) {
    return uidsOf(stored(list));
}

Uids unworn(ItemList list) {
    ItemRefs items = stored(list);
    std::erase_if(items, [](const ItemData* item) { return item->itemGerID != 0; });
    return uidsOf(items);
}

Uids monsters() {
    return ownedMonsters();
}

Uids goods() {
    ItemRefs items = stored(ItemList::consumables);
    std::ranges::copy(stored(ItemList::formulas), std::back_inserter(items));
    std::erase_if(items, [](const ItemData* item) { return item->itemID == ItemId::activityPoints; });
    static constexpr std::array leadingTypes{ItemType::box, ItemType::potion, ItemType::goods};
    constexpr size_t stars = 256;
    // One block of 256 keys for each leading type and one for the rest, so a star must fit in 0 to
    // 255. A potion of five stars gets 1 * 256 + 250 = 506.
    return countedBy(items, (leadingTypes.size() + 1) * stars, [](const ItemData& item) {
        const size_t type = std::ranges::find(leadingTypes, item.itemType) - leadingTypes.begin();
        return type * stars + (stars - 1 - item.getTemplateStar());
    });
}

Uids formulas() {
    return sortedBy(stored(ItemList::formulas), [](const ItemData& item) {
        // The complement reverses the order of unsigned uids, 0 included, which a minus sign would
        // leave in front.
        return std::tuple(-item.getTemplateStar(), -item.itemLevel, -item.itemRank, ~item.itemUID);
    });
}

Uids monsterPieces() {
    ItemRefs pieces = stored(ItemList::monsterPieces);
    std::erase_if(pieces, [](const ItemData* piece) { return piece->itemNumber == 0; });
    return inPieceOrder(pieces, &ItemStore::getCanComposGerNumByType);
}

Uids equipmentPieces() {
    return inPieceOrder(stored(ItemList::equipmentPieces), &ItemStore::getCanComposItemNumByType);
}

}  // namespace BagLists

int pieceTargetStar(const ItemTemplete& piece) {
    if (piece.itemType != ItemType::monsterPiece)
        return ItemManager::getInstance()->getItemQualityByTid(piece.composeItemID);
    return monsterKindStar(piece.composeItemID);
}

PieceState pieceState(const ItemTemplete& piece, uint32_t owned) {
    if (owned >= piece.composeNum) return PieceState::enough;
    // For monsters the universal pieces are counted by the target's star, though spent by the piece's.
    const uint16_t universal =
        piece.itemType == ItemType::monsterPiece
            ? ItemId::universalPieceOfStar(ItemId::universalMonsterPiece, pieceTargetStar(piece))
            : universalPieceSpentOn(piece);
    // With no universal piece for this kind, the spare count stays 0 and only the owned pieces
    // count.
    const uint32_t spare = universal != 0 ? ItemManager::getInstance()->getItemEntityCount(universal) : 0;
    return composableCount(piece, owned, spare) > 0 ? PieceState::enoughWithUniversal : PieceState::tooFew;
}

sMaterialsHelper::sMaterialsHelper(const Vey_ComposeTemplate& formula) {
    // A material named twice is needed twice: 7, 7, 9 gives need {7: 2, 9: 1}. The zeros in `have`
    // mark which ids `found` may count.
    for (const uint16_t id : formula.materials) {
        ++need[id];
        have[id] = 0;
    }
    const auto found = [this](uint16_t id) {
        if (int* count = valueAt(have, id)) ++*count;
    };
    if (formula.composeType == ComposeKind::equipment) {
        for (const ItemData* item : stored(ItemList::all)) {
            // Equipment in use does not count as material.
            if (!item->getUsed()) found(item->itemID);
        }
    } else {
        for (const uint16_t kind : kindsOfSpareMonsters()) found(kind);
    }
    for (const auto& [id, count] : need) enough = enough && have[id] >= count;
}
