/*
 * Works out the figures and choices of forging: what levelling and refining cost, what a refined
 * piece becomes, which items serve as food and how much experience they give. The functions read
 * the item store, the role data and the rune tables and change no item; addTreasureFood and
 * dropSurplusFood alter only the caller's food. For runes, automaticRuneFood fills the slots from
 * sortStoneArray, and dropSurplusFood then measures them with runeFoodExp.
 */
#include "Game/items/data/ForgeRules.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemBag.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/ItemTables.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/items/data/Wearers.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"

namespace {

constexpr uint16_t expPerTreasure = 10;
constexpr int mostStarsOfCommonRune = 3;

const ItemManager& store() {
    return *ItemManager::getInstance();
}

// Gives the running total up to a rank, not the price of one step. Empty when the template or its
// cost row is missing, which callers must tell from a cost of 0.
std::optional<int64_t> costUpTo(const ItemData& item, int rank) {
    const ItemTemplete* kind = item.getTemplete();
    const Zan_ItemQualityCostTemplete* row =
        kind ? store().getQualityCost(*kind, static_cast<uint16_t>(rank)) : nullptr;
    return row ? std::optional(row->coin) : std::nullopt;
}

const StoneGrowth& growthOf(const ItemData& rune) {
    return Zan_StoneData::getInstance()->growthOf(rune.itemType);
}

ItemRefs runesIn(std::initializer_list<ItemList> lists) {
    ItemRefs runes;
    for (const ItemList list : lists) std::ranges::copy(store().getItems(list), std::back_inserter(runes));
    return runes;
}

}  // namespace

std::string refinedName(const ItemData& piece, int rank) {
    const std::string plain = store().getItemNameByTid(piece.itemID);
    const std::string full = store().realName(piece.itemUID, true);
    // Relies on the full name ending in the plain one: of 10 bytes with a plain name of 6, the
    // first 4 remain. The min keeps the length from wrapping when the plain name is longer.
    const std::string enchantment = full.substr(0, full.size() - std::min(plain.size(), full.size()));
    return enchantment +
           (rank >= perfectItemRank ? format("[完美]%s", plain) : format("%s +%d", plain, rank));
}

uint32_t levelUpCost(const ItemTemplete& kind, uint16_t level) {
    return isTrainerEquipment(kind.itemType) ? trainerEnhanceCost(level) : itemEnhanceCost(kind, level);
}

uint64_t levelUpCost(const ItemTemplete& kind, uint16_t level, std::span<const uint16_t> gains) {
    uint64_t total = 0;
    // exchange hands over the level before the gain, then moves on: from level 5, gains of 1 and 3
    // cost the prices of levels 5 and 6. Each gain is paid once, whatever its size.
    for (const uint16_t gain : gains) total += levelUpCost(kind, std::exchange(level, level + gain));
    return total;
}

int64_t forgeFunds(const ItemTemplete& kind) {
    // Must split the kinds as levelUpCost does, or a price would be compared with the wrong
    // currency.
    return Zan_RoleData::getInstance()->getCurrency(isTrainerEquipment(kind.itemType) ? Currency::reputation
                                                                                      : Currency::coins);
}

RefinePreview previewRefine(const ItemData& piece, const ItemData* material, int trainerLevel) {
    RefinePreview after{
        .rank = std::min(piece.itemRank + 1 + (material ? material->itemRank : 0), perfectItemRank),
        .level = piece.itemLevel};
    if (material) after.level = std::max(piece.itemLevel, material->itemLevel);
    // Applied after the higher level was taken: a piece of level 10 with a material of level 40
    // ends at 30 for a trainer of level 30.
    if (material && !isTrainerEquipment(piece.itemType)) after.level = std::min(after.level, trainerLevel);

    const auto goal = costUpTo(piece, after.rank);
    const auto paid = costUpTo(piece, piece.itemRank);
    // Without a material this is a present 0, not an empty value, so it does not block the sum
    // below.
    const auto eaten = material ? costUpTo(*material, material->itemRank) : 0;
    if (goal && paid && eaten) {
        // What was already spent on both pieces is credited: a goal of 1000 with 300 paid and 200
        // in the material costs 500. A dearer material makes it 0, not a refund.
        after.cost = std::max<int64_t>(*goal - *paid - *eaten, 0);
    } else if (isTrainerEquipment(piece.itemType)) {
        after.cost = goal.value_or(0);
    }
    return after;
}

std::string refineWarning(const ItemData& material) {
    // Gives one warning at most, the level before the rank and the rank before the wearer; empty
    // text means there is nothing to ask.
    if (material.itemLevel > 1) return "训练师,消耗的材料等级大于1级,您是否需要继续?";
    if (material.itemRank > 0) return "训练师,消耗的材料品阶大于0级,您是否需要继续?";
    if (!material.getUsed()) return {};
    return format("训练师,消耗的材料已经被%s装备,您是否需要继续?", wearerName(material.itemGerID));
}

uint16_t treasureFoodExp(std::span<const uint64_t> food) {
    uint16_t exp = 0;
    for (const uint64_t uid : food) {
        // Each card gives its own experience and a fixed 10: cards with 0 and 25 give 45. Uids
        // that are not found add nothing.
        if (const ItemData* card = store().getItemDataByUID(uid)) exp += card->exp + expPerTreasure;
    }
    return exp;
}

