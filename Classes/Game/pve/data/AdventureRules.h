// The adventure's two modes, and what follows an exploration.
#pragma once

#include "Game/pve/data/Zan_ExplorerData.h"

/// At most one is on. Both are off whenever the adventure's window opens.
enum class ExploreMode {
    /// Each result explores again.
    automatic,
    /// A tap spends every try.
    oneKey,
};

bool isOn(ExploreMode mode);
void setOn(ExploreMode mode, bool on);

/// Whether an encounter that was just found is collected at once. Only a levy of coins has to ripen first.
bool isReadyToCollect(const Zan_ExplorerData& encounter, uint32_t now);

/// Whether the player is warned that there is no room for more encounters.
bool isOverCapacity(size_t held, int unlockedPlaces, bool foundOne);
