// Where the Galactica map shows a ship coming home: the landing's animation, chosen by the home's camp and
// the ship's size, and the markers along the map's edges that light up for each home.
#pragma once

#include <string>

namespace landings {

/// The ships come in three sizes: their seats for each camp.
inline constexpr int bigShip = 5, middleShip = 3, smallShip = 1;

/// The layout of the landing, or empty for a size that no ship has. `arrived` counts the ships that the
/// home has taken in, this one included.
std::string arrivalFile(bool ownHome, int seats, size_t arrived);

/// The markers that a home lights, numbered 1 to 7 along the own edge or the enemy's: the first, and the
/// one taken when the first is busy (0 where the home has only one). None for a home outside 1 to 10.
struct HomeMarkers {
    int first = 0;
    int second = 0;
};
HomeMarkers homeMarkers(int homeID, bool ownHome);

}  // namespace landings
