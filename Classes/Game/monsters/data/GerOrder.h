// The order in which monsters are listed.
#pragma once

#include "Game/monsters/data/GerData.h"

/// The monster with the smaller key comes first: the line-up, the partners, the rest, and within each the
/// energy blocks last; then by star and rank, level and kind. One without a template closes its group.
uint64_t gerOrderKey(const GerData& monster, const GerTemplete* kind, bool inTeam);
