/*
 * Computes positions on the map from a start, a speed and the time, so a figure can be placed at
 * any moment without stored progress. lineFixAt works out the fraction of the way flown, while
 * chaseFixAt is one chaseStep over the whole time since the start. Both ways rule out a zero
 * distance before dividing by it.
 */
#include "Game/raids/data/RaidFlight.h"

#include <cmath>

#include "Common/text/Format.h"

namespace raidflight {
namespace {

constexpr float dotSpacing = 15;
constexpr size_t mostDots = 399;
/// The figures were drawn with this value of pi, and their headings follow it.
constexpr float figurePi = 3.14f;

}  // namespace

std::string_view bloodTimeline(int blood) {
    if (blood > 90) return "full";
    if (blood >= 50) return "full_half";
    if (blood >= 1) return "half";
    return "dead";
}

float hpPercent(int64_t now, int64_t maximum) {
    if (maximum <= 0) return 0;
    const double percent = static_cast<double>(now) * 100 / static_cast<double>(maximum);
    return static_cast<float>(std::clamp(percent, 0.0, 100.0));
}

std::string percentText(float percent) {
    // Above 1, fractions are cut: 1.9 shows as 1% and 99.9 as 99%, while 0.4 is lifted to 1%.
    const int shown = percent > 0 && percent < 1 ? 1 : static_cast<int>(percent);
    return format("%d%%", shown);
}

LineFix lineFixAt(const LineFlight& flight, double now) {
    const Point along = flight.end - flight.start;
    const float distance = along.length();
    if (distance <= 0 || flight.speed <= 0 || flight.startSec < 1) return {.position = flight.start};
    const double total = distance / flight.speed;
    // A clock still behind startSec counts as no time flown, so the figure waits at the start
    // instead of being placed behind it.
    const double elapsed = std::max(0.0, now - flight.startSec);
    if (elapsed >= total) return {.position = flight.end};
    const auto fraction = static_cast<float>(elapsed / total);
    return {.position = flight.start + along * fraction,
            .flying = true,
            .secondsLeft = static_cast<float>(total - elapsed)};
}

ChaseStep chaseStep(Point from, Point goal, float speed, float seconds) {
    const Point along = goal - from;
    const float distance = along.length();
    if (distance <= 0) return {.position = goal, .arrived = true};
    if (speed <= 0 || seconds <= 0) return {.position = from};
    const float travelled = speed * seconds;
    if (travelled >= distance) return {.position = goal, .arrived = true};
    return {.position = from + along * (travelled / distance)};
}

Point chaseFixAt(Point start, Point goal, float speed, int32_t startSec, double now) {
    if (startSec < 1) return start;
    return chaseStep(start, goal, speed, static_cast<float>(std::max(0.0, now - startSec))).position;
}

float heading(Point along, bool turnedMap) {
    const float distance = along.length();
    if (distance <= 0) return 0;
    // Rounding can push the ratio just past 1, where asin has no result; the clamp prevents that.
    // On an unturned map (1, 0) gives 90, (-1, 0) gives 270 and (0, 1) about 360, which is up
    // again.
    const float a = std::asin(std::clamp(along.y / distance, -1.f, 1.f)) * 180 / figurePi;
    const float forward = turnedMap ? 270 : 90;
    const float backward = turnedMap ? 90 : 270;
    return along.x > 0 ? forward - a : a + backward;
}

std::vector<Point> pathDots(Point from, Point goal) {
    const Point way = goal - from;
    const auto count = static_cast<size_t>(way.length() / dotSpacing);
    std::vector<Point> dots;
    for (size_t i = 1; i < count && dots.size() < mostDots; ++i) {
        // For a way of 100, count is 6: the first dot has 4/6 of the way left, the last has 0 and
        // so lies on the goal.
        const float left = static_cast<float>(count - 1 - i) / static_cast<float>(count);
        dots.push_back(goal - way * left);
    }
    return dots;
}

}  // namespace raidflight
