// The window in which each kind of fight ends: a table of Game/ResultWindows.cpp, which knows every feature.
#pragma once

#include "Common/Engine.h"
#include "Game/battle/data/FightOutcome.h"
#include "engine/scene/Node.h"

// The scene adds the window over itself and takes no more touches. Given null, it lets a tap leave the
// battle.

Ref<Node> resultWindowOf(const FightOutcome& outcome);
