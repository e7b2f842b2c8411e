// The colours of "quality.xml", for texts that have no node yet.
#pragma once

#include <optional>

#include "Common/Engine.h"

/// None without such an entry.
std::optional<Color> qualityColor(int quality);
