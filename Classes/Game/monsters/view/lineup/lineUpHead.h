// The heads of the player's own six places, for a window's HeadStrip.
#pragma once

#include "Game/monsters/data/LineUpPlaces.h"
#include "Game/monsters/view/Zan_NodeGerAid.h"

/// A monster's head calls `onSelect`; an open place puts the monster picker in the window's place.
Ref<Zan_NodeGerAid> makeLineUpHead(const LineUpPlaces& places, int index, Zan_LayerWindow& window,
                                   Zan_NodeGerAid::OnTap onSelect);
