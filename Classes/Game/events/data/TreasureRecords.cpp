/*
 * Translates a board cell into the reward that it pays, with one table serving both the reward and
 * the name of a currency.
 */
#include "Game/events/data/TreasureRecords.h"

#include "Common/Lookup.h"

namespace {

using Kind = p_treaHouse_card::Kind;

struct CurrencyPrize {
    Kind kind;
    uint16_t item;
    std::string_view name;
};

constexpr CurrencyPrize currencyPrizes[] = {
    {Kind::diamonds, CurrencyItem::diamonds, "钻石"},
    {Kind::coins, CurrencyItem::coins, "金币"},
    {Kind::reputation, CurrencyItem::reputation, "徽章"},
    {Kind::roleExp, CurrencyItem::roleExp, "训练师经验"},
    {Kind::gerExp, CurrencyItem::gerExp, "精灵经验"},
};

}  // namespace

RewardTempleteValue p_treaHouse_card::prize() const {
    // Here value is the template and count the number; for a currency, value is the amount and
    // count is ignored. Coins with value 5000 thus become 5000 of the coin item.
    if (kind == Kind::monster) return {RewardKind::monster, static_cast<uint16_t>(value), count};
    if (kind == Kind::item) return {RewardKind::item, static_cast<uint16_t>(value), count};
    const CurrencyPrize* currency = findBy(currencyPrizes, &CurrencyPrize::kind, kind);
    return currency ? RewardTempleteValue{RewardKind::item, currency->item, value} : RewardTempleteValue{};
}

std::string_view p_treaHouse_card::currencyName() const {
    const CurrencyPrize* currency = findBy(currencyPrizes, &CurrencyPrize::kind, kind);
    return currency ? currency->name : "";
}
