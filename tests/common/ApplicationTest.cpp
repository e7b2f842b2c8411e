/*
 * Drives the application's launch, its trips to the background and the channel-dependent SDK
 * manager, and checks what reaches the platform bridge. Tests put the platform's replies into
 * bridge().answers and compare the requests collected in bridge().calls. Much of the state lives
 * in singletons, static flags and the shared deployment, so each test sets the flags it relies on,
 * and those that alter the deployment put it back. Scene changes take effect in later frames,
 * which is why they are observed through changesScene().
 */
#include "Common/Deployment.h"
#include "Common/GameApplication.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/player/data/Zan_NotificationManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ApplicationTest : public GameTest {
protected:
    // The reply is set before the old manager is dropped, so a manager that asks for its channel
    // on creation gets the new one. Fetch the manager again through this method after a change of
    // channel instead of keeping an earlier pointer.
    Zan_SDKManager* onChannel(int source) {
        bridge().answers["getSrcType"] = source;
        Zan_SDKManager::distroy();
        return Zan_SDKManager::getInstance();
    }

    /// Whether the work puts another scene in place of the running one.
    bool changesScene(const std::function<void()>& work) {
        // Holding a reference keeps the old scene alive, so a new scene cannot be created at the
        // same address and pass for the old one.
        const Ref<Scene> before = scene();
        work();
        runFrames(2);
        return scene() != before;
    }

    GameApplication application;
};

TEST(DesignSize, FollowsTheScreensShape) {
    // Proportions alone do not decide: 1536 by 2048 and 480 by 640 are both 3:4, yet only the
    // larger gets 768 by 1024. The narrow 1080 by 1920 gets the taller 640 by 1136.
    const std::pair<Size, Size> cases[] = {
        {{1536, 2048}, {768, 1024}}, {{480, 640}, {640, 960}},    {{760, 1000}, {640, 960}},
        {{640, 960}, {640, 960}},    {{1080, 1920}, {640, 1136}}, {{480, 800}, {640, 960}},
    };
    for (const auto& [screen, design] : cases) EXPECT_EQ(GameApplication::designSizeFor(screen), design);
}

TEST_F(ApplicationTest, TheIntroVideoLeadsToTheLogin) {
    // The flag starts as true so that the check after the launch proves that launching cleared it.
    GameApplication::setGameInitOver(true);
    bridge().answers["isPLayVideo"] = 1;
    engine::director().reset();
    application.applicationDidFinishLaunching();
    EXPECT_FALSE(GameApplication::isGameInitOver());
    EXPECT_THAT(bridge().calls, ElementsAre(R"(ProjectZan.playVideo("video/video1.mp4"))"));
    runFrames();
    // The work is empty because the login scene has to arrive by itself within the next two
    // frames.
    EXPECT_TRUE(changesScene([] {}));
}

TEST_F(ApplicationTest, ReconnectsAfterMoreThanFiveMinutesAway) {
    SocketClient::getInstance()->canAutoConnect(AutoConnect::toGame);
    const auto missedBeatsAfter = [&](int seconds) {
        application.applicationDidEnterBackground();
        skipClock(seconds);
        application.applicationWillEnterForeground();
        return SocketClient::getInstance()->getHeartBit().getHeartBitCount();
    };
    // The limit is exclusive: 300 seconds stay below four missed beats and 301 reach them. Both
    // absences use the same client, so the shorter one goes first and cannot see a count raised by
    // the longer.
    EXPECT_LT(missedBeatsAfter(300), 4);
    EXPECT_GE(missedBeatsAfter(301), 4);
}

