// The feedback desk: it thanks for one message every ten minutes.
#include "Game/social/data/FeedbackMessages.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

constexpr uint32_t pauseSeconds = 600;
// Both limits count bytes, not characters: at three bytes for a Chinese character in UTF-8, a
// title holds 20 of them.
constexpr size_t titleBytes = 60;
constexpr size_t contentBytes = 400;

struct FeedbackState {
    static constexpr auto name = "feedback";
    uint32_t lastTime = 0;
    void fields(auto& io) { io(lastTime); }
};

FeedbackResult receive(Player& player, const Feedback& request) {
    uint32_t& last = player.state<FeedbackState>().lastTime;
    // Zero means that nothing was accepted yet. The pause includes its last second: 600 seconds
    // after a message is refused, 601 passes.
    if (last != 0 && player.now() - last <= pauseSeconds) return {2};
    if (request.title.empty()) return {3};
    if (request.title.size() > titleBytes) return {4};
    if (request.content.empty()) return {5};
    if (request.content.size() > contentBytes) return {6};
    // Only an accepted message starts the pause, so a refused one can be corrected and sent at
    // once.
    last = player.now();
    return {FeedbackResult::accepted};
}

}  // namespace

void serveFeedback(Server& server) {
    server.answer([](Player&, const FeedbackOpen&) { return FeedbackOpenReply{1}; });
    server.answer(receive);
}

}  // namespace sandbox
