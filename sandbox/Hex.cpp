/*
 * Converts bytes to hex text and back through one table, in which a digit's position is its value.
 */
#include "sandbox/Hex.h"

#include <cctype>

namespace sandbox {
namespace {

constexpr std::string_view digits = "0123456789abcdef";

}  // namespace

std::string toHex(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::optional<SerBuffer> fromHex(std::string_view text) {
    SerBuffer bytes;
    // The first digit of a pair, held until the second comes: "a" then "7" write 0xa7, even with
    // blanks between.
    std::optional<size_t> high;
    for (const unsigned char character : text) {
        if (std::isspace(character)) continue;
        const size_t digit = digits.find(static_cast<char>(std::tolower(character)));
        if (digit == std::string_view::npos) return {};
        if (high) bytes.WriteUINT8(static_cast<uint8_t>(*high << 4 | digit));
        high = high ? std::nullopt : std::optional(digit);
    }
    if (high) return {};
    return bytes;
}

}  // namespace sandbox
