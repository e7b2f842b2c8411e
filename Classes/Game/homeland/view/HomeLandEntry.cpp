/*
 * Marks the homeland button by looking through the player's own machines for one that is empty or
 * ripe.
 */
#include "Game/homeland/view/HomeLandEntry.h"

#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/player/Vey_FunctionManager.h"

bool Vey_NodeHomeLandEntry::hasNews() const {
    return std::ranges::any_of(
        findEntrance<Vey_HomeLandInterface>()->getSelfHomeStead().machines,
        [](const auto& machine) { return machine.canSeeding() || machine.isMature(); });
}
