// Which of the requests sent while the crawl taps a control the tap sent: not those that the game's own
// clocks send meanwhile, as the report that a fresh game sends at its first second's tick, or what a
// window's clock asks for every so often.
#pragma once

#include <vector>

#include "Common/net/Wire.h"

namespace desktop {

/// Watches what the game sends, from its creation to its end.
class RequestsOfATap {
public:
    RequestsOfATap();
    ~RequestsOfATap();
    RequestsOfATap(const RequestsOfATap&) = delete;
    RequestsOfATap& operator=(const RequestsOfATap&) = delete;

    /// A tap begins: from here on, what a timer scheduled before now sends is the game's own, and what the
    /// game sent before is forgotten.
    void begin();
    /// Of the requests sent since the tap began, as the server saw them, those that the tap sent: one of the
    /// game's own is taken off for each that it sent, the first of its id.
    std::vector<MessageId> ofTheTap(std::vector<MessageId> sent);

private:
    uint64_t tapBegan_ = 0;
    /// The game's own requests, by id, that no `ofTheTap` has taken off yet.
    std::vector<MessageId> own_;
};

}  // namespace desktop
