#include "sandbox/items/StartingItems.h"

#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"

namespace sandbox {
namespace {

using Items = std::vector<ItemData>;

/// So many of each of the templates from `first` to `last`.
struct Stock {
    uint16_t first, last;
    uint32_t count;
};

constexpr Stock newcomerStock[] = {
    {10201, 10201, 1}, {10203, 10203, 1}, {20011, 20011, 2}, {22001, 22001, 1}};

// clang-format off
constexpr Stock veteranStock[] = {
    // Equipment to wear, refine, enchant, exchange, resolve and sell.
    {10101, 10106, 1}, {10201, 10206, 2}, {10301, 10307, 2}, {10401, 10406, 3}, {10501, 10506, 3},
    {10601, 10606, 1}, {10719, 10720, 3}, {13301, 13309, 1}, {13401, 13409, 2}, {13504, 13504, 1},
    // Treasures and runes.
    {11404, 11411, 1}, {11525, 11526, 1}, {12300, 12304, 2}, {12400, 12400, 4}, {12401, 12404, 1},
    {12500, 12505, 1},
    // Pieces: enough, enough with universal ones, and too few.
    {34050, 34050, 45}, {33010, 33010, 8}, {35020, 35020, 12}, {36010, 36010, 5},
    {40401, 40401, 24}, {40302, 40302, 7}, {40503, 40503, 9}, {21141, 21146, 10},
    // Goods.
    {20001, 20003, 30}, {20011, 20014, 12}, {20021, 20024, 10}, {20027, 20028, 2}, {20030, 20031, 5},
    {20035, 20035, 500}, {20038, 20038, 60}, {20039, 20039, 30}, {20044, 20044, 800}, {21108, 21109, 20},
    {22001, 22004, 15}, {14001, 14006, 3}, {7000, 7001, 1}, {7200, 7201, 60},
    // For the golden egg.
    {32020, 32023, 8},
    // For enchanting and skins.
    {7010, 7010, 40}, {7020, 7020, 40}, {7030, 7030, 40}, {7060, 7060, 1}, {7070, 7070, 40}, {23001, 23003, 300},
    // For monsters' forms and awakening.
    {21300, 21303, 300},
    // For the down-rank of equipment.
    {14, 17, 5},
    // For the raids' aircraft: enough for two levels, and the key of one special aircraft.
    {22501, 22501, 60}, {22502, 22502, 6}, {22503, 22503, 2},
};
// clang-format on

/// The first so many parts of a set.
struct Outfit {
    uint16_t firstPart;
    uint8_t parts;
    uint16_t level;
    uint8_t rank;
};

/// In the order of the line-up.
constexpr Outfit veteranOutfits[] = {
    {10719, 6, 70, 10}, {10601, 6, 60, 4}, {10501, 4, 50, 2},
    {10401, 3, 40, 1},  {10401, 2, 20, 0}, {10301, 1, 1, 0},
};

void addStock(Items& items, std::span<const Stock> stocks) {
    for (const Stock& stock : stocks) {
        for (uint16_t tid = stock.first; tid <= stock.last; ++tid) {
            ItemData item{.itemID = tid, .itemLevel = 1};
            item.itemNumber = kindOf(item).itemStack ? stock.count : 1;
            items.insert(items.end(), stock.count / item.itemNumber, item);
        }
    }
}

ItemData& wear(Items& items, uint64_t owner, int position, int tid, uint16_t level) {
    return items.emplace_back(ItemData{.itemID = static_cast<uint16_t>(tid),
                                       .itemLevel = level,
                                       .itemNumber = 1,
                                       .itemGerID = owner,
                                       .itemPos = static_cast<uint8_t>(position)});
}

void wearRune(Items& items, uint64_t owner, int position, int tid, uint16_t level) {
    ItemData& rune = wear(items, owner, position, tid, level);
    const ItemTemplete& kind = kindOf(rune);
    rune.exp = static_cast<uint16_t>(stoneTables().growthOf(kind.itemType).expFor(level, kind.itemStar));
}

void dressVeteran(Items& items) {
    for (size_t slot = 0; slot < std::size(veteranOutfits); ++slot) {
        const Outfit& outfit = veteranOutfits[slot];
        for (int part = 0; part < outfit.parts; ++part) {
            wear(items, veteranLineUp[slot], part + 1, outfit.firstPart + part, outfit.level).itemRank =
                outfit.rank;
        }
    }
    items.front().enchantType = 1;
    items.front().enchantLevel = 3;

    wearRune(items, veteranLineUp[0], 11, 12601, 5);
    wearRune(items, veteranLineUp[0], 12, 12502, 3);
    wearRune(items, veteranLineUp[0], ItemPosition::essenceRune, 12605, 2);
    wearRune(items, veteranLineUp[1], 11, 12503, 2);

    for (int part = 0; part < 4; ++part) {
        wear(items, ItemPosition::trainerOwner, ItemPosition::trainerEquipment[part], 13404 + part, 20);
    }
    wear(items, ItemPosition::trainerOwner, ItemPosition::badges[0], 13501, 10);
}

}  // namespace

std::vector<ItemData> startingItems(Profile profile) {
    Items items;
    if (profile == Profile::veteran) {
        dressVeteran(items);
        addStock(items, veteranStock);
    } else {
        addStock(items, newcomerStock);
    }
    return items;
}

}  // namespace sandbox
