// The configured activities: one of every page type, over the hub's three tabs.
#include "sandbox/events/Activities.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/events/data/ActivityMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

using Cost = Zan_EventReward;
using Units = std::vector<Zan_MoneyEevntUnit>;

// Sets up eight activities in a player's state, answers the requests that list and describe them,
// and pays out their rows. A row opens either from the totals the player starts with or later,
// when a recharge or spending call reaches addToTotals. A draw request then has its costs checked
// and taken, its reward granted and its count raised. All of this works on the player's one
// Activities state, where an activity's id is its place plus one and a running total's rows stand
// in the order of its goals in runningTotals.
struct Activity : Zan_MoneyEevntData {
    void fields(auto& io) {
        ActivityHeading::fields(io);
        ActivityDetails::fields(io);
    }
};

/// The goals of a running total, as its rows name them, and how many of the total's units make one.
struct Goals {
    ActivityPage page;
    std::vector<uint32_t> goals;
    uint32_t unit = 1;
};

/// The recharge total counts tenths of a yuan, a diamond's worth.
const std::array runningTotals{Goals{ActivityPage::rechargeTotal, {6, 30, 98, 328}, 10},
                               Goals{ActivityPage::rechargeDays, {1, 3, 5}},
                               Goals{ActivityPage::rechargeCount, {1, 3, 6}},
                               Goals{ActivityPage::diamondsSpent, {200, 1000, 3000, 8000}}};

// The result of the search is dereferenced unchecked, so the page must be one of those in
// runningTotals. The login activity is not there and hands its own goals to milestones.
const Goals& goalsOf(ActivityPage page) {
    return *findBy(runningTotals, &Goals::page, page);
}

/// A row for each goal of a running total, worth more and more.
Units milestones(std::string_view pattern, const Goals& goals, uint32_t total) {
    Units units;
    // The step scales the row's reward: the third row gives 60000 coins, 90 gold and 3 of item
    // 20011.
    for (uint16_t step = 1; const uint32_t goal : goals.goals) {
        // The comparison turns into the one or zero draws a row starts with. For a recharge total
        // of 1280, the goals 6, 30 and 98 count as 60, 300 and 980 and open, while 328 counts as
        // 3280 and stays shut.
        units.push_back(
            {.text = format(pattern, goal),
             .maxDrawTimes = 1,
             .canDrawTimes = goal * goals.unit <= total,
             .reward = {
                 .coin = step * 20000u, .gold = step * 30u, .items = {{.typeID = 20011, .count = step}}}});
        ++step;
    }
    // The last row gets the monster on top. This needs at least one goal, since back() on an empty
    // list is undefined.
    units.back().reward.gers = {{.typeID = 5010}};
    return units;
}

// The limit is the number of draws after which draw() shuts the row. A limit of -1 leaves it open,
// because a count rising from zero does not meet a negative number.
Zan_MoneyEevntUnit exchange(std::string text, int16_t limit, std::vector<Cost> costs, Zan_RewardData reward) {
    return {.text = std::move(text),
            .maxDrawTimes = limit,
            .canDrawTimes = 1,
            .reward = std::move(reward),
            .costs = std::move(costs)};
}

Units market() {
    return {exchange("金币换体力药水", 5, {{Cost::Kind::coins, 50000}}, {.items = {{20011}}}),
            exchange("钻石和徽章换黄金宝箱", 3, {{Cost::Kind::diamonds, 200}, {Cost::Kind::reputation, 500}},
                     {.items = {{22003}}}),
            exchange("两只精灵换一只", -1, {{Cost::Kind::monster, 2, 3010}, {Cost::Kind::coins, 10000}},
                     {.gers = {{.typeID = 4020}}})};
}

Units appleFair() {
    const auto apples = [](uint32_t count) { return std::vector<Cost>{{Cost::Kind::item, count, 20035}}; };
    return {exchange("1个神秘苹果", -1, apples(1), {.coin = 30000}),
            exchange("5个神秘苹果", 5, apples(5), {.gold = 50, .items = {{20001}}}),
            exchange("30个神秘苹果", 1, apples(30), {.gers = {{.typeID = 5020}}})};
}

Units giftOfChoice() {
    const Zan_RewardData options{
        .coin = 100000, .gold = 100, .items = {{20001}, {22002}, {10401}}, .gers = {{.typeID = 4030}}};
    return {{.text = "任选一件见面礼", .maxDrawTimes = 1, .canDrawTimes = 1, .reward = options, .getNum = 1},
            {.text = "任选两件周末礼", .maxDrawTimes = 1, .canDrawTimes = 1, .reward = options, .getNum = 2}};
}

