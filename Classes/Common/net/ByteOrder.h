// Conversions between the host's byte order and the wire's, which is big-endian.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

// Reversing bytes twice restores them, so the same functions serve for reading and for writing.
struct ByteOrder {
    // The swaps are unconditional, which gives big-endian bytes on a little-endian host alone.
    static_assert(std::endian::native == std::endian::little);

    static constexpr uint16_t SwapInt16(uint16_t value) { return __builtin_bswap16(value); }
    static constexpr uint32_t SwapInt32(uint32_t value) { return __builtin_bswap32(value); }
    static constexpr uint64_t SwapInt64(uint64_t value) { return __builtin_bswap64(value); }
    static constexpr float SwapFloat32(float value) {
        // The bits are swapped as an integer; a numeric conversion would change them.
        return std::bit_cast<float>(SwapInt32(std::bit_cast<uint32_t>(value)));
    }
    static constexpr double SwapFloat64(double value) {
        return std::bit_cast<double>(SwapInt64(std::bit_cast<uint64_t>(value)));
    }

    template <std::unsigned_integral T>
    static constexpr T swap(T value) {
        // Picks the swap by width: the 16-bit value 0x1234 becomes 0x3412, while a single byte
        // reaches the last return unchanged.
        if constexpr (sizeof(T) == 2) return SwapInt16(value);
        if constexpr (sizeof(T) == 4) return SwapInt32(value);
        if constexpr (sizeof(T) == 8) return SwapInt64(value);
        return value;
    }
};
