// Lets a host watch for replies that do not fit their field lists. The game only logs them.
#pragma once

#include <functional>
#include <string>

/// Gets a line such as "reply 10425 was cut short" or "reply 10425 left 3 bytes undecoded".
using ReplyFaultObserver = std::function<void(const std::string& fault)>;

/// Returns the observer it replaces. It outlives socket clients.
ReplyFaultObserver setReplyFaultObserver(ReplyFaultObserver observer);
