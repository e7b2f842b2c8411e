// The two horns, which the bag holds as items and the chat sends.
#pragma once

#include <cstdint>

/// A little horn is heard on the sender's server, a big one on all.
enum class HornKind : uint8_t { little = 1, big = 2 };
