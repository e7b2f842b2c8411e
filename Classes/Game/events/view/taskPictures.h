// A task's template on the screen: its icon and its rewards. A null sprite is skipped.
#pragma once

#include "Common/Engine.h"
#include "Game/player/data/Vey_TaskConfigure.h"

void setAchievmentIcon(const Vey_TaskData& task, Sprite* sprite);
void setIcon(const Vey_TaskReward& reward, Sprite* sprite);
/// The first reward, if there is one.
void setRewardIcon(const Vey_TaskData& task, Sprite* sprite);
/// The rewards side by side, from the node's origin to the right.
Ref<Node> createRewardNode(const Vey_TaskData& task);
