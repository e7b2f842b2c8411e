// The wall clock, the time zone and random numbers, each of which a host or a test can replace.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

namespace engine {

/// Whole seconds since 1970-01-01 UTC.
int64_t now();
/// Replaces the system clock; an empty function brings it back.
void setClock(std::function<int64_t()> clock);

std::tm utcTime(int64_t seconds);
std::tm localTime(int64_t seconds);
/// The inverse of localTime; fields out of their range carry over.
int64_t fromLocalTime(std::tm time);
/// Fixes the local zone, in seconds east of UTC; none brings the device's zone back.
void setTimeZone(std::optional<int> secondsEast);

/// Both ends included.
int randomInt(int low, int high);
void seedRandom(uint32_t seed);

}  // namespace engine
