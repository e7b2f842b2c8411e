// A player's tasks, for the features that hand them out or move them on.
#pragma once

#include "Game/events/data/TaskMessages.h"
#include "Game/events/data/Vey_TaskConfigure.h"
#include "sandbox/Player.h"

namespace sandbox {

const TaskTable& taskTable();
const Vey_TaskServerData* findTask(Player& player, uint32_t taskId);

// These take ids of the table, and push the change.

/// Adds the task if need be. It is claimable once the progress reaches its target.
void setTaskProgress(Player& player, uint32_t taskId, uint32_t progress);
void removeTask(Player& player, uint32_t taskId);

}  // namespace sandbox
