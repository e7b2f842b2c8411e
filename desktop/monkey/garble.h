// What a hostile server does to a reply.
#pragma once

#include <vector>

#include "desktop/monkey/Dice.h"

namespace desktop {

/// Mostly leaves the fields well-formed, with a few values at the edges of their range.
void garble(std::vector<uint8_t>& fields, Dice& dice);

}  // namespace desktop
