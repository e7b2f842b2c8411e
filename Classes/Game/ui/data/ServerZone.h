// The game's days and daily times are those of the server's zone, wherever the device is.
#pragma once

#include <cstdint>

/// Hours east of UTC.
inline constexpr int nServerZone = 8;

inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 60 * secondsPerMinute;
inline constexpr int secondsPerDay = 24 * secondsPerHour;

/// The number of the day in the server's zone on which a Unix time falls.
constexpr int64_t serverDayOf(int64_t time) {
    return (time + int64_t{nServerZone} * secondsPerHour) / secondsPerDay;
}
