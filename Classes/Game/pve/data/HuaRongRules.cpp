/*
 * Works out numbers, texts and reward rows from the run and the reward data it is given, and keeps
 * no state between calls. Both summary texts take their floor count and rank from the same two
 * helpers, so they agree on the same run. Only readPassRewardFloors goes to a table; the other
 * functions depend on their arguments alone.
 */
#include "Game/pve/data/HuaRongRules.h"

#include "Common/text/Format.h"
#include "Common/xml/Table.h"

namespace {

// Without a best score there is no place in the ranking, whatever number run.rank holds.
std::string rankText(const Zan_EventData2& run) {
    return run.bestScore > 0 ? std::to_string(run.rank) : "未上榜";
}

}  // namespace

int floorsPassed(const Zan_EventData2& run) {
    // The current floor is not passed yet: on floor 8 the count is 7. Before the first floor, 0
    // gives 0 and not -1.
    return std::max(run.curDungeonNum - 1, 0);
}

uint8_t knownStar(int star) {
    // Limited before the cast, so that a value such as 257 becomes the highest star instead of
    // wrapping to 1.
    return static_cast<uint8_t>(std::clamp<int>(star, 1, HuaRongTables::stars));
}

std::string timeOverText(const Zan_EventData2& run, std::string_view activity) {
    return format(
        "训练师，无尽深渊的%s时间到了：%d \n本次通过的关数为：%d\n当前的最好成绩排名为：%s \r\n "
        "<最好成绩相同者，先达成的排名靠前>\n",
        activity, floorsPassed(run), run.bestScore, rankText(run));
}

std::string lostRunText(const Zan_EventData2& run) {
    return format(
        "本次通过的关数为：%d\n今日的最好成绩为：%d\n当前的最好成绩排名为：%s \r\n"
        "<最好成绩相同者，先达成的排名靠前>\n今日剩余生命为：%d",
        floorsPassed(run), run.bestScore, rankText(run), run.challengeTimes);
}

int32_t stepCourageTarget(int32_t target, size_t route, int steps) {
    struct Scale {
        int32_t step, ceiling;
    };
    // Indexed by the route without a check, so the route must be below Zan_EventData2::routes.
    constexpr std::array<Scale, Zan_EventData2::routes> scales{{{10, 1000}, {15, 1500}, {20, 1600}}};
    const auto [step, ceiling] = scales[route];
    // A step too far is dropped whole, not cut to the limit: on route 0, 990 and one step gives
    // 1000, but two steps leave it at 990.
    const int32_t moved = target + steps * step;
    // A target from a harder route may lie above this one's ceiling, and can still come down.
    return (steps > 0 ? moved <= ceiling : moved >= 0) ? moved : target;
}

uint16_t passRewardTier(uint16_t floor, int tiersAhead) {
    constexpr int floorsPerTier = 10;
    // The integer division drops the started tier: floor 27 with one tier ahead gives (2 + 1) * 10
    // = 30, and floor 7 with none gives 0.
    return static_cast<uint16_t>((floor / floorsPerTier + tiersAhead) * floorsPerTier);
}

std::vector<int64_t> readPassRewardFloors() {
    const Zan_XmlNode table = readTable("xml/huarong_pass_reward.xml");
    std::vector<int64_t> floors;
    for (const Zan_XmlNode* pass : table.queryNodesByName("pass")) {
        // Only the first child is looked at; a pass that begins with another element adds no
        // floor.
        if (!pass->children.empty() && pass->children.front().name == "levelreward")
            floors.push_back(parseInteger(pass->children.front().text));
    }
    return floors;
}

RewardValues passRewardItems(const Zan_RewardData& reward) {
    RewardValues values{{RewardKind::item, CurrencyItem::coins, reward.coin},
                        {RewardKind::item, CurrencyItem::roleExp, reward.roleExp},
                        {RewardKind::item, CurrencyItem::gerExp, reward.gerExp},
                        {RewardKind::item, CurrencyItem::diamonds, reward.gold},
                        {RewardKind::item, CurrencyItem::reputation, reward.reputation}};
    // Runs before the items are added, so an item with a count of 0 is kept.
    std::erase_if(values, [](const RewardTempleteValue& amount) { return amount.number == 0; });
    for (const p_item_view_& item : reward.items)
        values.push_back({RewardKind::item, item.typeID, item.count});
    return values;
}
