/*
 * Sorts the team's slots into occupied, open and locked places for a strip that shows them in that
 * order. Locks go by place in the strip and not by slot, so a monster is listed whatever slot it
 * stands in.
 */
#include "Game/monsters/data/LineUpPlaces.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"

namespace {

/// By place in the strip.
constexpr std::array<int, teamSize> unlockLevels{0, 0, 0, 10, 20, 30};

}  // namespace

LineUpPlaces LineUpPlaces::of(const std::array<uint64_t, teamSize>& team, int trainerLevel) {
    LineUpPlaces places;
    for (int slot = 0; const uint64_t gerID : team) {
        gerID != 0 ? places.occupied.push_back({slot, gerID}) : places.open.push_back(slot);
        ++slot;
    }
    // Locks are counted from the first place after the monsters. With monsters in slots 0 and 3 at
    // level 15, places 2 to 5 need 0, 10, 20 and 30, so 20 and 30 are locked.
    for (size_t place = places.occupied.size(); place < teamSize; ++place) {
        if (trainerLevel < unlockLevels[place]) places.lockLevels.push_back(unlockLevels[place]);
    }
    // One empty slot is given up for each lock, from the back: in that example 1, 2, 4, 5 becomes
    // 1, 2. There are as many empty slots as places checked, so the size cannot fall below 0.
    places.open.resize(places.open.size() - places.lockLevels.size());
    return places;
}

LineUpPlaces LineUpPlaces::ofPlayer() {
    std::array<uint64_t, teamSize> team{};
    std::ranges::transform(Zan_TeamData::getInstance()->getTeam(), team.begin(),
                           [](const TeamSlot& slot) { return slot.getGer() ? slot.gerID : 0; });
    return of(team, Zan_RoleData::getInstance()->getLevel());
}

std::optional<int> LineUpPlaces::placeOf(uint64_t gerID) const {
    const Occupied* place = findBy(occupied, &Occupied::gerID, gerID);
    // `occupied` is one block, so the distance from its start is the index.
    return place ? std::optional(static_cast<int>(place - occupied.data())) : std::nullopt;
}
