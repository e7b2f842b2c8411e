/*
 * Keeps a request marked as pending until end() is called or it is let go: by the lapse timer, by
 * the end of the connection, or when the tied window stops running. Letting go tells the callback
 * and the observers, while end() is silent and returns whether a request was pending.
 */
#include "Game/ui/PendingRequest.h"

#include "Common/net/SocketClient.h"
#include "Game/ui/Zan_Message.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Node.h"

namespace {

constexpr auto lapseTimer = "lapse", tieTimer = "tie";

}  // namespace

PendingRequest::PendingRequest() {
    engine::observe(this, SocketClient::connectionEnded, [this] { letGo(); });
}

PendingRequest::~PendingRequest() {
    endLifetime();
}

void PendingRequest::await(float seconds) {
    Zan_Message::showWait(seconds);
    hold(seconds);
}

void PendingRequest::hold(float seconds) {
    pending_ = true;
    timers_.once(lapseTimer, Zan_Message::waitLasts(seconds), [this] { letGo(); });
}

void PendingRequest::tieTo(Node& window) {
    tie_ = &window;
    timers_.everyFrame(tieTimer, [this] {
        if (!tie_ || !tie_->isRunning()) letGo();
    });
}

bool PendingRequest::end() {
    tie_ = nullptr;
    timers_.cancelAll();
    return std::exchange(pending_, false);
}

void PendingRequest::letGo() {
    if (!pending_) return;
    // Clearing comes before the callback, so a request that the callback starts is not ended here.
    end();
    if (onLetGo_) onLetGo_();
    engine::notify(letGoNotice);
}
