// What several of the bag's windows open.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"

class Zan_LayerWindow;

enum class CollectionKind { monsters = 0, equipment = 1, goods = 2, trainerEquipment = 3 };

/// The handbook, in the window's place.
void openCollection(Zan_LayerWindow& window, CollectionKind kind);
/// In place of the main scene's feature window.
void openFormulaSale();
/// Takes what a box gave from the shop manager; nothing opens after a refusal.
void showOpenedBox();
/// The monster or the equipment that such pieces have been composed into.
void showComposed(RewardKind kind, uint16_t pieceTid);
