/*
 * Forwards to the race entrance, so callers need not include its header.
 */
#include "Game/player/data/raceKing.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"

uint32_t raceKingID() {
    return findEntrance<Vey_PerfectRaceInterface>()->getKingID();
}
