// Opens a monster's details over the running scene, from any icon or row.
#pragma once

#include <cstdint>

/// Of an owned monster.
void openGerDetail(uint64_t uid);
/// Of a kind, in its first form.
void openGerDetailByType(uint16_t typeId);
