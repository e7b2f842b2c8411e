// The windows that one feature opens of another, so that neither includes the other. Game/FeatureHooks.cpp,
// above every feature, defines these functions.
#pragma once

#include <functional>

#include "Common/Engine.h"

class Zan_LayerWindow;

/// The union's shop, a page of the shops, as the union hall opens it.
Ref<Zan_LayerWindow> unionShopWindow();

/// The king race's short note, with its button that goes to the race, as the emperor's event opens it.
Ref<Zan_LayerWindow> kingRuleWindow();

/// The adventure's pedlar, a shop of the item-shop encounter that the player holds, as the adventure shows
/// it.
Ref<Zan_LayerWindow> pedlarWindow();

/// The campaign's teller of the story of a dungeon or a task at that moment, as the union's worship tells a
/// task's; null where there is no such story or it has no line. `onOver` runs when it has ended or is
/// skipped: pass it through `guarded`.
Ref<Zan_LayerWindow> storyWindow(int storyId, int moment, std::function<void()> onOver);

/// The PVP shop, paid with PVP points, as the arena opens it.
Ref<Zan_LayerWindow> pvpShopWindow();

/// The honour shop, as the camp raids' sign-up opens it.
Ref<Zan_LayerWindow> honorShopWindow();

/// The shop's points page on its diamond goods, where the stone war sends a player to buy a shield.
Ref<Zan_LayerWindow> diamondGoodsWindow();
