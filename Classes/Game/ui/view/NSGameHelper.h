// All the display helpers, for a window. A manager includes only the screenless ones, from data/.
#pragma once

#include "Game/ui/data/NSGameHelperPlatform.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
