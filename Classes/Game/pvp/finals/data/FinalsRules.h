// The rules of the finals' bracket window, as plain functions of the phase and the lists: what its title
// and countdown say, which replay buttons show, what a group or record button asks for, and which seat of
// the bracket each list entry fills.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Game/pvp/finals/data/AlienFinalsMessages.h"
#include "Game/pvp/tournament/BracketRules.h"

class Vey_LastAlienWarDataManager;

namespace finals {

/// Seats 1 to 8 are the quarter-finalists (player list 2), 9 to 12 the semi-finalists (list 3), 13 and 14
/// the finalists (list 4) and 15 the winner (list 5).
struct SeatPlace {
    int listKey = 0;
    size_t index = 0;
};
SeatPlace seatPlace(int seat);

/// The bracket's seven matches with the lines of the finals' layout, whose quarter-finals 2 and 3 draw
/// lines 5-6 and 3-4.
inline constexpr std::array<tournament::BracketMatch, 7> matches = {{
    {1, 1, 2, 2, 9},
    {3, 5, 4, 6, 10},
    {5, 3, 6, 4, 11},
    {7, 7, 8, 8, 12},
    {9, 9, 10, 11, 13},
    {11, 10, 12, 12, 14},
    {13, 13, 14, 14, 15},
}};

/// A seat as the lists tell it: unknown while its list has not come, empty past the list's end. A winner's
/// seat is never empty: without him the lines stay as they are.
tournament::Seat seatOf(const Vey_LastAlienWarDataManager& data, int seat);

/// The title over the countdown, or the title of a phase being fought.
struct Title {
    /// Shown in place of the countdown; empty while the countdown shows.
    std::string current;
    /// Over the countdown.
    std::string countdown;
};
/// None for a phase that the window does not know, which keeps the title as it was.
std::optional<Title> titleOf(FinalsStatus status, uint8_t round);

/// Replay buttons 1 to 4 are the quarter-finals, 5 and 6 the semi-finals, 7 the final.
std::array<bool, 7> replayButtons(FinalsStatus status, uint8_t round);

/// None once the countdown has ended, which stops it.
std::optional<std::string> countdownText(uint32_t endTime, uint32_t now, FinalsStatus status, uint8_t round);

/// Whether the fights of a phase are over: a later phase, or its own with round 0.
bool phaseIsOver(FinalsStatus status, uint8_t round, int phase);

/// What a record list of a knockout match does: one round of a single fight plays at once.
enum class RecordOpening { list, replay, nothing };
RecordOpening recordOpening(int key, const std::vector<p_alien_finals_round_record>& rounds);

/// Key 41, the first semi-final, is asked for again each time.
inline constexpr int alwaysAskedAgain = 41;

}  // namespace finals
