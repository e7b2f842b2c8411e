/*
 * Answers questions about time, zone and chance from one shared state, made on first use and
 * guarded by one mutex. A clock or zone that has been set wins over the system's. The zone is
 * copied out under the lock, and the conversion then runs without it.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

// Locked, because the log and the network threads read the time too.
struct World {
    // Recursive, because now() runs the replaced clock under the lock, and that clock may call
    // back into these functions.
    std::recursive_mutex mutex;
    std::function<int64_t()> clock;
    std::optional<int> secondsEast;
    std::mt19937 random{std::random_device{}()};
};

World& world() {
    // Never destroyed: destructors still log, with the time, at process exit.
    static auto* world = new World;
    return *world;
}

std::optional<int> fixedZone() {
    const std::lock_guard lock(world().mutex);
    return world().secondsEast;
}

/// The standard distributions differ between libraries; a seed must give the same numbers everywhere.
double randomShare() {
    const std::lock_guard lock(world().mutex);
    // Dividing by 2^32, one more than the generator's maximum, keeps the share below 1.
    return static_cast<double>(world().random()) / (static_cast<double>(std::mt19937::max()) + 1);
}

}  // namespace

int64_t now() {
    const std::lock_guard lock(world().mutex);
    return world().clock ? world().clock() : std::time(nullptr);
}

void setClock(std::function<int64_t()> clock) {
    const std::lock_guard lock(world().mutex);
    world().clock = std::move(clock);
}

std::tm utcTime(int64_t seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm time{};
    return gmtime_r(&moment, &time) ? time : std::tm{};
}

std::tm localTime(int64_t seconds) {
    if (const auto zone = fixedZone()) {
        int64_t shifted = 0;
        return __builtin_add_overflow(seconds, *zone, &shifted) ? std::tm{} : utcTime(shifted);
    }
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm time{};
    return localtime_r(&moment, &time) ? time : std::tm{};
}

int64_t fromLocalTime(std::tm time) {
    // timegm reads the fields as UTC: 01:00 on 1970-01-01 in zone 3600 gives 3600 - 3600 = 0.
    if (const auto zone = fixedZone()) return timegm(&time) - *zone;
    // Lets mktime work out whether daylight saving applies.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

void setTimeZone(std::optional<int> secondsEast) {
    const std::lock_guard lock(world().mutex);
    world().secondsEast = secondsEast;
}

int randomInt(int low, int high) {
    if (high <= low) return low;
    const double count = static_cast<double>(high) - low + 1;
    // For 1 to 6, a share of 0.5 gives 1 + 3 = 4, and the largest share gives 6.
    return static_cast<int>(low + static_cast<int64_t>(randomShare() * count));
}

void seedRandom(uint32_t seed) {
    const std::lock_guard lock(world().mutex);
    world().random.seed(seed);
}

}  // namespace engine
