// The byte rule of scrambled ".xb" files, shared by the game and the packager.
#pragma once

#include <bit>
#include <cstdint>

// A build can choose another with the CMake setting LARKVANE_TABLE_MASK.
inline constexpr uint8_t defaultTableMask = 0x5A;

constexpr uint8_t scrambleByte(uint8_t byte, uint8_t mask) {
    return std::rotl(static_cast<uint8_t>(byte ^ mask), 4);
}

constexpr uint8_t unscrambleByte(uint8_t byte, uint8_t mask) {
    return std::rotl(byte, 4) ^ mask;
}
