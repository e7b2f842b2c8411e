// Dresses a trainer's portrait.
#pragma once

#include <cstdint>

#include "Common/Engine.h"

namespace NSGameHelper {

/// A trainer's portrait: the monster or skin of the head code, or for code 0 the face of the title. False
/// when there is none such.
bool setRoleIcon(Sprite* sprite, bool isMale, uint32_t headId, int titleId);

}  // namespace NSGameHelper
