// What a request sets while its reply is awaited: a button that stays quiet, a window that holds its
// redraw, a purchase that the reply must match. The reply's handler ends it; if no reply comes, it lets go
// when its wait box lapses, when the connection ends, and with its owner, or with the window that it is
// tied to, so that the same button sends again. Managers may include this.
//
//     PendingRequest opening_;
//     opening_.await(boxWaitSeconds);  // and in the reply's handler: opening_.end();
#pragma once

#include <functional>
#include <string_view>

#include "Common/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/Timers.h"

class PendingRequest : public engine::Tracked {
public:
    /// Notified when a request lets go without a reply: a window that held its redraw for it catches up.
    static constexpr std::string_view letGoNotice = "PENDING_REQUEST_LET_GO";

    PendingRequest();
    ~PendingRequest();

    /// Shows the wait box for the seconds, and holds as long as it does.
    void await(float seconds);
    /// Holds as long as a wait box of the seconds would, without one: the window shows that it waits.
    void hold(float seconds);
    /// Lets go also when the node leaves the screen: for what a manager holds on behalf of a window.
    void tieTo(Node& window);
    /// The reply came, or the request is withdrawn. Answers whether it was pending, so that a handler of a
    /// reply that others may cause too can tell its own: `if (!asked_.end()) return;`.
    bool end();

    bool pending() const { return pending_; }
    explicit operator bool() const { return pending_; }

    /// What the owner undoes when the request lets go without a reply.
    void onLetGo(std::function<void()> undo) { onLetGo_ = std::move(undo); }

private:
    void letGo();

    bool pending_ = false;
    std::function<void()> onLetGo_;
    engine::Timers timers_;
    Weak<Node> tie_;
};
