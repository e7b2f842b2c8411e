// Bytes as text, for the wire log, journeys and tests.
#pragma once

#include "Common/net/SerBuffer.h"

namespace sandbox {

/// Two lower-case digits a byte.
std::string toHex(std::span<const uint8_t> bytes);
/// Blanks are ignored. None when the rest is not pairs of hex digits.
std::optional<SerBuffer> fromHex(std::string_view text);

}  // namespace sandbox
