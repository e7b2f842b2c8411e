#include "desktop/crawl/RequestsOfATap.h"

#include <algorithm>

#include "Common/net/RequestWatch.h"
#include "engine/scene/Scheduler.h"

namespace desktop {

RequestsOfATap::RequestsOfATap() {
    // What the game sends from a timer is the game's own when the timer ran before the tap: a timer that the
    // tap scheduled itself, as a request sent a frame later, is the tap's.
    setRequestObserver([this](MessageId id) {
        const std::optional<uint64_t> timer = engine::scheduler().callingScheduledAt();
        if (timer && *timer <= tapBegan_) own_.push_back(id);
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
