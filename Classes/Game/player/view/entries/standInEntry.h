// The buttons of features whose entrance the library does not have yet, so that no screen has holes.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

/// A tap on it says that the feature is not available.
Ref<Zan_LayerWindow> standInEntry(int type);