struct Activities {
    static constexpr auto name = "activities";
    std::vector<Activity> all;
    /// The day of the last recharge, which the days of recharging count.
    uint32_t rechargeDay = 0;

    void start(Player& player) {
        using enum ActivityTab;
        using Page = ActivityPage;
        const auto add = [&](ActivityTab tab, Page page, std::string title, std::string text, Units units,
                             uint32_t total = 0) {
            // Ids follow the order of the add calls, starting at 1, so moving a call renumbers the
            // activities after it.
            const auto id = static_cast<uint16_t>(all.size() + 1);
            // Row numbers start again at 0 in each activity, so a row is found only by activity id
            // and drawID together.
            for (uint16_t drawID = 0; Zan_MoneyEevntUnit & unit : units) unit.drawID = drawID++;
            const auto now = static_cast<int32_t>(player.now());
            // Each activity opened a day ago, and the id staggers the ends: activity 5 closes 35
            // days from now.
            all.push_back({{{id, format("btn_activity_%d.png", id), std::move(title), tab},
                            {page, std::move(text), std::move(units), now - secondsPerDay,
                             now + (30 + id) * secondsPerDay, total}}});
        };
        // Three login days open the goals 1, 2 and 3 of the first activity; a newcomer's single
        // day opens just the first.
        const uint32_t days = player.isVeteran() ? 3 : 1;
        // Serves as a switch: multiplied into the starting totals below, it leaves them at zero
        // for a newcomer.
        const uint32_t paid = player.isVeteran() ? 1 : 0;
        add(common, Page::rewards, "登录有礼", format("每天登录，好礼不断。已累计登录%d天。", days),
            milestones("累计登录%d天", {ActivityPage::rewards, {1, 2, 3, 5, 7}}, days));
        // This has to stay the second call, because permanentActivity refers to the barter market
        // by the id 2.
        add(common, Page::exchange, "以物易物", "用多余的物资换取需要的东西。", market());
        add(common, Page::itemExchange, "苹果集市", "收集神秘苹果，兑换稀有奖励。", appleFair());
        add(common, Page::rewards, "自选好礼", "喜欢什么，自己挑。", giftOfChoice());
        const auto total = [&](Page page, std::string title, std::string text, std::string_view pattern,
                               uint32_t reached) {
            add(page == Page::diamondsSpent ? consumption : recharge, page, std::move(title), std::move(text),
                milestones(pattern, goalsOf(page), reached), reached);
        };
        total(Page::rechargeTotal, "累计充值", "活动期间充值达到指定金额即可领取。", "累计充值%d元",
              paid * 1280);
        total(Page::rechargeDays, "连续充值", "每天充值任意金额即可累计一天。", "累计充值%d天", paid * 2);
        total(Page::rechargeCount, "充值次数", "充值的次数越多，奖励越丰厚。", "累计充值%d次", paid * 4);
        total(Page::diamondsSpent, "消费回馈", "活动期间消费钻石即可领取。", "累计消费%d钻石", paid * 1500);
        // The starting total already includes today, so a further recharge today must not add
        // another day.
        if (paid) rechargeDay = player.today();
    }
    void fields(auto& io) { io(all, rechargeDay); }
};

/// The barter market never closes.
constexpr uint16_t permanentActivity = 2;

Activity* findActivity(Player& player, uint16_t activityID) {
    return findBy(player.state<Activities>().all, &Activity::activityID, activityID);
}

// Any kind other than diamonds and coins comes out as reputation, so items and monsters must be
// sorted out beforehand, as canPay and pay do.
Currency currencyOf(const Cost& cost) {
    if (cost.kind == Cost::Kind::diamonds) return Currency::diamonds;
    return cost.kind == Cost::Kind::coins ? Currency::coins : Currency::reputation;
}

// Each cost is weighed alone against all the player has, so a row must not name the same currency
// or item twice: two costs of 300 diamonds would both pass with 300 in the purse.
bool canPay(Player& player, const Cost& cost) {
    if (cost.kind == Cost::Kind::item) return countItem(player, cost.typeID) >= cost.num;
    if (cost.kind == Cost::Kind::monster)
        return spareMonsters(player, cost.typeID, cost.num).size() == cost.num;
    return balance(player, currencyOf(cost)) >= cost.num;
}

