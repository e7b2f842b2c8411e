/*
 * Manages which parts of an event's reward the player has picked, and builds the reward that the
 * picks add up to. getItemList() lists the items and monsters on offer, setItemChoose() adds or
 * removes picks in chosen, and chosenReward() turns them back into a reward. Currencies take part
 * under their item ids; amountOf() links such an id to its field both when picking and when
 * building.
 */
#include "Game/events/data/Zan_MoneyEevntData.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"

namespace {

/// The reward's amount that a currency item stands for; null for any other id.
auto* amountOf(auto& reward, int typeID) {
    // The type follows the reward passed in: a const reward gives a pointer to const, so one
    // function serves for reading and for writing.
    decltype(&reward.coin) amount = nullptr;
    if (typeID == CurrencyItem::coins) amount = &reward.coin;
    if (typeID == CurrencyItem::roleExp) amount = &reward.roleExp;
    if (typeID == CurrencyItem::gerExp) amount = &reward.gerExp;
    if (typeID == CurrencyItem::diamonds) amount = &reward.gold;
    if (typeID == CurrencyItem::reputation) amount = &reward.reputation;
    return amount;
}

auto isOption(int typeID, bool isGer) {
    // Captures by value, because the returned lambda outlives the parameters. The monster flag is
    // compared too, as an item and a monster may have the same id.
    return [=](const p_item_view& option) { return option.typeID == typeID && option.isGer() == isGer; };
}

}  // namespace

uint16_t Zan_EventReward::getItemType() const {
    switch (kind) {
        case Kind::coins: return CurrencyItem::coins;
        case Kind::diamonds: return CurrencyItem::diamonds;
        case Kind::reputation: return CurrencyItem::reputation;
        case Kind::roleExp: return CurrencyItem::roleExp;
        case Kind::gerExp: return CurrencyItem::gerExp;
        // Kinds that aren't currencies carry their own id.
        default: return typeID;
    }
}

std::vector<p_item_view> Zan_MoneyEevntUnit::getItemList() const {
    std::vector<p_item_view> options;
    for (const p_item_view_& item : reward.items)
        options.push_back({item.typeID, item.level, item.rank, item.count});
    for (const Vey_GerView& ger : reward.gers)
        options.push_back({ger.typeID, ger.level, ger.rank, p_item_view::monsterCount});
    return options;
}

bool Zan_MoneyEevntUnit::getItemChoose(int typeID, bool isGer) const {
    return std::ranges::any_of(chosen, isOption(typeID, isGer));
}

void Zan_MoneyEevntUnit::setItemChoose(int typeID, bool isGer, bool add) {
    if (!add) {
        const auto choice = std::ranges::find_if(chosen, isOption(typeID, isGer));
        // Erasing end() is undefined, so removing something that wasn't chosen does nothing. Of
        // equal picks only the first goes.
        if (choice != chosen.end()) chosen.erase(choice);
    } else if (const uint32_t* amount = amountOf(reward, typeID)) {
        // Currencies aren't in getItemList(), so their pick is built here with the full amount
        // that the reward offers.
        chosen.push_back({.typeID = static_cast<uint16_t>(typeID), .count = *amount});
    } else {
        // The list needs a name: option points into it and must stay valid until push_back has
        // copied it.
        const std::vector<p_item_view> options = getItemList();
        if (const p_item_view* option = findIf(options, isOption(typeID, isGer))) chosen.push_back(*option);
    }
}

Zan_RewardData Zan_MoneyEevntUnit::chosenReward() const {
    Zan_RewardData picked;
    for (const p_item_view& choice : chosen) {
        // The amount is assigned, not added, so coins picked twice still count once. Both calls
        // use the same id, so the second can't be null when the first isn't.
        if (uint32_t* amount = amountOf(picked, choice.typeID)) {
            *amount = *amountOf(reward, choice.typeID);
        } else if (choice.isGer()) {
            // The order of fields differs from getItemList(): rank comes first here and the id
            // last.
            picked.gers.push_back({choice.rank, choice.level, choice.typeID});
        } else if (ItemManager::getInstance()->getItemTempleteByID(choice.typeID)) {
            // The casts are needed because braces refuse narrowing conversions.
            picked.items.push_back({choice.typeID, choice.level, static_cast<uint8_t>(choice.rank),
                                    static_cast<uint16_t>(choice.count)});
        }
    }
    return picked;
}

// Gives access for changing a unit's picks in place; the const overload serves readers.
Zan_MoneyEevntUnit* ActivityDetails::getUnitByID(uint16_t drawID) {
    return findBy(units, &Zan_MoneyEevntUnit::drawID, drawID);
}

const Zan_MoneyEevntUnit* ActivityDetails::getUnitByID(uint16_t drawID) const {
    return findBy(units, &Zan_MoneyEevntUnit::drawID, drawID);
}
