// The twelve places of a ranked party's joint line-up: 0 to 5 are the leader's half, 6 to 11 the
// teammate's. A monster's code names its half and its place in it: 101 to 106, or 201 to 206.
#pragma once

#include <optional>
#include <string>

#include "Game/monsters/data/Vey_DoubleMatch_Team_Member.h"

inline constexpr int doubleMatchPlaces = 12;
inline constexpr int doubleMatchHalf = 6;

constexpr uint32_t placeCode(int place) {
    return place < doubleMatchHalf ? 101 + place : 195 + place;
}

/// None for a code whose place in the half is not 1 to 6.
constexpr std::optional<int> placeOfCode(uint32_t code, int half) {
    const int inHalf = static_cast<int>(code % 100);
    if (inHalf < 1 || inHalf > doubleMatchHalf) return std::nullopt;
    return half * doubleMatchHalf + inHalf - 1;
}

/// A monster of the line-up, by its member and its index among the member's monsters.
struct DoubleMatchSeat {
    size_t member = 0;
    size_t monster = 0;
};

/// Who stands where, as a line-up of two members says; a place that two claim goes to the later.
std::array<std::optional<DoubleMatchSeat>, doubleMatchPlaces> seatsOf(
    const std::vector<Vey_DoubleMatch_Team_Member>& lineup, size_t leader, std::optional<size_t> mate);

/// Moves the monster on one place to another, swapping with any monster there, and gives both the codes
/// of their new places. False, and nothing changes, for a place outside 0 to 11 or an empty start.
bool moveInLineup(std::vector<Vey_DoubleMatch_Team_Member>& lineup,
                  std::array<std::optional<DoubleMatchSeat>, doubleMatchPlaces>& seats, int from, int to);

/// The template's name for the stage that the quality reaches, and " +n" for the steps past it.
std::string doubleMatchMonsterName(uint16_t typeId, int quality);
