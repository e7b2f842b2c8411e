/*
 * Computes the numbers in the specialization texts and the price of forgetting. Titles and details
 * count from 1, while the tables count from 0, so each lookup takes 1 off. A detail's text gets
 * either a percentage from the shares or, for the last detail, points that grow with the square of
 * the level. The price is reduced to a single cost, with the amount that the player owns beside
 * it.
 */
#include "Game/growth/data/SpecializationRules.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/TrainerTables.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Vey_RewardInfo.h"
#include "Game/player/data/Zan_RoleData.h"

namespace {

/// A fraction that grows with the level. Without a base the detail has no value.
struct Share {
    // A fraction, not a percentage: 0.0001 adds one hundredth of a percent per level.
    double perLevel = 0;
    double base = 0;
};

/// Of all but the last detail, for water, fire, grass and thunder.
constexpr std::array<std::array<Share, specializationTitles>, specializationDetails - 1> shares{{
    {{{0.0001, 0.01}, {0.0002, 0.01}, {0.0002, 0.01}, {0.0006, 0.05}}},
    {{{0.001, 0.25}, {0.001, 0.25}, {0.001, 0.25}, {0.001, 0.25}}},
    {{{0.0001, 0.01}, {0.0005, 0.02}, {0.0005, 0.02}, {}}},
    {},
    {{{0.0002, 0.01}, {0.001, 0.04}, {0.001, 0.04}, {}}},
}};
// The texts up to this detail have two places for a number, and both get the same percentage.
constexpr int lastDetailWithTwoValues = 2;

/// The last detail is worth this times the square of the level.
constexpr std::array<int64_t, specializationTitles> finisherPoints{250, 1000, 400, 300};

}  // namespace

std::optional<int> detailPercent(int title, int detail, int level) {
    const auto* row = elementAt(shares, detail - 1);
    const Share* share = row ? elementAt(*row, title - 1) : nullptr;
    // A base of 0 marks a gap in the table, such as the whole fourth row, and not a bonus of 0
    // percent.
    if (!share || share->base == 0) return std::nullopt;
    // Cut off and not rounded: 0.29 lies just below itself, and reads 28.
    return static_cast<int>((level * share->perLevel + share->base) * 100);
}

int kingdomOfTitle(int title) {
    constexpr std::array<int, specializationTitles> kingdoms{3, 2, 1, 4};
    const int* kingdom = elementAt(kingdoms, title - 1);
    return kingdom ? *kingdom : 0;
}

std::string describeDetail(const Vey_TRDes& detail, int level) {
    // The id holds both numbers: 203 is title 2, detail 3. At level 10 that is 0.0005 * 10 + 0.02
    // = 0.025, shown as 2.
    const int title = detail.id / 100;
    const int number = detail.id % 100;
    // For the last detail of title 2 at level 3 this gives 1000 * 3 * 3 = 9000. The points are 64
    // bits wide and come first, so the whole product is too.
    if (const int64_t* points = elementAt(finisherPoints, title - 1);
        points && number == specializationDetails)
        return format(detail.des, *points * level * level);

    const std::optional<int> percent = detailPercent(title, number, level);
    // Without a value the text is returned as it stands, not run through format.
    if (!percent) return detail.des;
    return number <= lastDetailWithTwoValues ? format(detail.des, *percent, *percent)
                                             : format(detail.des, *percent);
}

// Shows one cost only, the first that is set in the order of these tests. A price with both coins
// and items is therefore shown as coins. Without any cost the default price is returned.
ForgettingPrice ForgettingPrice::of(const Vey_RewardInfo* cost) {
    using enum Kind;
    if (!cost) return {};
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    if (cost->coin > 0) return {item, CurrencyItem::coins, cost->coin, static_cast<int64_t>(role.getCoin())};
    if (cost->gerExp > 0) return {item, CurrencyItem::gerExp, cost->gerExp, 0};
    if (cost->gold > 0) return {item, CurrencyItem::diamonds, cost->gold, role.getDiamonds()};
    if (cost->reputation > 0) return {item, CurrencyItem::reputation, cost->reputation, role.getReputation()};
    if (cost->roleExp > 0) return {item, CurrencyItem::roleExp, cost->roleExp, 0};
    if (!cost->items.empty()) {
        // Only the first item counts, even if the cost names several.
        const Zan_ItemView& first = cost->items.front();
        return {item, first.itemTypeID, first.itemNum,
                ItemManager::getInstance()->getItemEntityCount(first.itemTypeID)};
    }
    if (cost->gers.empty()) return {};
    const uint16_t typeID = cost->gers.front().gerTypeID;
    return {monster, typeID, 1, Zan_GerManager::getInstance()->getGerNumByType(typeID)};
}

// The kind has to be asked first, as costID is a monster type in one case and an item template in
// the other.
std::string ForgettingPrice::name() const {
    return costKind == Kind::monster ? Zan_GerManager::getInstance()->getGerRealNameWithType(costID)
                                     : ItemManager::getInstance()->getItemNameByTid(costID);
}
