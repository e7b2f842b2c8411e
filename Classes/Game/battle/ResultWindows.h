// The table of the window in which each kind of fight ends.
#pragma once

#include "Common/Engine.h"
#include "Game/battle/data/FightOutcome.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "engine/scene/Node.h"

// The scene adds the window over itself and takes no more touches. Given null, it lets a tap leave the
// battle.

Ref<Node> resultWindowOf(const FightOutcome& outcome);
/// `watchAgain` restarts the match in the same scene, and removes the window.
Ref<Node> resultWindowOf(const GroupBattleSetup& match, std::function<void()> watchAgain);
Ref<Node> resultWindowOf(const DoubleBattleSetup& match);
