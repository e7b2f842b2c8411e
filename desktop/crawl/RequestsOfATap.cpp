#include "desktop/crawl/RequestsOfATap.h"

#include <algorithm>

#include "Common/net/RequestWatch.h"
#include "engine/scene/Scheduler.h"

namespace desktop {

RequestsOfATap::RequestsOfATap() {
    // What the game sends by its clock is the game's own when the clock ran before the tap: a timer with an
    // interval scheduled before it. One that the tap scheduled itself, as a request sent a second later, is
    // the tap's; so is what the timers of every frame send, which do what is due since (a window's redraw,
    // the handler of a reply).
    setRequestObserver([this](MessageId id) {
        const engine::Timer* timer = engine::scheduler().calling();
        if (timer && timer->interval > 0 && timer->order <= tapBegan_) own_.push_back(id);
    });
}

RequestsOfATap::~RequestsOfATap() {
    setRequestObserver({});
}

void RequestsOfATap::begin() {
    tapBegan_ = engine::scheduler().scheduledSoFar();
    own_.clear();
}

std::vector<MessageId> RequestsOfATap::ofTheTap(std::vector<MessageId> sent) {
    for (const MessageId id : std::exchange(own_, {})) {
        if (const auto found = std::ranges::find(sent, id); found != sent.end()) {
            sent.erase(found);
        } else {
            // Not yet at the server: taken off when it comes.
            own_.push_back(id);
        }
    }
    return sent;
}

}  // namespace desktop
