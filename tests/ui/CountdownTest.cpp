/*
 * Checks a countdown toward a moment on the server's clock, by the order of its calls. Ticks and
 * the end go into one list, calls_, so a test sees both the values and where the end falls among
 * them. Time passes with frames, or for the server's clock alone through its heartbeat.
 */
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/ui/view/Countdown.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

// Marks the end in calls_; it must differ from 0, which is a tick of its own.
constexpr int zero = -1;

class CountdownTest : public engine::EngineTest {
protected:
    ~CountdownTest() override { SocketClient::destroyInstance(); }

    static int64_t serverTime() { return SocketClient::getInstance()->getServerTime(); }
    static void skipServerClock(float seconds) { SocketClient::getInstance()->getHeartBit().Tick(seconds); }

    void start(int64_t endTime) {
        countdown_.start(
            endTime, [this](int left) { calls_.push_back(left); }, [this] { calls_.push_back(zero); });
    }

    // Declared before countdown_, which is built from a reference to it.
    Ref<Node> owner_ = show(make<Node>());
    Countdown countdown_{*owner_};
    std::vector<int> calls_;
};

TEST_F(CountdownTest, CallsBackEachSecondAndOnceAtZero) {
    const int64_t end = serverTime() + 3;
    start(end);
    runSeconds(5);
    EXPECT_FALSE(countdown_.isRunning());
    // This end was already reported, so starting again adds only the last 0.
    start(end);
    runSeconds(1);
    EXPECT_THAT(calls_, ElementsAre(3, 2, 1, 0, zero, 0));
}

TEST_F(CountdownTest, IsSilentOffTheScreenAndThenCatchesUp) {
    start(serverTime() + 10);
    owner_->removeFromParent(engine::Cleanup::no);
    runSeconds(4.5f);
    show(owner_);
    runFrames();
    EXPECT_THAT(calls_, ElementsAre(10, 6));
}

TEST_F(CountdownTest, ARedrawJustAsTimeRunsOutDoesNotLoseTheEnd) {
    const int64_t end = serverTime() + 1;
    start(end);
    skipServerClock(1.5f);
    // Here the end is past but not yet reported, so it still has to come.
    start(end);
    runFrames(3);
    EXPECT_THAT(calls_, ElementsAre(1, 0, zero));
}

TEST_F(CountdownTest, TheEndMayStartTheNextCount) {
    countdown_.startIn(1, {}, [this] { start(serverTime() + 1); });
    runSeconds(3);
    EXPECT_THAT(calls_, ElementsAre(1, 0, zero));
}

}  // namespace
