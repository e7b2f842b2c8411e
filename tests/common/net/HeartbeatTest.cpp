/*
 * Tests the heartbeat, the server clock and what the player sees when the connection is lost,
 * against a sandbox server that can drop the link or fall silent. How a loss is handled depends on
 * the AutoConnect level: it is not reported, or a box offers a way back to the login or into the
 * game. A typical case connects, sets the level, loses the link, taps the box and lets everything
 * settle before it looks at the scene.
 */
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/login/view/Zan_SceneLoginBackground.h"
#include "Game/login/view/Zan_SceneReconnect.h"
#include "Game/player/view/Zan_LoginNotice.h"
#include "Game/ui/Zan_Message.h"
#include "sandbox/Loopback.h"
#include "tests/common/net/Recorder.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::HasSubstr;

constexpr auto lostText = "服务器断开,请重新连接";

struct Heartbeat : SandboxTest {
    static SocketClient& client() { return *SocketClient::getInstance(); }

    // The level is set after connecting, so the tests start from a working link whatever they
    // allow on its loss.
    void connectAt(AutoConnect level) {
        connectAs(Profile::veteran);
        client().canAutoConnect(level);
    }

    void lose() {
        sandbox_.drop();
        settle();
    }

    /// In the reconnect scene, or already past it: its loading ends in the login notice.
    bool hasReconnected() { return isIn<Zan_SceneReconnect>() || isIn<Zan_LoginNotice>(); }

    template <class FirstLayer>
    bool isIn() {
        // A scene is recognised by the type of its first layer; one without layers matches
        // nothing, and front() is not called on it.
        const auto& layers = scene()->getChildren();
        return !layers.empty() && dynamic_cast<FirstLayer*>(layers.front().get());
    }
};

TEST_F(Heartbeat, BeatsEveryTenSecondsAndKeepsTheServersClockAtAnyGameSpeed) {
    connectAt(AutoConnect::never);
    sandbox_.forgetRequests();
    // At triple speed 9.5 seconds would count as 28.5 if beats followed game time, and some would
    // already have been sent.
    engine::director().setTimeScale(3);
    runSeconds(9.5f);
    EXPECT_EQ(sandbox_.requests().size(), 0u);
    EXPECT_EQ(serverTime(), sandbox_.server().now());
    runSeconds(11);
    // 9.5 and 11 seconds make 20.5, which holds the beats at 10 and 20. The count is back at 0
    // because the server has answered.
    EXPECT_EQ(sandbox_.requests().size(), 2u);
    EXPECT_EQ(client().getHeartBit().getHeartBitCount(), 0);
}

TEST_F(Heartbeat, TheClockMovesInWholeSecondsAndAtMostThreeAFrame) {
    setServerTime(1000);
    // Fractions are carried over: 1.5 gives one second and leaves 0.5, 0.4 makes 0.9 and moves
    // nothing, 0.2 makes 1.1 and gives the next. Of the 7 seconds only three are added.
    for (const auto [seconds, time] : {std::pair{1.5f, 1001u}, {0.4f, 1001}, {0.2f, 1002}, {7, 1005}}) {
        engine::director().runFrame(seconds);
        EXPECT_EQ(serverTime(), time);
    }
    // A time of zero is ignored, and the clock keeps its value.
    setServerTime(0);
    EXPECT_EQ(serverTime(), 1005u);
}

TEST_F(Heartbeat, ALossBeforeTheLoginIsNotReported) {
    connectAt(AutoConnect::never);
    lose();
    EXPECT_FALSE(client().isConnected());
    EXPECT_EQ(shownText(), "");
}