TEST_F(ApplicationTest, NotificationsLieInTheFutureAndEndOnReturnToTheGame) {
    EXPECT_FALSE(OCandCppHelper::setLocalTips("text", 0, "name"));
    EXPECT_TRUE(OCandCppHelper::setLocalTips("text", 60, "name"));
    GameApplication::setGameInitOver(false);
    application.applicationWillEnterForeground();
    GameApplication::setGameInitOver(true);
    NSDataExchange::g_bInCharge = true;
    application.applicationWillEnterForeground();
    EXPECT_FALSE(NSDataExchange::g_bInCharge);
    // The list has to match as a whole. The tip with zero delay therefore left no request, and the
    // two returns to the foreground made one removal between them.
    EXPECT_THAT(bridge().calls, ElementsAre(R"(PushMessageManager.pushMessage("name", 60, "text"))",
                                            "PushMessageManager.removeAllMessage()"));
}

TEST_F(ApplicationTest, ANightMuteHoldsBackWhatWouldSoundFromElevenToEight) {
    constexpr int hour = 3600, minute = 60;
    const auto mute = [this](bool on) {
        // The role data is fetched first so that it exists when the setting arrives.
        Zan_RoleData::getInstance();
        receive(RolePushSettingResult{1, {PushSwitch::nightMute, static_cast<uint16_t>(on)}});
    };
    // From noon.
    const std::pair<int, bool> delays[] = {{10 * hour + 59 * minute, true},
                                           {11 * hour, false},
                                           {11 * hour + 30 * minute, false},
                                           {19 * hour + 59 * minute, false},
                                           {20 * hour, true}};
    mute(true);
    for (const auto& [seconds, scheduled] : delays)
        EXPECT_EQ(OCandCppHelper::setLocalTips("text", seconds, "name"), scheduled) << seconds;
    mute(false);
    EXPECT_TRUE(OCandCppHelper::setLocalTips("text", 11 * hour + 30 * minute, "name"));
}

TEST_F(ApplicationTest, LeavingTheGameSchedulesNotificationsUnlessItIsToPay) {
    GameApplication::setGameInitOver(true);
    engine::settings().setBool("adventure", true);
    Zan_NotificationManager::getInstence()->setLocalTips("text", 600, "name");
    const auto scheduled = testing::Contains(testing::HasSubstr("pushMessage"));

    // The payment flag suppresses scheduling for one absence only, because the return to the
    // foreground clears it. The second absence then schedules without any further setup.
    NSDataExchange::g_bInCharge = true;
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_THAT(bridge().calls, testing::Not(scheduled));

    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_THAT(bridge().calls, scheduled);
}

TEST_F(ApplicationTest, GoingToTheBackgroundWritesWhatTheSettingsOwe) {
    engine::settings().setString("left", "云雀");
    application.applicationDidEnterBackground();
    // Reading the file itself keeps a value that is still only in memory from passing. A missing
    // file becomes empty text and fails the match.
    const auto stored = engine::readFile(engine::files().getWritableFolder() + "settings.xml");
    EXPECT_THAT(stored.value_or(""), testing::HasSubstr("云雀"));
}

TEST_F(ApplicationTest, TheChannelChoosesTheServicesAndTheCurrency) {
    // The deployment is shared, so it is restored below. EXPECT lets the test reach that line even
    // after a mismatch, where ASSERT would leave early.
    const Deployment usual = std::exchange(deployment(), {});
    deployment().channelSets = {
        {{"l1", "d1", "f1", "c1"}, {"l2", "d2", "f2", "c2"}, {"l3", "d3", "f3", "c3"}}};
    EXPECT_EQ(onChannel(67)->getLOGIN_SERVER_URL(), "https://l1:12380/");
    EXPECT_EQ(onChannel(27)->getRESOURCE_SERVER_URL(), "https://d2:80/f2/");
    EXPECT_EQ(onChannel(27)->getNOTICE_SERVER_URL(), "https://c2:11010/notice?type=2");
    EXPECT_EQ(onChannel(78)->getNOTICE_SERVER_URL(), "https://c3:11010/notice?type=1");
    deployment() = usual;

    // Channels differ in rate as well as in unit: a price of 6 becomes 600.00 on channel 4 and
    // 60.00 on channel 15. On channel 19 the unit itself begins with digits, so "6.0091豆" is 6.00
    // followed by "91豆".
    const std::pair<int, const char*> prices[] = {
        {1, "6.00￥"}, {4, "600.00乐豆"}, {15, "60.00推币"}, {19, "6.0091豆"}};
    for (const auto& [source, expected] : prices) {
        const Zan_SDKManager* sdk = onChannel(source);
        EXPECT_EQ(sdk->setPrice(6).append(sdk->getPayShow()), expected);
    }
    Zan_SDKManager::getInstance()->setPay(54321);
    EXPECT_THAT(bridge().calls, IsEmpty());
}

