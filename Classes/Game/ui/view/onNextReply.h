// For a button that opens a window once a reply has come, and has no listener of its own to wait with:
//
//     onNextReply(entrance, FamilyTekInfoReply::id, [] { ... });
//
// The wait is a child of the node and ends with it, so the callback never outlives the button.
#pragma once

#include <functional>

#include "Common/Engine.h"
#include "Common/net/Messaging.h"

/// Once, after every listener that came before has seen the reply. A second wait for the same id on the
/// same node takes the place of the first.
void onNextReply(Node& owner, MessageId id, std::function<void()> then);
