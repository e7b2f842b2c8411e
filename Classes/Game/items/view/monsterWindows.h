// What the items' windows show and open of the monsters, for those windows, which stand below the monsters:
// the bag's monsters tab, a monster piece's target, the handbook and the picker that lists monsters or
// equipment. monsters/view/monsterWindows.cpp makes them.
#pragma once

#include <cstdint>

#include "Common/Engine.h"
#include "Game/items/data/CollectionPage.h"
#include "Game/items/view/rows/BagIcons.h"

class Zan_LayerWindow;

/// An owned monster's icon in the bag's grid; null for one that the player does not own.
Ref<Vey_BagNodeIcon> bagMonsterIcon(uint64_t gerUid, Vey_BagNodeIcon::Use use);
/// The row under the bag's grid for the selected monster, with its level-up and rank-up buttons.
Ref<Node> bagMonsterRow(uint64_t gerUid);

/// The icon of a kind of monster, at no level and rank.
Ref<Node> monsterKindIcon(uint16_t typeId);
/// Opens the details of a kind of monster over the running scene.
void openMonsterKindDetail(uint16_t typeId);

/// The handbook, at one of its pages.
Ref<Zan_LayerWindow> collectionWindow(CollectionPage page);

/// The picker of the spare pieces that refine a piece of equipment.
Ref<Zan_LayerWindow> refineMaterialPicker(uint64_t itemUid);
