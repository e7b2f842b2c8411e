// The windows that one feature opens of another, so that neither includes the other. Game/FeatureHooks.cpp,
// above every feature, defines these functions.
#pragma once

#include "Common/Engine.h"

class Zan_LayerWindow;

/// The union's shop, a page of the shops, as the union hall opens it.
Ref<Zan_LayerWindow> unionShopWindow();
