// When the next frame is due, for a host that sleeps between frames. A frame follows every frame in which
// something moved, ran or changed; otherwise the next is due when the earliest timer is, or when input or
// another thread brings something. Render thread, but for `wakeHost`.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Timers.h"

namespace engine {

class Node;

/// How long after the start of the last frame the next one is due, in unscaled seconds: 0 when it is due at
/// once (the frame drew something new, a timer or posted work ran in it, a timer of every frame keeps the
/// frames coming, a finger is down, the scenes change, something asked or a wake came), the earliest that a
/// timer or `askForFrame` names, or infinity when only input or `wakeHost` can change what it would show. A
/// host may sleep until then, and wakes early for input and for `wakeHost`.
float secondsToNextFrame();
/// Brings a frame within that many seconds, at once by default: for a change that only a watch would see.
void askForFrame(float seconds = 0);
/// Any thread: the next frame is due at once, and a host that sleeps is woken, for what another thread has
/// brought, such as a reply. `post` does it too.
void wakeHost();
/// How a host that sleeps between frames is woken: called on the thread that calls `wakeHost`.
void setWakeHook(std::function<void()> hook);

/// A timer of every frame that brings no frame of its own: it runs in every frame that comes, for what
/// follows changes made elsewhere, each of which brings a frame (a touch, a reply, a timer, a changed node or
/// `askForFrame`). A timer of that name in the set is replaced, as by `Timers::every`.
void watch(Timers& timers, std::string_view name, TimerCallback callback);
/// While the node is on the scene the frames keep coming: for a node whose watch moves something with time.
void keepFramesComing(Node& node);

}  // namespace engine
