#include "Game/raids/data/GalacticaLandings.h"

namespace landings {

std::string arrivalFile(bool ownHome, int seats, size_t arrived) {
    const std::string side = ownHome ? "our" : "enemy";
    switch (seats) {
        case bigShip: return "ccbfiles/obj_galactica_" + side + "_bigarrived.ccbi";
        case middleShip: return "ccbfiles/obj_galactica_" + side + "_middlearrived.ccbi";
        case smallShip:
            return "ccbfiles/obj_galactica_" + side + "_smallarrived_" + (arrived > 1 ? "2" : "1") + ".ccbi";
        default: return {};
    }
}

HomeMarkers homeMarkers(int homeID, bool ownHome) {
    constexpr int homes = 10;
    if (homeID < 1 || homeID > homes) return {};
    // Homes 1 and 10, 2 and 9 and so on stand at the same place of the map as each camp sees it.
    const int place = homeID <= homes / 2 ? homeID : homes + 1 - homeID;
    constexpr HomeMarkers own[] = {{1, 2}, {3, 0}, {4, 0}, {5, 0}, {6, 7}};
    constexpr HomeMarkers enemy[] = {{6, 7}, {5, 0}, {4, 0}, {3, 0}, {1, 2}};
    return (ownHome ? own : enemy)[place - 1];
}

}  // namespace landings
