// How old a chat line or a horn is, as the chat shows it: a clock time, with yesterday, the day before or a
// date in front when the line is from an earlier day.
#pragma once

#include <cstdint>
#include <string>

/// 0 for today, 1 for yesterday, and so on. A moment in the future is today.
int chatDayDistance(int64_t time, int64_t now);
/// "" for today, "昨天", "前天", or the date "03月07日".
std::string chatDayStamp(int64_t time, int64_t now);
/// "%02d:%02d" in the device's zone.
std::string chatClockTime(int64_t time);
