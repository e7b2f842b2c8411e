// The king race's timetable and its texts, as plain functions. A race runs through steps 0 to 23: 0 waits
// for the next sign-up, 1 is the sign-up, 2 to 17 play the eight groups in turn (each waiting, then live),
// and 18 to 23 prepare and play the quarter-finals, the semi-finals and the final.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace race {

inline constexpr int groupCount = 8;
inline constexpr uint8_t signUpStep = 1;
/// The first step of the finals, whose guess is open while no fight is live.
inline constexpr uint8_t finalsStep = 18;
inline constexpr uint8_t lastStep = 23;
/// Bracket places: 1 to 8 the finalists, 9 to 15 those who won the fight of that place.
inline constexpr int firstDecidedPos = 9;
inline constexpr int championPos = 15;

enum class GroupStatus { waiting = 1, live = 2, finished = 3, none = 4 };

bool isGroup(int group);
/// The text before the countdown of a step; "未知状态" past the last.
std::string_view getStatusString(int step);
/// The name of the finals round being played at a live step, or empty.
std::string_view getMatchRound(int step);
/// A group or finals fight is being played.
bool getIsLiving(int step);
GroupStatus getGroupRaceStatus(int step, int group);
/// The steps after which the list of finalists and places is asked again.
bool refetchesInfoAt(int step);

/// The title above the fights of a group's knock-out round 1 to 9, or empty for another step.
std::string_view groupRoundTitle(int step);
/// "第一组" to "第八组".
std::string_view groupTitle(int group);

/// The sign-up window's countdown: "%d天" from a whole day on.
std::string signUpTimeLeft(int64_t secondsLeft);
/// The main window's countdown, which keeps hours up to a day and a second.
std::string stepTimeLeft(int64_t secondsLeft);

}  // namespace race
