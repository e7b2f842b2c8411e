// The orders and looks of the union war's screens, as plain functions.
#pragma once

#include "Game/ui/view/LayoutBinder.h"
#include "Game/union/data/UnionWarRecords.h"

/// The fighter selection: the chosen come first, then the higher level, then the stronger. A level never
/// lifts an unchosen member over a chosen one.
bool comesFirstForSelection(const Vey_FamilyMember& first, const Vey_FamilyMember& second,
                            const std::vector<uint32_t>& chosen);
bool comesFirstByFightPower(const Vey_FamilyMember& first, const Vey_FamilyMember& second);
bool comesFirstByLevel(const Vey_FamilyMember& first, const Vey_FamilyMember& second);

/// The figures, and the digits of the stars.
void loadWarPictures();

/// A count of stars as three digits: the frames "00.png" to "09.png".
std::array<std::string, 3> starDigitFrames(uint32_t stars);
using StarDigits = std::array<Member<Sprite>, 3>;
void showStarDigits(const StarDigits& digits, uint32_t stars);

/// The first `count` of the marks show, and the rest hide.
template <size_t N>
void showFirst(const std::array<Member<Node>, N>& marks, size_t count) {
    for (size_t i = 0; i < N; ++i) marks[i]->setVisible(i < count);
}

/// The figure of a fighter by the stars that can still be taken from him: "full", "half" or "empty".
std::string_view figureLookOf(uint8_t starsLeft);
