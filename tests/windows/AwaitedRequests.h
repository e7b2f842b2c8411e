// What the tests of requests whose reply comes late or never share: the controls of every window, a few at a
// time, and a tap that the player sees waiting for its reply.
#pragma once

#include <set>

#include "Common/net/SerBuffer.h"
#include "bench/EveryWindow.h"
#include "engine/controls/Tappable.h"

namespace hostile {

/// The window's class and the control's selector: the same control in another game.
std::string nameOf(const engine::Tappable& control);

/// A window and one of its parts: the controls whose index is the part's number, modulo the parts. A window
/// with many buttons is tried in several shares, so that none of them takes long.
struct Part {
    static constexpr size_t parts = 6;
    bench::WindowOpener window;
    size_t number = 0;
};

std::vector<Part> everyPart();

/// The windows of the parts, in their order.
std::vector<bench::WindowOpener> windowsOf(const std::vector<Part>& parts);

/// The index'th control that the screen shows, while it takes a tap; none in a fight's result.
Ref<engine::Tappable> controlAt(size_t index);

/// Whether the wait box is up.
bool isWaiting();

/// The requests since the last call, but the heartbeats.
std::vector<MessageId> takeRequests(desktop::Journey& journey);

/// Taps it and lets the request go out: what it asked.
std::vector<MessageId> tapAndTake(desktop::Journey& journey, engine::Tappable& control);

/// Waits until the wait box has gone; false when it outlasts the longest wait. The heartbeats that were kept
/// back meanwhile count for nothing: the silences of many buttons must not add up to a lost connection.
bool lapse(desktop::Journey& journey);

/// The windows shown and the layers of the scene that runs: where the player is, but for the classes left
/// out.
std::vector<std::string> whereThePlayerIs(const std::set<std::string>& leftOut);

}  // namespace hostile
