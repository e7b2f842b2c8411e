// How an activity's page shows its rows: the layouts, the texts, the icon slots and what an exchange allows.
#pragma once

#include <functional>
#include <optional>

#include "Game/events/data/Zan_MoneyEevntData.h"
#include "Game/rewards/data/ActivityEntry.h"

/// A row has four icon slots.
inline constexpr int activitySlotCount = 4;

/// Of the rows of a page type.
std::string activityRowLayout(ActivityPage type);
/// The exchanges show what they cost beside what they give.
bool isExchangePage(ActivityPage type);
/// The header's running total; none for a page type that has none.
std::optional<std::string> activityTotalText(ActivityPage type, uint32_t typeValue);

/// Coins, trainer experience, monster experience, diamonds and badges, each when not 0, then the options.
std::vector<ActivityEntry> activityGains(const Zan_MoneyEevntUnit& unit);
/// The costs of at least 1.
std::vector<ActivityEntry> activityCosts(const Zan_MoneyEevntUnit& unit);
/// What the picker lists, in its order; an entry of it may also be picked.
std::vector<ActivityEntry> activityOptions(const Zan_MoneyEevntUnit& unit);
/// The choices, as the gains that they give.
std::vector<ActivityEntry> activityChoices(const Zan_MoneyEevntUnit& unit);

struct ActivitySlot {
    int slot = 0;
    ActivityEntry entry;
    bool isCost = false;
};

/// Which entry goes into which slot. An entry without a template takes no slot, and what comes after the
/// last slot is left out: an exchange shows its costs from the first slot and what it gives from the last
/// (or, for items, the second); the other pages show what they give.
std::vector<ActivitySlot> activitySlots(ActivityPage type, const Zan_MoneyEevntUnit& unit,
                                        const std::function<bool(const ActivityEntry&)>& hasTemplate);

/// "无限", or what is left of the row's limit and the limit.
std::string drawsLeftText(const Zan_MoneyEevntUnit& unit);

/// How many of a cost the player has for an exchange.
using OwnedCount = std::function<int64_t(const Zan_EventReward& cost)>;
/// How many more times the player can make an exchange: what is left of its limit, lowered by what each cost
/// allows. A cost of nothing sets no limit.
int64_t exchangeLimit(const Zan_MoneyEevntUnit& unit, const OwnedCount& owned);
bool canAfford(const Zan_EventReward& cost, const OwnedCount& owned);

/// The line of the gains list for something that an exchange gave; the name is that of its template.
std::string activityGainText(const ActivityEntry& gain, std::string_view name);
