/*
 * Checks the pure arithmetic behind the raids' aircraft: blood and hit points as shown, positions
 * along a flight, the heading and the dots of a path. Positions are worked out from a start second
 * and the current one, so the same inputs give the same place at any frame rate. A start second of
 * 0 means that the flight has not begun.
 */
#include "Game/raids/data/RaidFlight.h"

#include <gtest/gtest.h>

using namespace raidflight;

namespace {

TEST(RaidFlight, BloodPicksTheFiguresTimeline) {
    // The values sit on both sides of each limit: above 90, 50 to 90, 1 to 49, and 0 or less.
    const std::pair<int, std::string_view> cases[] = {
        {100, "full"}, {91, "full"}, {90, "full_half"}, {50, "full_half"},
        {49, "half"},  {1, "half"},  {0, "dead"},       {-5, "dead"},
    };
    for (const auto& [blood, timeline] : cases) EXPECT_EQ(bloodTimeline(blood), timeline) << blood;
}

TEST(RaidFlight, HitPointsAsPercentGuardAnEmptyMaximum) {
    EXPECT_FLOAT_EQ(hpPercent(1, 200), 0.5f);
    EXPECT_FLOAT_EQ(hpPercent(150, 200), 75);
    EXPECT_FLOAT_EQ(hpPercent(5, 0), 0);
    EXPECT_FLOAT_EQ(hpPercent(-3, 10), 0);
    EXPECT_FLOAT_EQ(hpPercent(30, 10), 100);
    // Fractions are cut off, but anything above zero shows at least 1%, so a target barely alive
    // does not read as dead.
    EXPECT_EQ(percentText(0.5f), "1%");
    EXPECT_EQ(percentText(0), "0%");
    EXPECT_EQ(percentText(99.9f), "99%");
}

TEST(RaidFlight, ALineFlightMovesOnTheServerClockAndLands) {
    // 30 points at 2.5 a second: twelve seconds.
    const LineFlight flight{.start = {100, 100}, .end = {130, 100}, .speed = 2.5f, .startSec = 1000};
    const LineFix half = lineFixAt(flight, 1006);
    // Six seconds at 2.5 cover 15 of the 30 points, which leaves six seconds.
    EXPECT_TRUE(half.flying);
    EXPECT_FLOAT_EQ(half.position.x, 115);
    EXPECT_FLOAT_EQ(half.secondsLeft, 6);
    const LineFix landed = lineFixAt(flight, 1012);
    EXPECT_FALSE(landed.flying);
    EXPECT_EQ(landed.position, flight.end);
    // A clock behind the take-off keeps it at the start.
    EXPECT_EQ(lineFixAt(flight, 990).position, flight.start);
}

TEST(RaidFlight, AFlightThatCannotMoveStaysAtItsStart) {
    const LineFlight unstarted{.start = {0, 0}, .end = {50, 0}, .speed = 2, .startSec = 0};
    const LineFlight noSpeed{.start = {0, 0}, .end = {50, 0}, .speed = 0, .startSec = 10};
    const LineFlight atRest{.start = {7, 7}, .end = {7, 7}, .speed = 2, .startSec = 10};
    for (const LineFlight& flight : {unstarted, noSpeed, atRest}) {
        const LineFix fix = lineFixAt(flight, 20);
        EXPECT_FALSE(fix.flying);
        EXPECT_EQ(fix.position, flight.start);
    }
}

TEST(RaidFlight, AChaseStopsAtItsGoalAndTestsArrivalBeforeDividing) {
    // The step is 10 * 0.5 = 5 points on a way of 50, a tenth of (30, 40).
    const ChaseStep step = chaseStep({0, 0}, {30, 40}, 10, 0.5f);
    EXPECT_FALSE(step.arrived);
    EXPECT_FLOAT_EQ(step.position.x, 3);
    EXPECT_FLOAT_EQ(step.position.y, 4);
    // The goal is about 1.4 points away, less than one step of 5.
    EXPECT_TRUE(chaseStep({29, 39}, {30, 40}, 10, 0.5f).arrived);
    const ChaseStep there = chaseStep({5, 5}, {5, 5}, 0, 0.5f);
    EXPECT_TRUE(there.arrived);
    EXPECT_EQ(there.position, (Point{5, 5}));
    EXPECT_FALSE(chaseStep({0, 0}, {10, 0}, 0, 0.5f).arrived);
    EXPECT_FLOAT_EQ(chaseFixAt({0, 0}, {100, 0}, 10, 50, 53).x, 30);
    EXPECT_EQ(chaseFixAt({0, 0}, {100, 0}, 10, 0, 53), (Point{0, 0}));
}

TEST(RaidFlight, HeadingTurnsTheFigureTowardsItsWay) {
    EXPECT_FLOAT_EQ(heading({1, 0}), 90);
    EXPECT_FLOAT_EQ(heading({-1, 0}), 270);
    // Straight up comes out near 360, not 0.
    EXPECT_NEAR(heading({0, 1}), 360, 0.1f);
    EXPECT_NEAR(heading({1, -1}), 135, 0.1f);
    // The flag turns the figure round by 180 degrees.
    EXPECT_FLOAT_EQ(heading({1, 0}, true), 270);
    EXPECT_FLOAT_EQ(heading({0, 0}), 0);
}

TEST(RaidFlight, PathDotsComeEveryFifteenPointsUpToTheGoal) {
    EXPECT_TRUE(pathDots({0, 0}, {29, 0}).empty());
    const std::vector<Point> dots = pathDots({0, 0}, {60, 0});
    // The first dot stands at 30, then 45 and 60. The long path below stops at 399 dots.
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_FLOAT_EQ(dots[0].x, 30);
    EXPECT_FLOAT_EQ(dots[2].x, 60);
    EXPECT_EQ(pathDots({0, 0}, {15 * 1000, 0}).size(), 399u);
}

}  // namespace
