// For a header of the role's figures: what arrives while a request's wait box is up shows once the box has
// gone. The server sends a fight's gains ahead of the fight's reply; held so, they show once the fight has
// played, since its scene covers the header from the reply on.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Timers.h"

class HeldUnderWait {
public:
    /// Runs it now, or in order with the others once no wait box is up.
    void run(std::function<void()> redraw);
    bool holds() const { return !held_.empty(); }
    /// Whether a wait box, seen or not, is up: a request's reply is awaited.
    static bool waitBoxIsUp();

private:
    void catchUp();

    std::vector<std::function<void()>> held_;
    engine::Timers timers_;
};
