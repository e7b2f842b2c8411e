// How an aircraft, a ship or a boss crosses a raid map, as plain rules of the server clock. A flight is
// either a line, from where it began to where it ends, or a chase, after a point that may itself move.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Engine.h"

namespace raidflight {

/// The timeline of an aircraft's figure for its blood in per cent.
std::string_view bloodTimeline(int blood);

/// Per cent of `maximum`, 0 to 100; 0 when there is no maximum.
float hpPercent(int64_t now, int64_t maximum);
/// Whole per cent with its sign, where a sliver that is still alive shows as "1%".
std::string percentText(float percent);

struct LineFlight {
    Point start;
    Point end;
    /// Points of the map a second.
    float speed = 0;
    /// The server second at which it took off; below 1 for a flight that has not begun.
    int32_t startSec = 0;
};

struct LineFix {
    Point position;
    /// Still on its way, so it must go on moving.
    bool flying = false;
    /// Seconds left until it lands.
    float secondsLeft = 0;
};

/// Where a straight flight is at a server second. One standing still, without speed, or that has not
/// begun stays where it started; one whose time is up has landed at its end.
LineFix lineFixAt(const LineFlight& flight, double now);

struct ChaseStep {
    Point position;
    bool arrived = false;
};

/// Flies `seconds` at `speed` after `goal`, and never past it.
ChaseStep chaseStep(Point from, Point goal, float speed, float seconds);

/// Where an aircraft that began a chase at `start` on second `startSec` is by `now`, the goal standing where
/// it stands now. A chase that has not begun is at its start.
Point chaseFixAt(Point start, Point goal, float speed, int32_t startSec, double now);

/// The figure's rotation in degrees for a flight along `along`; 0 points up. A map turned for the second
/// camp turns its aircraft the other way round.
float heading(Point along, bool turnedMap = false);

/// The dots that show the rest of a flight, one every 15 points up to the goal; none for less than 30.
std::vector<Point> pathDots(Point from, Point goal);

}  // namespace raidflight
