/*
 * Drives a PendingRequest by running game time and sending notifications, and counts in letGo_ how
 * often its callback fires. One test lets the request go unanswered in three ways, the other
 * answers it or holds it anew.
 */
#include "Common/net/SocketClient.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_Message.h"
#include "engine/core/Notifications.h"
#include "tests/support/game/GameTest.h"

namespace {

class PendingRequestTest : public GameTest {
protected:
    PendingRequestTest() {
        request_.onLetGo([this] { ++letGo_; });
    }

    PendingRequest request_;
    int letGo_ = 0;
};

// Each way in which an unanswered request ends, and that it ends once.
TEST_F(PendingRequestTest, AnUnansweredRequestLetsGoOnceWhenItsWaitLapsesTheConnectionEndsOrItsWindowLeaves) {
    // The Ref keeps the window alive after the last ending takes it off the scene.
    const Ref<Node> window = make<Node>();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"lapse",
         [this] { runSeconds(Zan_Message::usualWaitSeconds + Zan_Message::waitFadeSeconds + 0.1f); }},
        {"connection", [] { engine::notify(SocketClient::connectionEnded); }},
        {"window", [&window] { window->removeFromParent(); }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        letGo_ = 0;
        if (!window->getParent()) show(window);
        request_.await(Zan_Message::usualWaitSeconds);
        request_.tieTo(*window);
        runSeconds(1);
        EXPECT_TRUE(request_.pending() && isWaiting());
        ending();
        runFrames(2);
        EXPECT_FALSE(request_.pending());
        EXPECT_EQ(letGo_, 1);
        // The other endings are tried on a finished request, which must not call back again.
        runSeconds(Zan_Message::usualWaitSeconds + 1);
        engine::notify(SocketClient::connectionEnded);
        EXPECT_EQ(letGo_, 1);
        // A reply that comes after all is not taken for an awaited one.
        EXPECT_FALSE(request_.end());
    }
}

TEST_F(PendingRequestTest, AnsweredItEndsAndDoesNotLetGoLater) {
    // Unlike await(), hold() shows no waiting sign.
    request_.hold(1);
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(request_.end());
    runSeconds(2);
    engine::notify(SocketClient::connectionEnded);
    EXPECT_EQ(letGo_, 0);
    // A second request starts the time over.
    request_.hold(1);
    // With one second from the second hold, the request ends at 1.8: still pending at 1.6, let go
    // by 2.1.
    runSeconds(0.8f);
    request_.hold(1);
    runSeconds(0.8f);
    EXPECT_TRUE(request_.pending());
    runSeconds(0.5f);
    EXPECT_EQ(letGo_, 1);
}

}  // namespace
