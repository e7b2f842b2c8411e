// The whole line-up of any trainer, as the team comparison and the emperor's showcase ask for it.
#pragma once

#include "Game/monsters/data/TeamDetail.h"
#include "sandbox/Player.h"

namespace sandbox {

/// The player's own as he has dressed it; a townsperson's dressed by his rank. An id that is nobody's gets
/// somebody's team, as the short view does.
TeamDetail teamDetailOf(Player& player, uint32_t roleID);

}  // namespace sandbox
