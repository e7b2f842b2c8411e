// What the bag's rows ask of the features above the items: the homeland composes seeds, the chat sends
// horns, the shop's manager opens boxes. The features define these, beside the windows that they open.
#pragma once

#include <cstdint>

#include "Common/Engine.h"
#include "Game/items/data/HornKind.h"
#include "Game/player/data/RewardTempleteValue.h"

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

/// The bag's boxes are opened by the shop's manager, which shares what they give with the summons' draws.
namespace bagBoxes {

/// Makes the manager, so that it hears a box's reply before the window that asks for it.
void listenFirst();
/// From a request until its reply, or until it lets go.
bool opening();
void open(uint16_t itemType);
void openMany(uint16_t itemType, uint8_t count);
/// What the single boxes opened gave, gathered until now; they are taken.
RewardValues takeOpened();
/// What the last opening of several boxes gave.
const RewardValues& openedMany();

}  // namespace bagBoxes
