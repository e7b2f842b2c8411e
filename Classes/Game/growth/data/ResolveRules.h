// What may be resolved, and how the choice that the item store keeps is made and shown.
#pragma once

#include "Game/items/data/ItemStore.h"

using ResolveChoices = std::vector<ResolveChoice>;

inline constexpr size_t resolveSlotCount = 10;
/// In the order of the bag's tabs, the slots and the automatic selection's rows.
inline constexpr std::array resolveKinds{ResolveKind::monster, ResolveKind::equipment, ResolveKind::rune,
                                         ResolveKind::trainerEquipment};

/// Whether it is still owned, of a star that resolves, and neither lined up, worn, in the mirror nor at work.
bool canResolve(ResolveChoice choice);
/// Whether the player is asked before it goes.
bool isHighStarMaterial(ResolveChoice choice);
/// All of the kind that can be resolved, from the end of its list.
ResolveChoices resolveCandidates(ResolveKind kind);
/// Kind by kind, as the slots show them.
ResolveChoices inSlotOrder(ResolveChoices choices);

// The selection.

bool isInSelectedArray(ResolveChoice choice);
/// When all slots are taken, a new choice takes the place of the latest.
void toggleResolveChoice(ResolveChoice choice);
/// The selection outlives the screen, so what it names may since have been sold or put to use.
void dropUnresolvableChoices();

// The automatic selection.

bool isAnyResolveFilterOn();
/// One of each kind in turn, of the stars that are switched on.
ResolveChoices automaticResolveChoices();
/// The switches are stored for each role.
void loadResolveFilters();
void saveResolveFilters();
