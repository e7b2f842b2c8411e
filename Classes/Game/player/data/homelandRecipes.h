// What the homeland's recipes take, for the windows of other features that show it (the shop's goods cards).
// The homeland defines these.
#pragma once

#include <cstdint>
#include <optional>

/// False while the homeland is not there.
bool homelandPresent();
/// How many of that item the homeland's recipe for it takes; none where it has no recipe, or while the
/// homeland is not there.
std::optional<uint16_t> homelandRecipeNeed(uint16_t typeId);