TEST_F(Heartbeat, AForcedLogoutShowsItsReasonBesideTheLoss) {
    const std::pair<const char*, const char*> reasons[] = {
        {"01", "帐号异地登录强制下线"}, {"02", "帐号被封禁强制下线"}, {"09", "帐号强制下线，未知原因"}};
    connectAt(AutoConnect::toGame);
    for (const auto& [reason, text] : reasons) {
        // The reason is sent before the link is dropped, as it could not arrive afterwards. The
        // tap at the end of each round reconnects for the next one.
        sandbox_.pushHex(AccountKick::id, reason);
        lose();
        EXPECT_EQ(toastText(), text);
        EXPECT_THAT(boxText(), HasSubstr(lostText));
        runSeconds(1);
        tapButton("确定");
        settle();
    }
}

TEST_F(Heartbeat, AReconnectInTheGameEndsEverySceneAndRegistration) {
    connectAt(AutoConnect::toGame);
    // It stays alive through the reconnect, so its registration can only vanish because the
    // reconnect clears it.
    Recorder feature;
    engine::director().pushScene(make<Scene>());
    engine::director().setTimeScale(2);
    lose();
    runSeconds(1);
    tapButton("确定");
    EXPECT_TRUE(isWaiting());
    settle();

    EXPECT_TRUE(client().isConnected());
    EXPECT_TRUE(hasReconnected());
    // The doubled speed set above must not be carried into the new session.
    EXPECT_EQ(engine::director().getTimeScale(), 1);
    EXPECT_THAT(client().registeredIds(), testing::Not(testing::Contains(Code::id)));
    runSeconds(0.5f);
    screenshot("reconnect");
}

TEST_F(Heartbeat, AReconnectBeforeTheGameReturnsToTheLogin) {
    connectAt(AutoConnect::toLogin);
    // Holds the scene weakly, so the check below can tell that it was really destroyed.
    const Weak<Scene> before = scene();
    lose();
    runSeconds(1);
    tapButton("确定");
    settle();
    EXPECT_FALSE(before);
    EXPECT_TRUE(isIn<Zan_SceneLoginBackground>());
}

TEST_F(Heartbeat, TheBoxReturnsAfterAFailedReconnectOrAnotherMessage) {
    connectAt(AutoConnect::toGame);
    lose();
    send(AccountHeart{});
    settle();
    // Another message takes the place of the box, which must come back by itself while the link is
    // still lost.
    Zan_Message::showMessage("超时");
    runSeconds(1);
    EXPECT_THAT(boxText(), HasSubstr(lostText));

    lose();
    // The listener is a temporary and closes at the end of the statement, so nobody accepts
    // connections on this port.
    client().setServerPort(sandbox::portOf(sandbox::listenOnLoopback()));
    tapButton("确定");
    EXPECT_TRUE(waitUntil([&] { return logged("failed to connect") && !boxText().empty(); }));
    EXPECT_FALSE(isWaiting());
}

TEST_F(Heartbeat, AConnectionGivenUpForSilenceCanBeMadeAgain) {
    connectAt(AutoConnect::toGame);
    sandbox_.setSilent(true);
    client().getHeartBit().setHeartBitCount(29);
    // Starting from 29, the 21 seconds leave room for two more unanswered beats, which bring the
    // count past 30.
    ASSERT_TRUE(runUntil([&] { return !boxText().empty(); }, 21));
    sandbox_.setSilent(false);
    runSeconds(11);
    tapButton("确定");
    settle();
    EXPECT_TRUE(client().isConnected());
    EXPECT_TRUE(hasReconnected());
}

TEST_F(Heartbeat, OnlyALongAbsenceFromTheGameReconnects) {
    connectAt(AutoConnect::toLogin);
    const Weak<Scene> before = scene();
    // The absence is long enough here, but the player is not yet in the game, so the scene must
    // remain.
    client().getHeartBit().onForeground(301);
    client().canAutoConnect(AutoConnect::toGame);
    // 300 seconds are still tolerated; the call with 301 below is the first that reconnects.
    client().getHeartBit().onForeground(300);
    settle();
    EXPECT_TRUE(before);

    client().getHeartBit().onForeground(301);
    EXPECT_FALSE(isWaiting());
    settle();
    EXPECT_TRUE(hasReconnected());
}

}  // namespace
