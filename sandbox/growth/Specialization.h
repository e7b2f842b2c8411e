// The trainer's specialization, which raises the line-up's monsters of its kingdom.
#pragma once

#include <cstdint>
#include <map>

#include "sandbox/Player.h"

namespace sandbox {

/// One of Specialization: none before one is learnt and after it is forgotten.
int16_t learnedSpecialization(Player& player);

/// What the learnt specialization adds to the attack and life of a monster of the kingdom, in hundredths
/// of a per cent, at the trainer's level: the share that its window shows. 0 for any other kingdom.
int specializationShareFor(Player& player, int kingdom);

/// The whole per cent by which the learnt specialization raises detailed figures of every monster of the
/// line-up ("队伍的护甲提高%d%%"), by attribute type, at the trainer's level. Empty when none is learnt.
std::map<int, int> specializationTeamShares(Player& player);

}  // namespace sandbox
