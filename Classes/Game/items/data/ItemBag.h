// The owned items, by uid and in the ordered lists that the windows show.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "Game/items/data/ItemData.h"

class ItemTables;

enum class ItemList : uint8_t {
    /// Every item, those that are in no other list included.
    all,
    worn,
    equipment,
    treasures,
    materials,
    /// Stays empty: boxes are among the consumables.
    boxes,
    consumables,
    equipmentPieces,
    monsterPieces,
    formulas,
    experienceRunes,
    runes,
    essenceRunes,
    /// Badges included.
    trainerEquipment,
    badges,
    count,
};

/// Good until the store next changes, so a window keeps uids.
using ItemRefs = std::vector<const ItemData*>;
std::vector<uint64_t> uidsOf(const ItemRefs& items);

/// The list that shows the item, `all` when there is none.
ItemList homeListOf(const ItemData& item);

/// The bag order is: worn first, then by falling star, rank and level, then by rising template id. Boxes
/// and potions stand at the front of the consumables, the latest first.
class ItemBag {
public:
    explicit ItemBag(const ItemTables& tables) : tables_(tables) {}
    ItemBag(const ItemBag&) = delete;

    const ItemData* find(uint64_t uid) const;
    /// File the item again after a change that should move it.
    ItemData* find(uint64_t uid);
    const ItemRefs& list(ItemList list) const;
    size_t size() const { return items_.size(); }

    /// Adds the record, or overwrites the one of its uid. Follow with `file` or `sortAll`.
    ItemData& put(const ItemData& record);
    /// Moves the items to their places in the lists, and leaves the others as they stand.
    void file(ItemRefs items);
    /// Orders everything afresh. The work is done at the next look at a list, so once for many pages.
    void sortAll() {
        tellUntemplated();
        sortIsDue_ = true;
    }
    /// Boxes, then potions, then the rest; each by falling star.
    void sortConsumables();

    void remove(std::span<const uint64_t> uids);
    void clear();

private:
    using Lists = std::array<ItemRefs, static_cast<size_t>(ItemList::count)>;

    int starOf(const ItemData& item) const;
    /// Smaller goes first.
    uint64_t orderKey(const ItemData& item) const;
    void sort(std::span<const ItemData*> items) const;
    void sortIfDue() const;
    /// Fills the other lists afresh from the one of all items.
    void updateSubArray() const;
    void sortRuleItem(ItemRefs& list, const ItemRefs& sortedArrivals) const;
    /// Logs the items put without a template since the last time, in one line.
    void tellUntemplated();

    const ItemTables& tables_;
    std::unordered_map<uint64_t, ItemData> items_;
    mutable Lists lists_;
    mutable bool sortIsDue_ = false;
    size_t untemplated_ = 0;
    uint32_t firstUntemplated_ = 0;
};
