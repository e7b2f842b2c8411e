/*
 * Labels a time by the device's local clock: chatDayDistance counts the days back, and
 * chatDayStamp turns that count into a word or a date.
 */
#include "Game/social/data/ChatTimeStamp.h"

#include <algorithm>

#include "Common/text/Format.h"
#include "engine/core/Clock.h"

namespace {

constexpr int64_t secondsPerHour = 3600;
constexpr int64_t hoursPerDay = 24;

}  // namespace

int chatDayDistance(int64_t time, int64_t now) {
    const int64_t hours = std::max<int64_t>(0, (now - time) / secondsPerHour);
    // Hours beyond whole days reach into the day before when they are more than today has had.
    const bool intoEarlierDay = engine::localTime(now).tm_hour < hours % hoursPerDay;
    return static_cast<int>(hours / hoursPerDay + (intoEarlierDay ? 1 : 0));
}

std::string chatDayStamp(int64_t time, int64_t now) {
    switch (chatDayDistance(time, now)) {
        case 0: return {};
        case 1: return "昨天";
        case 2: return "前天";
        default: {
            const std::tm local = engine::localTime(time);
            return format("%02d月%02d日", local.tm_mon + 1, local.tm_mday);
        }
    }
}

std::string chatClockTime(int64_t time) {
    const std::tm local = engine::localTime(time);
    return format("%02d:%02d", local.tm_hour, local.tm_min);
}
