// What several of the bag's windows open.
#pragma once

#include <functional>

#include "Game/items/data/CollectionPage.h"
#include "Game/player/data/RewardTempleteValue.h"

class Zan_LayerWindow;

/// The handbook, in the window's place.
void openCollection(Zan_LayerWindow& window, CollectionPage page);
/// In place of the main scene's feature window. Its close opens the bag, or goes back this way to the window
/// that the player opened it from.
void openFormulaSale(std::function<void()> wayBack = {});
/// Takes what a box gave from the shop manager; nothing opens after a refusal.
void showOpenedBox();
/// The monster or the equipment that such pieces have been composed into.
void showComposed(RewardKind kind, uint16_t pieceTid);