TEST_F(ApplicationTest, OnlyThisMachineOrASettingThatSaysSoIsReachedWithoutTls) {
    const Deployment usual = deployment();
    // Only real loopback forms count. A name that merely begins like one, such as
    // "localhost.example", and the hexadecimal spelling both get https.
    const std::pair<std::string, bool> hosts[] = {
        {"127.0.0.1", true},      {"127.9.8.7", true},          {"localhost", true},
        {"[::1]", true},          {"127.0.0.1.example", false}, {"128.0.0.1", false},
        {"login.example", false}, {"localhost.example", false}, {"0x7f.0.0.1", false},
    };
    for (const auto& [host, plain] : hosts) {
        deployment().useHost(host);
        const Zan_SDKManager* sdk = onChannel(1);
        const std::string scheme = plain ? "http://" : "https://";
        for (const std::string& url : {sdk->getLOGIN_SERVER_URL(), sdk->getRESOURCE_SERVER_URL(),
                                       sdk->getUPDATE_CHECK_URL(), sdk->getNOTICE_SERVER_URL()})
            EXPECT_TRUE(url.starts_with(scheme + host + ":")) << url;
    }
    deployment().useHost("login.example");
    // Channel 27 uses the set at index 1, so the switch affects it while channel 1 stays on https.
    deployment().channelSets[1].plainHttp = true;
    EXPECT_TRUE(onChannel(27)->getLOGIN_SERVER_URL().starts_with("http://login.example:"));
    EXPECT_TRUE(onChannel(1)->getLOGIN_SERVER_URL().starts_with("https://login.example:"));
    deployment() = usual;
}

TEST_F(ApplicationTest, AnSdkLoginGoesToTheLoginWindowOrEndsTheGame) {
    struct Login final : SdkLoginDelegate {
        void onLoginWithPath(const std::string& path, const std::string& user) override {
            seen += path + user;
        }
        std::string seen;
    } window, other;
    Zan_SDKManager* sdk = onChannel(92);
    sdk->registDelegate(&window);
    // Unregistering a delegate that is not the registered one must leave the window in place, as
    // the next login shows.
    sdk->unregistDelegate(&other);
    GameApplication::setGameInitOver(true);
    EXPECT_FALSE(changesScene([&] { sdk->login("path/", "7"); }));
    EXPECT_TRUE(GameApplication::isGameInitOver());

    sdk->unregistDelegate(&window);
    // A weak reference does not keep the client alive, so it can show that ending the game
    // released it.
    const Weak<SocketClient> client = SocketClient::getInstance();
    EXPECT_TRUE(changesScene([&] { sdk->login("path/", "8"); }));
    EXPECT_EQ(window.seen, "path/7");
    EXPECT_FALSE(client);
    EXPECT_FALSE(GameApplication::isGameInitOver());

    EXPECT_TRUE(changesScene([&] { sdk->logout(); }));
    EXPECT_FALSE(sdk->hasLogin());
}

TEST_F(ApplicationTest, WithoutAnSdkUserOnlyOwnAccountsLogOut) {
    // Channel 92 has had no login here, so its logout does nothing, whereas channel 1 leaves the
    // scene even without one.
    EXPECT_FALSE(changesScene([&] { onChannel(92)->logout(); }));
    EXPECT_TRUE(changesScene([&] { onChannel(1)->logout(); }));
}

}  // namespace
