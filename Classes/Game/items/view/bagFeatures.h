// What the bag's rows ask of the features above the items: the homeland composes seeds, the chat sends
// horns. The features define these, beside the windows that they open.
#pragma once

#include <cstdint>

#include "Common/Engine.h"
#include "Game/items/data/HornKind.h"

class Zan_LayerWindow;

/// Whether the homeland has a seed of that template. False while the homeland is not there.
bool isHomelandSeed(uint16_t typeId);
/// Whether the bag holds enough of the template for a recipe of the homeland.
bool canComposeInHomeland(uint16_t typeId);
/// How many of an owned item to compose into the homeland's recipe or, for a mega stone, to resolve.
Ref<Zan_LayerWindow> homelandComposeWindow(uint64_t itemUid);
/// The bag gives that window this tag, and opens no second one.
inline constexpr int homelandComposeTag = 30;

/// Opens the horn window on the running scene, unless one is open.
void openHornWindow(HornKind tab);
