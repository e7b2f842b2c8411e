/*
 * Turns times, levels, percentages and records into the values that the windows show: ratios,
 * texts, colours, chances and ordered lists. The functions keep no state between calls, and
 * results depend on the arguments, plus the device's time zone where days are compared.
 * growthProgressText builds on growthProgress and orderFriends on the local sort, while the others
 * do not call one another.
 */
#include "Game/homeland/data/HomeRules.h"

#include <algorithm>
#include <cmath>

#include "Common/Engine.h"
#include "Common/text/Format.h"
#include "Game/homeland/data/HomeTables.h"
#include "Game/player/data/Zan_DataFriend.h"
#include "engine/core/Clock.h"

namespace {

constexpr float leastProgress = 0.000001f;

/// Neighbours swap only when the first comes strictly after the second, so equals keep their order.
template <class T, class After>
void bubbleSort(std::vector<T>& list, size_t begin, size_t end, After after) {
    // The bound is written as pass + 1 < end because end - 1 would wrap around for an empty list.
    // Each pass carries the element that belongs last to the end of its range, so the inner loop
    // can stop one place earlier every time.
    for (size_t pass = begin; pass + 1 < end; ++pass) {
        for (size_t i = begin; i + 1 < end - (pass - begin); ++i) {
            if (after(list[i], list[i + 1])) std::swap(list[i], list[i + 1]);
        }
    }
}

}  // namespace

float growthProgress(int64_t total, int64_t remaining) {
    if (total == 0) return leastProgress;
    // With 3600 in total and 2250 remaining this is 1350 / 3600 = 0.375. A negative remaining time
    // gives more than 1 and one above the total gives less than 0, hence the two limits below.
    const float progress = static_cast<float>(total - remaining) / static_cast<float>(total);
    if (progress > 1) return 1;
    return progress <= 0 ? leastProgress : progress;
}

std::string growthProgressText(int64_t total, int64_t remaining) {
    // The least progress also comes to 0.0001 here, which prints as 0.00%, so the text can read
    // zero while the ratio does not.
    const float shown = total == 0 ? 0.0001f : growthProgress(total, remaining) * 100;
    return format("%.2f%%", shown);
}

int buildingBonusPercent(int buildingLevel, int stage) {
    // The product is taken in 64 bits so that it cannot overflow, and the cast drops the half:
    // level 3 at stage 5 gives 7.5, hence 7.
    return static_cast<int>(static_cast<double>(int64_t{buildingLevel} * stage) * 0.5);
}

int64_t harvestTotal(int64_t base, int monsterPercent, int energyPercent, int buildingPercent,
                     int technology) {
    // The percentages are added up and applied once, so they do not compound, and the division
    // drops the fraction: 130 with 10, 5 and 7 per cent gives 130 + 2860 / 100 = 158.
    int64_t total = base + base * (int64_t{monsterPercent} + energyPercent + buildingPercent) / 100;
    if (technology > 0) {
        // The 1 is added before the cast drops the fraction: 1000 with a technology of 2500 gives
        // 1250 + 1 = 1251.
        total = static_cast<int64_t>(
            static_cast<double>(static_cast<uint32_t>(total)) * (1 + technology / 10000.0) + 1);
    }
    return total;
}

bool isNewDay(uint32_t last, uint32_t now) {
    const std::tm before = engine::localTime(last);
    const std::tm after = engine::localTime(now);
    // The year decides before the day of the year. A clock that was set back gives false, as the
    // comparison asks for later, not merely different.
    return std::tie(after.tm_year, after.tm_yday) > std::tie(before.tm_year, before.tm_yday);
}

std::vector<const Zan_DataFriend*> orderFriends(std::vector<const Zan_DataFriend*> friends) {
    size_t front = 0;
    for (size_t i = 0; i < friends.size(); ++i) {
        // front is both the number of collectable friends found so far and the place of the next
        // one, so after the loop it divides the two groups.
        if (friends[i]->getCanGold() || friends[i]->getCanBadge()) std::swap(friends[front++], friends[i]);
    }
    // Passed as the sort's test for coming after, a lower level moves behind a higher one.
    const auto lower = [](const Zan_DataFriend* a, const Zan_DataFriend* b) { return a->level < b->level; };
    bubbleSort(friends, 0, front, lower);
    bubbleSort(friends, front, friends.size(), lower);
    return friends;
}

int composeMaximum(int64_t owned, int need) {
    if (need <= 0 || owned <= 0) return 0;
    // The limit applies before the cast: 100000 owned at 3 each would be 33333, which becomes
    // 32767.
    return static_cast<int>(std::min<int64_t>(owned / need, INT16_MAX));
}

