// The shop that takes resolve coins, which the resolve window opens over itself. The shop makes it.
#pragma once

#include "Common/Engine.h"

class Zan_LayerWindow;

Ref<Zan_LayerWindow> resolveShopWindow();
