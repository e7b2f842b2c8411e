// The windows in which the fights of a 3v3 match and of two pairs end.
#pragma once

#include <functional>

#include "Common/Engine.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "engine/scene/Node.h"

/// `watchAgain` restarts the match in the same scene, and removes the window.
Ref<Node> resultWindowOf(const GroupBattleSetup& match, std::function<void()> watchAgain);
Ref<Node> resultWindowOf(const DoubleBattleSetup& match);
