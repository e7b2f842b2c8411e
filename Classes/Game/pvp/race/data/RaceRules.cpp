/*
 * Answers from a step, group or number of seconds alone which text, status or countdown applies,
 * and keeps no state. The texts sit in tables indexed directly by step, knock-out round or group,
 * and each lookup checks its range first. The two public countdowns share one helper and differ
 * only in when they change to days.
 */
#include "Game/pvp/race/data/RaceRules.h"

#include <array>

#include "Common/text/Format.h"
#include "Game/ui/data/NSGameHelperText.h"

namespace race {
namespace {

constexpr int64_t secondsPerDay = 86400;

// Indexed by step. A step added without its text would still compile and show an empty string.
constexpr std::array<std::string_view, lastStep + 1> statusTexts = {
    "下次报名倒计时:",   "火热报名中...",       "等待预选赛第一场:", "预选赛第一场直播中:",
    "等待预选赛第二场:", "预选赛第二场直播中:", "等待预选赛第三场:", "预选赛第三场直播中:",
    "等待预选赛第四场:", "预选赛第四场直播中:", "等待预选赛第五场:", "预选赛第五场直播中:",
    "等待预选赛第六场:", "预选赛第六场直播中:", "等待预选赛第七场:", "预选赛第七场直播中:",
    "等待预选赛第八场:", "预选赛第八场直播中:", "四强赛准备:",       "四强赛直播中:",
    "半决赛准备:",       "半决赛直播中:",       "决赛准备:",         "决赛场直播中:",
};

constexpr std::array<std::string_view, 10> roundTitles = {
    "",
    "----------2进1-----------",
    "----------4进2-----------",
    "----------8进4-----------",
    "----------16进8----------",
    "----------32进16---------",
    "----------64进32---------",
    "---------128进64---------",
    "---------256进128---------",
    "---------512进256---------",
};

constexpr std::array<std::string_view, groupCount + 1> groupTitles = {
    "", "第一组", "第二组", "第三组", "第四组", "第五组", "第六组", "第七组", "第八组",
};

// From fromDays seconds on, only whole days are shown and the rest is dropped: 172799 seconds read
// as 1 day.
std::string timeLeft(int64_t secondsLeft, int64_t fromDays) {
    if (secondsLeft <= 0) return "00:00:00";
    if (secondsLeft < fromDays) return NSGameHelper::formatTimeStringHMS(secondsLeft);
    return format("%d天", static_cast<int>(secondsLeft / secondsPerDay));
}

}  // namespace

bool isGroup(int group) {
    return group >= 1 && group <= groupCount;
}

std::string_view getStatusString(int step) {
    if (step < 0 || step > lastStep) return "未知状态";
    return statusTexts[static_cast<size_t>(step)];
}

std::string_view getMatchRound(int step) {
    switch (step) {
        case 19: return "四强赛";
        case 21: return "半决赛";
        case 23: return "决赛";
        default: return "";
    }
}

bool getIsLiving(int step) {
    // Live steps are the odd ones, but step 1 is the sign-up, hence the lower bound.
    return step > 2 && step % 2 == 1;
}

GroupStatus getGroupRaceStatus(int step, int group) {
    if (!isGroup(group) || step <= signUpStep) return GroupStatus::none;
    if (step > 17) return GroupStatus::finished;
    // Group 3 waits up to step 6, is live at 7 and finished from 8 on; the last group is live at
    // 17.
    const int waitingStep = 2 * group;
    if (step <= waitingStep) return GroupStatus::waiting;
    if (step == waitingStep + 1) return GroupStatus::live;
    return GroupStatus::finished;
}

bool refetchesInfoAt(int step) {
    // Steps 20 and 22 directly follow the live quarter-finals and semi-finals, and step 0 lies
    // outside any running race.
    return step == 0 || step == 20 || step == 22;
}

std::string_view groupRoundTitle(int step) {
    if (step < 1 || step >= static_cast<int>(roundTitles.size())) return "";
    return roundTitles[static_cast<size_t>(step)];
}

std::string_view groupTitle(int group) {
    return isGroup(group) ? groupTitles[static_cast<size_t>(group)] : "";
}

std::string signUpTimeLeft(int64_t secondsLeft) {
    return timeLeft(secondsLeft, secondsPerDay);
}

std::string stepTimeLeft(int64_t secondsLeft) {
    // The extra second makes exactly 86400 seconds still show as hours here, where signUpTimeLeft
    // already shows 1 day.
    return timeLeft(secondsLeft, secondsPerDay + 1);
}

}  // namespace race
