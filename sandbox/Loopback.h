// Sockets that listen on the loopback address and never block.
#pragma once

#include <cstdint>

#include "Common/net/Descriptor.h"

namespace sandbox {

/// On a free port; empty when that fails.
Descriptor listenOnLoopback(int backlog = 128);
/// Empty when nobody is waiting.
Descriptor acceptFrom(const Descriptor& listener);

uint16_t portOf(const Descriptor& socket);
uint16_t peerPortOf(const Descriptor& socket);

}  // namespace sandbox
