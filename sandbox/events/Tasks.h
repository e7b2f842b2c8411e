// A player's tasks, for the features that hand them out or move them on.
#pragma once

#include "Game/player/data/TaskMessages.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "sandbox/Player.h"

namespace sandbox {

const TaskTable& taskTable();
const Vey_TaskServerData* findTask(Player& player, uint32_t taskId);

// These take ids of the table, and push the change.

/// Adds the task if need be. It is claimable once the progress reaches its target.
void setTaskProgress(Player& player, uint32_t taskId, uint32_t progress);
void removeTask(Player& player, uint32_t taskId);

/// What play counts toward the tasks: the kinds of their conditions.
enum class TaskCount : uint16_t {
    firstChapter = 100,
    stageWins = 201,
    explorations,
    arenaFights,
    summons,
    energyClaims,
    energyGifts,
    monsterLevelUps,
    coinCats,
    trainerLevel = 301,
    kindsCollected,
    arenaWins,
    coinsGained,
    unionDonations = 401,
    unionChapterFights,
};

/// Moves on every running task of that kind, by so much, and pushes the change.
void countForTasks(Player& player, TaskCount kind, uint32_t amount = 1);
/// For a kind that counts what the player has: the running tasks of that kind reach the amount.
void reachForTasks(Player& player, TaskCount kind, uint32_t amount);

}  // namespace sandbox
