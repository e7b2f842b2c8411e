// Opens a monster's details over the running scene, from any icon or row.
#pragma once

#include <cstdint>

/// Of an owned monster.
void openGerDetail(uint64_t uid);
/// Of a kind, in one of its forms.
void openGerDetailByType(uint16_t typeId, int form = 1);
