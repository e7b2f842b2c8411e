// Opens an item's details over the running scene, from any icon or row.
#pragma once

#include <cstdint>

/// Of an owned item.
void openItemDetail(uint64_t uid);
void openItemDetailByType(uint16_t typeId);
