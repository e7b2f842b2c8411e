/*
 * Works out a match's lines from its three seats and looks up the next place in the race's match
 * table, keeping no state.
 */
#include "Game/pvp/tournament/BracketRules.h"

#include <algorithm>

namespace tournament {

std::optional<std::array<bool, 2>> matchLines(const Seat& first, const Seat& second, const Seat& winner) {
    using enum Seat::State;
    if (winner.state == unknown) return std::nullopt;
    // Tested before the players' seats, because an empty winner's seat hides both lines even while
    // those are unknown.
    if (winner.state == empty) return std::array{false, false};
    if (first.state == unknown || second.state == unknown) return std::nullopt;
    const auto onPath = [&](const Seat& seat) { return seat.isFilled() && seat.roleId == winner.roleId; };
    return std::array{onPath(first), onPath(second)};
}

int racePlaceAbove(int pos) {
    // Place 4 is the second seat of {3, 3, 4, 4, 10}, so the answer is 10.
    const auto found = std::ranges::find_if(
        raceMatches, [pos](const BracketMatch& match) { return match.first == pos || match.second == pos; });
    return found == raceMatches.end() ? 0 : found->winner;
}

}  // namespace tournament
