// The union's worship tasks, which the tasks keep among their own: the union's hall and its worship window
// read them and claim them. The tasks define these; while the tasks are not there, none is found and nothing
// is kept or sent.
#pragma once

#include "Game/player/data/TaskMessages.h"

/// The first that the server has listed.
const Vey_TaskServerData* firstWorshipTask();
const Vey_TaskServerData* worshipTask(uint32_t taskId);

/// What the last fight of a worship task earned.
uint32_t worshipRewardNumber();
void setWorshipRewardNumber(uint32_t number);

/// Asks for a task's rewards. False when nothing was sent.
bool claimTask(uint32_t taskId);
