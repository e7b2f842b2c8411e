// The monsters' windows that the main scene opens, for the scene, which stands below the monsters.
// monsters/view/lineup/lineUpWindows.cpp makes them.
#pragma once

#include "Common/Engine.h"

class Zan_LayerWindow;

/// The line-up's pages (the team, the equipment), at one of them.
Ref<Zan_LayerWindow> lineUpPages(int page);