void pay(Player& player, const Cost& cost) {
    if (cost.kind == Cost::Kind::item) {
        takeItem(player, cost.typeID, cost.num);
    } else if (cost.kind == Cost::Kind::monster) {
        // The monsters are picked afresh by the same call that canPay made, so nothing should
        // change the player's monsters between the check and the payment except the row's other
        // costs.
        takeMonsters(player, spareMonsters(player, cost.typeID, cost.num));
    } else {
        spend(player, currencyOf(cost), cost.num);
    }
}

ActivityDrawResult draw(Player& player, const ActivityDraw& request) {
    Activity* activity = findActivity(player, request.activityID);
    Zan_MoneyEevntUnit* unit = activity ? activity->getUnitByID(request.drawID) : nullptr;
    // Result 2 covers an unknown activity, an unknown row and a shut one alike.
    if (!unit || unit->canDrawTimes == 0) return {2};
    // All costs are checked before the first is taken, so a refusal with 3 takes nothing.
    // Milestone rows have no costs and pass, since all_of holds for an empty list.
    if (!std::ranges::all_of(unit->costs, [&](const Cost& cost) { return canPay(player, cost); })) return {3};
    for (const Cost& cost : unit->costs) pay(player, cost);
    grant(player, unit->getNum == 0 ? unit->reward : request.chosen);
    // The draw that reaches the limit shuts the row. The reply is built afterwards and so carries
    // the new count and state.
    if (++unit->alreadyDrawTimes == unit->maxDrawTimes) unit->canDrawTimes = 0;
    return {1, request.activityID, request.drawID, unit->alreadyDrawTimes, unit->canDrawTimes};
}

/// Raises the running totals of the page, and opens the rows whose goals they reach.
void addToTotals(Player& player, ActivityPage page, uint32_t amount) {
    const Goals& goals = goalsOf(page);
    for (Activity& activity : player.state<Activities>().all) {
        if (activity.type != page || amount == 0) continue;
        // The total stops at the largest 32-bit value instead of wrapping round to a small one,
        // which would put reached goals out of reach again.
        activity.typeValue += std::min(amount, UINT32_MAX - activity.typeValue);
        player.push(ActivityTotalUpdate{activity.activityID, activity.typeValue});
        // Rows and goals are matched by position, as milestones laid them out; the loop ends with
        // the shorter list.
        for (size_t row = 0; row < activity.units.size() && row < goals.goals.size(); ++row) {
            Zan_MoneyEevntUnit& unit = activity.units[row];
            // A drawn row also has no draws left, so without the first test it would open a second
            // time. The other test avoids announcing an open row again.
            if (unit.alreadyDrawTimes > 0 || unit.canDrawTimes > 0) continue;
            // From a recharge total of 1280, another 2000 makes 3280, which just meets 328 * 10
            // and opens the last row.
            if (goals.goals[row] * goals.unit > activity.typeValue) continue;
            unit.canDrawTimes = 1;
            player.push(ActivityUnitUpdate{activity.activityID, unit.drawID, unit.canDrawTimes});
        }
    }
}

}  // namespace

void countRechargeForActivities(Player& player, int32_t diamonds) {
    if (diamonds <= 0) return;
    Activities& state = player.state<Activities>();
    addToTotals(player, ActivityPage::rechargeTotal, static_cast<uint32_t>(diamonds));
    addToTotals(player, ActivityPage::rechargeCount, 1);
    // The exchange stores today and hands back the day stored before, so only the first recharge
    // of a day adds to the days.
    if (std::exchange(state.rechargeDay, player.today()) != player.today())
        addToTotals(player, ActivityPage::rechargeDays, 1);
}

void countSpendingForActivities(Player& player, int64_t diamonds) {
    if (diamonds > 0)
        addToTotals(player, ActivityPage::diamondsSpent,
                    static_cast<uint32_t>(std::min<int64_t>(diamonds, UINT32_MAX)));
}

void serveActivities(Server& server) {
    server.answer([](Player& player, const ActivityGetList&) {
        const auto& all = player.state<Activities>().all;
        return ActivityListReply{{all.begin(), all.end()}};
    });
    server.answer([](Player& player, const ActivityInfo& request) {
        const Activity* activity = findActivity(player, request.value);
        // An unknown id is answered too, with a blank activity under the id that was asked for.
        return ActivityInfoReply{request.value, activity ? *activity : Activity{},
                                 request.value == permanentActivity};
    });
    server.answer(draw);
}

}  // namespace sandbox
