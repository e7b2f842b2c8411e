// The knock-out bracket of eight, as plain rules: who meets whom, which place the winner takes, and which
// of the two lines of a match light up for the winner's path. The king race and the world king's finals
// share it; they differ in how their places are numbered and drawn, which each says in a BracketMatch table.
//
// The king race numbers its places 1 to 15: the eight finalists at 1 to 8, the quarter-final winners at 9
// to 12 (1-2, 3-4, 5-6, 7-8), the semi-final winners at 13 (9-11) and 14 (10-12), the champion at 15.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tournament {

/// What a bracket knows of one of its seats.
struct Seat {
    enum class State {
        /// The round that fills it has not been told yet: lines that depend on it stay as they are.
        unknown,
        /// Known to be empty.
        empty,
        filled,
    };
    State state = State::unknown;
    uint32_t roleId = 0;

    static Seat filledBy(uint32_t roleId) { return {State::filled, roleId}; }
    static Seat emptySeat() { return {State::empty, 0}; }
    bool isFilled() const { return state == State::filled; }
};

/// One match: two seats, the line drawn from each, and the seat of its winner. Seats and lines count from 1.
struct BracketMatch {
    int first = 0;
    int firstLine = 0;
    int second = 0;
    int secondLine = 0;
    int winner = 0;
};

/// Whether each of a match's two lines shows; none where it keeps what it showed. A line shows when its
/// player is the one who took the winner's seat, and both hide while that seat is empty.
std::optional<std::array<bool, 2>> matchLines(const Seat& first, const Seat& second, const Seat& winner);

/// The race's seven matches, with its bracket lines 1 to 14.
inline constexpr std::array<BracketMatch, 7> raceMatches = {{
    {1, 1, 2, 2, 9},
    {3, 3, 4, 4, 10},
    {5, 5, 6, 6, 11},
    {7, 7, 8, 8, 12},
    {9, 9, 11, 11, 13},
    {10, 10, 12, 12, 14},
    {13, 13, 14, 14, 15},
}};

/// The race place that the winner of a place's match takes, or 0 from the champion's.
int racePlaceAbove(int pos);

/// Applies the lines of each match to a bracket: `seatOf(seat)` tells a seat, `showLine(line, visible)`
/// draws one.
template <class SeatOf, class ShowLine>
void showMatchLines(std::span<const BracketMatch> matches, SeatOf seatOf, ShowLine showLine) {
    for (const BracketMatch& match : matches) {
        const auto lines = matchLines(seatOf(match.first), seatOf(match.second), seatOf(match.winner));
        if (!lines) continue;
        showLine(match.firstLine, (*lines)[0]);
        showLine(match.secondLine, (*lines)[1]);
    }
}

}  // namespace tournament