std::optional<engine::Color> taskQualityColor(int quality) {
    static constexpr engine::Color byQuality[] = {{255, 255, 255}, {0, 255, 0},   {0, 0, 255}, {255, 0, 255},
                                                  {255, 127, 0},   {0, 255, 255}, {255, 0, 0}};
    // Quality q reads entry q - 1, so these bounds must follow the length of the table.
    if (quality < 1 || quality > 7) return std::nullopt;
    return byQuality[quality - 1];
}

engine::Color taskQualityEdge(int quality) {
    static constexpr engine::Color ink{0x24, 0x14, 0x3a}, cream{0xff, 0xf3, 0xd6};
    return quality == 1 ? ink : cream;
}

std::string taskCountdownText(int64_t remaining, bool expires) {
    // Each unit is cut from what the larger one leaves: 93784 seconds are 1 day, 2 hours, 3
    // minutes and 4 seconds. Exactly 86400 already takes the form with days.
    const int64_t days = remaining / 86400;
    const int64_t hours = remaining % 86400 / 3600;
    const int64_t minutes = remaining % 3600 / 60;
    const int64_t seconds = remaining % 60;
    if (days > 0) {
        return expires ? format("%02d:%02d:%02d:%02d 后失效", days, hours, minutes, seconds)
                       : format("(%02d:%02d:%02d:%02d)", days, hours, minutes, seconds);
    }
    return expires ? format("%02d:%02d:%02d 后失效", hours, minutes, seconds)
                   : format("(%02d:%02d:%02d)", hours, minutes, seconds);
}

float taskChance(int roleLevel, int taskLevel, int targetCount, const std::vector<TaskFighter>& fighters) {
    // This also keeps the divisions by targetCount below from meeting 0.
    if (fighters.empty() || targetCount < 1) return 0;
    const float base = std::max(0.0f, static_cast<float>(roleLevel + 50 - taskLevel));
    logInfo("{}", format("Base = %f", base));
    float ranks = 0, levels = 0, attributes = 0;
    for (const TaskFighter& fighter : fighters) {
        const auto rank = static_cast<float>(fighter.rank * 0.5);
        // The division is done in integers before the cast: level 50 against task level 60 with 3
        // targets gives 20 / 3 = 6.
        const auto level = static_cast<float>(std::max(0, (fighter.level + 30 - taskLevel) / targetCount));
        // Four stars against 2 targets give 10, which becomes 20 when the monster restrains the
        // target and 5 when it is restrained.
        double attribute = fighter.hasTemplates ? fighter.star * 5.0 / targetCount : 0;
        if (fighter.restrain == 1) attribute *= 2;
        if (fighter.restrain == 2) attribute /= 2;
        logInfo("{}", format("a = %f", rank));
        logInfo("{}", format("b = %f", level));
        logInfo("{}", format("c = %f", attribute));
        ranks += rank;
        levels += level;
        attributes += static_cast<float>(attribute);
    }
    const float total = base + ranks + levels + attributes;
    logInfo("{}", format("Total = %f", total));
    return std::clamp(total, 0.0f, 100.0f);
}

engine::Color taskChanceColor(float chance) {
    // The bounds are exclusive and tested from the top, so exactly 90 takes the colour of the next
    // step, and 0 the last one.
    if (chance > 90) return {0, 250, 124};
    if (chance > 70) return {2, 146, 217};
    if (chance > 50) return {228, 38, 246};
    if (chance > 25) return {255, 255, 0};
    if (chance > 10) return {0, 253, 255};
    if (chance > 5) return {231, 27, 14};
    if (chance > 0) return {255, 255, 255};
    return {155, 158, 162};
}

std::string motengTimeLeft(int64_t remaining) {
    // Hours are not split into days: 90000 seconds read 25:00:00.
    return format("%02ld:%02ld:%02ld", remaining / 3600, remaining % 3600 / 60, remaining % 60);
}

StageNeedView viewStageNeed(const Vey_HomeLandStateData& stage, const Vey_HomeLandFunctionUpdateNeed& need,
                            uint32_t homelandPoints) {
    StageNeedView view{.isBuilding = need.isBuild, .need = need.num};
    const auto points = static_cast<int64_t>(homelandPoints);
    if (!need.isBuild) {
        // Only the shown number is limited to an int; completeness is judged on the full 64-bit
        // points.
        view.have = static_cast<int>(std::min<int64_t>(points, INT32_MAX));
        view.complete = points >= need.num;
        return view;
    }
    view.building = stage.getFunction(need.type);
    if (!view.building) return view;
    view.have = view.building->level;
    view.complete = view.have >= need.num;
    const Vey_HomeLandFunctionLevel* row = view.building->getLevelRow(view.building->level);
    // The price is the first need in the row of the building's present level, and without one
    // canRaise stays false.
    if (row && !row->updateNeed.empty()) view.price = row->updateNeed.front().num;
    view.canRaise = !view.complete && view.price && points >= *view.price;
    return view;
}
