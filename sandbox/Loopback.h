// Sockets that listen on the loopback address and never block.
#pragma once

#include <cstdint>

#include "engine/platform/Descriptor.h"

namespace sandbox {

/// On a free port; empty when that fails.
engine::Descriptor listenOnLoopback(int backlog = 128);
/// Empty when nobody is waiting.
engine::Descriptor acceptFrom(const engine::Descriptor& listener);

uint16_t portOf(const engine::Descriptor& socket);
uint16_t peerPortOf(const engine::Descriptor& socket);

}  // namespace sandbox
