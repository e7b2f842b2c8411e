// The windows that the items' windows open from the monsters' side, for those windows, which stand below the
// monsters: the picker that lists monsters or equipment. monsters/view/monsterWindows.cpp makes them.
#pragma once

#include <cstdint>

#include "Common/Engine.h"

class Zan_LayerWindow;

/// The picker of the spare pieces that refine a piece of equipment.
Ref<Zan_LayerWindow> refineMaterialPicker(uint64_t itemUid);
