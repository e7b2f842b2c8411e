/*
 * Derives an aircraft's position from its stored leg and start second, with no per-tick updates,
 * and writes a landing back when somebody asks.
 */
#include "sandbox/raids/CarlosFlights.h"

#include "Game/raids/data/RaidFlight.h"

namespace sandbox {

Point whereNow(Player& player, Vey_Carlos_Player& flyer, FlightSpeed speed, bool lookAhead) {
    const double now = player.now() + (lookAhead ? 1 : 0);
    const raidflight::LineFix fix =
        raidflight::lineFixAt({flyer.startPos, flyer.endPos, speed(flyer.fly), flyer.startSec}, now);
    if (!fix.flying) {
        flyer.startPos = flyer.endPos = fix.position;
        // Zero marks an aircraft at rest; targetID stays, so a war can still tell which island it
        // reached.
        flyer.startSec = 0;
    }
    return fix.position;
}

void flyTo(Player& player, Vey_Carlos_Player& flyer, Point goal, int8_t goalID, FlightSpeed speed) {
    // Must come first: it reads the old leg, which the next lines overwrite.
    const Point here = whereNow(player, flyer, speed);
    flyer.startPos = {std::trunc(here.x), std::trunc(here.y)};
    flyer.endPos = goal;
    flyer.targetID = goalID;
    flyer.startSec = static_cast<int32_t>(player.now());
}

void stopWhereItIs(Player& player, Vey_Carlos_Player& flyer, FlightSpeed speed) {
    const Point here = whereNow(player, flyer, speed);
    flyer.startPos = flyer.endPos = {std::trunc(here.x), std::trunc(here.y)};
    flyer.startSec = 0;
    flyer.targetID = 0;
}

}  // namespace sandbox