void addTreasureFood(const ItemData& treasure, std::vector<uint64_t>& food) {
    const int goal = store().getExpByRank(ItemTables::lastTreasureRank - 1, treasure.getTemplateStar());
    for (const uint64_t uid : Candidates::forTreasureRefine(treasure.itemUID)) {
        // Checked before each addition, with the food already chosen counted in. With 75 of 100
        // and cards worth 10 each, three are added, since only the third passes the goal.
        if (food.size() >= treasureFoodSlots || treasure.exp + treasureFoodExp(food) >= goal) return;
        if (!contains(food, uid) && store().getItemDataByUID(uid)->itemRank == 0) food.push_back(uid);
    }
}

std::vector<uint64_t> sortStoneArray(uint64_t mainRune) {
    ItemRefs runes = runesIn({ItemList::runes, ItemList::essenceRunes, ItemList::experienceRunes});
    // Worn runes and the rune being fed cannot be food.
    std::erase_if(runes, [&](const ItemData* rune) { return rune->getUsed() || rune->itemUID == mainRune; });
    std::ranges::stable_sort(runes, {}, [](const ItemData* rune) {
        // false sorts first, so experience runes lead, then the least valuable. Star and rank
        // share one number, 302 for three stars and rank 2, which puts the star first as long as
        // ranks stay below 100.
        return std::tuple(rune->itemType != ItemType::experienceRune,
                          rune->getTemplateStar() * 100 + rune->itemRank, rune->itemLevel, -rune->itemID);
    });
    return uidsOf(runes);
}

uint32_t runeFoodExp(std::span<const uint64_t> food) {
    uint32_t exp = 0;
    for (const uint64_t uid : food) {
        // 0 is an empty slot.
        const ItemData* rune = uid != 0 ? store().getItemDataByUID(uid) : nullptr;
        if (rune && rune->getTemplete()) exp += rune->exp + StoneTables::originalExpOf(*rune->getTemplete());
    }
    return exp;
}

RuneFood automaticRuneFood(uint64_t mainRune) {
    const std::vector<uint64_t> candidates = sortStoneArray(mainRune);
    // Zeroed, so that slots left over when candidates run short read as empty.
    RuneFood food{};
    std::copy_n(candidates.begin(), std::min(food.size(), candidates.size()), food.begin());
    return food;
}

void dropSurplusFood(const ItemData& rune, RuneFood& food) {
    const uint32_t goal = growthOf(rune).expFor(StoneTables::maxLevel, rune.getTemplateStar());
    for (size_t kept = 1; kept < food.size(); ++kept) {
        // Empties a slot when those before it already reach the goal. If 100 is missing and the
        // slots give 60, 50 and 30, the third goes. Starting at 1 means the first slot is never
        // emptied.
        if (rune.exp + runeFoodExp(std::span(food).first(kept)) >= goal) food[kept] = 0;
    }
}

bool holdsPreciousRune(std::span<const uint64_t> food) {
    return std::ranges::any_of(food, [](uint64_t uid) {
        const ItemData* rune = store().getItemDataByUID(uid);
        // Four stars and more are precious, but experience runes never are, whatever their star.
        return rune && rune->getTemplateStar() > mostStarsOfCommonRune &&
               rune->itemType != ItemType::experienceRune;
    });
}

float runeLevelPercent(const ItemData& rune, uint32_t exp) {
    const int64_t start = growthOf(rune).expFor(rune.itemLevel, rune.getTemplateStar());
    const int64_t span = growthOf(rune).expFor(rune.itemLevel + 1, rune.getTemplateStar()) - start;
    // Also keeps the division below from a span of 0. With a start of 200 and a span of 100, exp
    // 250 gives 50.
    if (rune.itemLevel >= StoneTables::maxLevel || span <= 0) return 0;
    return std::clamp(100 * static_cast<float>(exp - start) / static_cast<float>(span), 0.f, 100.f);
}

std::vector<uint64_t> runesForSlot(uint64_t monsterUid, uint8_t position, uint64_t currentUid) {
    ItemRefs runes =
        runesIn({position == ItemPosition::essenceRune ? ItemList::essenceRunes : ItemList::runes});
    std::erase_if(runes, [&](const ItemData* rune) {
        return rune->itemUID == currentUid || std::ranges::any_of(ItemPosition::runes, [&](uint8_t other) {
                   const ItemData* worn = store().getWornItem(monsterUid, other);
                   // A monster's other rune slots block their types; the slot being filled does
                   // not, as its rune is the one to be replaced.
                   return other != position && worn && worn->itemType == rune->itemType;
               });
    });
    // Unused runes come first, and each group keeps the store's order.
    std::ranges::stable_sort(runes, {}, &ItemData::getUsed);
    return uidsOf(runes);
}

std::vector<uint64_t> runesToLevel() {
    ItemRefs runes = runesIn({ItemList::runes, ItemList::essenceRunes});
    std::ranges::stable_sort(runes, std::greater(), &ItemData::getTemplateStar);
    return uidsOf(runes);
}
