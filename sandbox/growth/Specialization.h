// The trainer's specialization, which raises the line-up's monsters of its kingdom.
#pragma once

#include <cstdint>

#include "sandbox/Player.h"

namespace sandbox {

/// One of Specialization: none before one is learnt and after it is forgotten.
int16_t learnedSpecialization(Player& player);

/// What the learnt specialization adds to the attack and life of a monster of the kingdom, in hundredths
/// of a per cent, at the trainer's level: the share that its window shows. 0 for any other kingdom.
int specializationShareFor(Player& player, int kingdom);

}  // namespace sandbox
