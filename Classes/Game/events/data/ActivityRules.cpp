/*
 * Works out what a row of a configured activity shows: its layout, its total line, its entries in
 * their slots and how many draws or exchanges remain. Gains come from the reward's currencies and
 * the unit's item list, costs from the unit's own cost list; activitySlots() puts both into slots.
 * Nothing is stored here: what the player owns and which templates exist come in through
 * callbacks.
 */
#include "Game/events/data/ActivityRules.h"

#include "Common/text/Format.h"
#include "Game/player/data/Currency.h"
#include "Game/ui/data/ShownFigures.h"

namespace {

/// Where a row without a limit counts its draws from.
constexpr int64_t noLimit = 100000;

// Ties a currency's item number to its field in the reward and its success line; activityGains()
// follows the table's order, and activityGainText() searches it.
struct CurrencyGain {
    uint16_t typeID;
    uint32_t Zan_RewardData::* amount;
    std::string_view text;
};

constexpr CurrencyGain currencyGains[] = {
    {CurrencyItem::coins, &Zan_RewardData::coin, "兑换成功，获得金币 * %d"},
    {CurrencyItem::roleExp, &Zan_RewardData::roleExp, "兑换成功，获得人物经验 * %d"},
    {CurrencyItem::gerExp, &Zan_RewardData::gerExp, "兑换成功，获得精灵经验 * %d"},
    {CurrencyItem::diamonds, &Zan_RewardData::gold, "兑换成功，获得钻石 * %d"},
    {CurrencyItem::reputation, &Zan_RewardData::reputation, "兑换成功，获得徽章 * %d"},
};

// A monster gets count 0, so code that reads the count must look at isGer first.
ActivityEntry entryOf(const p_item_view& option) {
    return {option.typeID, option.isGer() ? 0 : option.count, option.isGer(), option.level, option.rank};
}

int firstGainSlot(ActivityPage type) {
    if (type == ActivityPage::exchange) return activitySlotCount - 1;
    return type == ActivityPage::itemExchange ? 1 : 0;
}

}  // namespace

std::string activityRowLayout(ActivityPage type) {
    switch (type) {
        case ActivityPage::itemExchange: return "ccbfiles/obj_event_unit_1_2.ccbi";
        case ActivityPage::diamondsSpent: return "ccbfiles/obj_event_unit_7.ccbi";
        case ActivityPage::rechargeCount: return "ccbfiles/obj_event_unit_8.ccbi";
        // The page's own number names its layout: 3 gives obj_event_unit_3.ccbi, so a new page
        // needs a file of its number or a case above.
        default: return format("ccbfiles/obj_event_unit_%d.ccbi", static_cast<int>(type));
    }
}

bool isExchangePage(ActivityPage type) {
    return type == ActivityPage::exchange || type == ActivityPage::itemExchange;
}

std::optional<std::string> activityTotalText(ActivityPage type, uint32_t typeValue) {
    switch (type) {
        // The total counts tenths of a yuan.
        case ActivityPage::rechargeTotal: return format("活动期间，已经累计充值%d元", typeValue / 10);
        case ActivityPage::rechargeDays: return format("活动期间，已经累计充值%d天", typeValue);
        case ActivityPage::diamondsSpent: return format("活动期间，已经累计消费%d钻石", typeValue);
        case ActivityPage::rechargeCount: return format("活动期间已经累计充值%d次", typeValue);
        default: return std::nullopt;
    }
}

std::vector<ActivityEntry> activityGains(const Zan_MoneyEevntUnit& unit) {
    std::vector<ActivityEntry> gains;
    for (const CurrencyGain& currency : currencyGains) {
        if (const uint32_t amount = unit.reward.*currency.amount) gains.push_back({currency.typeID, amount});
    }
    for (const p_item_view& option : unit.getItemList()) gains.push_back(entryOf(option));
    return gains;
}

std::vector<ActivityEntry> activityCosts(const Zan_MoneyEevntUnit& unit) {
    std::vector<ActivityEntry> costs;
    for (const Zan_EventReward& cost : unit.costs) {
        if (cost.num >= 1) costs.push_back({cost.getItemType(), cost.num, cost.getIsGer()});
    }
    return costs;
}

std::vector<ActivityEntry> activityOptions(const Zan_MoneyEevntUnit& unit) {
    return activityGains(unit);
}

std::vector<ActivityEntry> activityChoices(const Zan_MoneyEevntUnit& unit) {
    std::vector<ActivityEntry> choices;
    for (const p_item_view& choice : unit.chosen) choices.push_back(entryOf(choice));
    return choices;
}

std::vector<ActivitySlot> activitySlots(ActivityPage type, const Zan_MoneyEevntUnit& unit,
                                        const std::function<bool(const ActivityEntry&)>& hasTemplate) {
    std::vector<ActivitySlot> slots;
    int next = 0;
    const auto place = [&](const std::vector<ActivityEntry>& entries, bool isCost) {
        for (const ActivityEntry& entry : entries) {
            if (next >= activitySlotCount) return;
            // An entry without a template uses up no slot: if the second of three has none, the
            // third takes the slot right after the first.
            if (hasTemplate(entry)) slots.push_back({next++, entry, isCost});
        }
    };
    if (isExchangePage(type)) {
        place(activityCosts(unit), true);
        // The gains start at a fixed slot, however many costs there are; on the exchange page that
        // is the last one, so a single gain fits.
        next = firstGainSlot(type);
    }
    place(activityGains(unit), false);
    return slots;
}

std::string drawsLeftText(const Zan_MoneyEevntUnit& unit) {
    if (unit.maxDrawTimes < 0) return "无限";
    return shown::countOf(unit.maxDrawTimes - unit.alreadyDrawTimes, unit.maxDrawTimes);
}

int64_t exchangeLimit(const Zan_MoneyEevntUnit& unit, const OwnedCount& owned) {
    // Widened before subtracting. With 10 draws allowed, 4 made and a cost of 30 against 100
    // owned, the limit starts at 6 and ends at 3.
    int64_t limit = unit.maxDrawTimes < 0 ? noLimit : int64_t{unit.maxDrawTimes} - unit.alreadyDrawTimes;
    for (const Zan_EventReward& cost : unit.costs) {
        // A cost of 0 sets no limit, and must be skipped to keep from dividing by zero.
        if (cost.num > 0) limit = std::min(limit, owned(cost) / cost.num);
    }
    return limit;
}

bool canAfford(const Zan_EventReward& cost, const OwnedCount& owned) {
    return cost.num == 0 || owned(cost) / cost.num >= 1;
}

std::string activityGainText(const ActivityEntry& gain, std::string_view name) {
    for (const CurrencyGain& currency : currencyGains) {
        // A monster whose number equals a currency's must not be announced as that currency, hence
        // the check of isGer.
        if (!gain.isGer && gain.typeID == currency.typeID) return format(currency.text, gain.count);
    }
    if (gain.isGer) return format("兑换成功，获得%s", name);
    // A count of 0 is shown as 1.
    return format("兑换成功，获得%s * %d", name, std::max<int64_t>(gain.count, 1));
}
