// The byte rule of scrambled ".xb" files, shared by the game and the packager.
#pragma once

#include <bit>
#include <cstdint>

#ifndef LARKVANE_TABLE_MASK
#define LARKVANE_TABLE_MASK 0x5A
#endif

inline constexpr uint8_t defaultTableMask = LARKVANE_TABLE_MASK;

constexpr uint8_t scrambleByte(uint8_t byte, uint8_t mask) {
    return std::rotl(static_cast<uint8_t>(byte ^ mask), 4);
}

constexpr uint8_t unscrambleByte(uint8_t byte, uint8_t mask) {
    return std::rotl(byte, 4) ^ mask;
}
