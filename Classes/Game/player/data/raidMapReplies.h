// The replies with which a raid's map opens, for the windows of other features that give way to it. The
// raids define them.
#pragma once

#include <span>

#include "Common/net/Messaging.h"

/// The Twins', Galactica's, Karos' and the dragon's, in that order.
std::span<const MessageId> raidMapReplies();
