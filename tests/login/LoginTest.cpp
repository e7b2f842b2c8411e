/*
 * Drives the login from its screen to the game server's answer, mostly against a sandbox that
 * serves both the HTTP calls and the game connection. A test first sets the stored account, the
 * bridge's answers and any canned HTTP reply, because opening the screen may already log in. It
 * then taps controls, lets the traffic settle and looks at the texts shown, the messages sent, the
 * stored account or the log. The loading tests at the end need no sandbox and hand the replies in
 * themselves.
 */
#include <algorithm>

#include "Common/Deployment.h"
#include "Common/GameApplication.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/login/view/Zan_LayerFirstLogin.h"
#include "Game/login/view/Zan_SceneLoading.h"
#include "Game/player/view/Zan_LoginNotice.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ServerZone.h"
#include "Game/ui/view/MessageBoxes.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/Keyboard.h"
#include "engine/controls/TextField.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "sandbox/login/AccountBook.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using sandbox::HttpAnswer, sandbox::HttpCall;
using testing::HasSubstr, testing::Not;

class LoginTest : public SandboxTest {
protected:
    LoginTest() {
        deployment().useHost(sandbox::Sandbox::host);
        // Login and check calls share the sandbox's one HTTP port.
        deployment().loginPort = deployment().checkPort = sandbox_.httpPort();
    }
    // The deployment is global, so without this reset later tests would keep calling this
    // sandbox's host and port.
    ~LoginTest() override { deployment() = {}; }

    // Clearing the scene first lets a test open the screen repeatedly without finding the controls
    // or texts of the previous one. Settling is part of opening, since a stored account is sent
    // off at once.
    void openLoginScreen() {
        engine::runningScene()->removeAllChildren();
        engine::runningScene()->addChild(make<Zan_LayerFirstLogin>());
        settle();
    }

    // Answers a path with a fixed body and keeps the latest call for inspection. The body is
    // captured by value because the handler runs later, when the caller's string may be gone.
    // Calling this again for the same path changes the answer.
    void answer(const std::string& path, const std::string& body) {
        sandbox_.server().route(path, [this, body](const HttpCall& call) {
            lastCall_ = call;
            return HttpAnswer{body};
        });
    }

    void pressStart() {
        tapButton("onLoginClicked");
        settle();
    }

    const Account veteran_ = Account::withPassword("veteran", sandbox::AccountBook::samplePassword);
    HttpCall lastCall_;
};

TEST_F(LoginTest, AReplyThatIsNotWhatItShouldBeFailsTheLogin) {
    storeAccount(veteran_);
    // Each body fails at another point: no JSON, no object, a result of the wrong type, missing
    // fields, or fields of the wrong type. 4294967296 is 2^32, which would become 0, the value for
    // success, if it were cut to 32 bits.
    for (const char* body :
         {"", "<html>", "[0]", R"({"result":"0"})", R"({"result":4294967296})", R"({"result":0})",
          R"({"result":0,"accid":"1","valid_time":1,"server_list":[],"login_ticket":{}})"}) {
        answer("/baseinfo/", body);
        openLoginScreen();
        EXPECT_THAT(boxText(), HasSubstr(getText("10000048"))) << body;
        // A refused reply must not leave a server list behind, not even an empty one.
        EXPECT_FALSE(Zan_ServerList::isAlive()) << body;
    }
}

TEST_F(LoginTest, AStoredAccountThatIsRefusedLeavesTheScreenUsable) {
    bridge().answers["getSrcType"] = 74;
    // The ampersand, equals sign, space and Chinese character reach the server intact only if the
    // query escapes them.
    storeAccount(Account::withPassword("a&b=c 云", "x"));
    answer("/baseinfo/", R"({"result":1})");
    openLoginScreen();
    EXPECT_EQ(lastCall_.parameter("account"), "a&b=c 云");
    EXPECT_EQ(lastCall_.parameter("typename"), "liantong");
    EXPECT_EQ(toastText(), getText("10000034"));
    EXPECT_THAT(shownText(), HasSubstr(getText("10000052")));
}

TEST_F(LoginTest, AGuestGoesToTheServerThatWasChosen) {
    openLoginScreen();
    tapButton("onClickServerList");
    settle();
    // The server is picked by its shown name, and the login message must then carry its id, 1. No
    // account is stored, so pressing start creates the guest.
    tapButton("青草原野");
    pressStart();
    EXPECT_EQ(sent<AccountLogin>().serverId, 1);
    EXPECT_TRUE(loadStoredAccount().value().isGuest);
    EXPECT_TRUE(Zan_SDKManager::getInstance()->isNeedGuest());
}

TEST_F(LoginTest, ABindingThatFailsSaysWhyAndKeepsTheGuest) {
    const Account guest{"guest-1", "secret", true};
    storeAccount(guest);
    Zan_ServerList::getInstance()->setAccount(guest, "1", 0);
    Zan_SDKManager::getInstance()->goRegist();
    for (const char* box : {"Account", "Password", "Password2"}) {
        tapButton(box);
        // The same text goes into all three boxes, so the two passwords match. Neither the narrow
        // space U+2006 nor the line break may reach the request, which has to carry "robin".
        engine::keyboard().insertText("ro\u2006bin\n");
    }
    answer("/bind", R"({"result":1})");
    tapButton("onCommitClicked");
    settle();
    EXPECT_EQ(lastCall_.parameter("newaccount"), "robin");
    EXPECT_EQ(lastCall_.parameter("newpassword"), passwordDigest("robin"));
    EXPECT_EQ(toastText(), "帐号已存在");

    // The first attempt was refused by the server; this one gets no answer at all and needs
    // another message. The check at the end covers both: the guest is still the stored account.
    sandbox_.setOutage("/");
    tapButton("onCommitClicked");
    settle();
    EXPECT_THAT(boxText(), HasSubstr("服务器连接失败,请检查网络."));
    EXPECT_EQ(loadStoredAccount(), guest);
}

TEST_F(LoginTest, TheGameServerRefusesAnOldTicket) {
    storeAccount(veteran_);
    openLoginScreen();
    // The ticket was issued when the screen opened. Thirty days pass on the server before it is
    // used, so the refusal comes from the game server and not from the HTTP login.
    sandbox_.server().passTime(30 * secondsPerDay);
    pressStart();
    EXPECT_EQ(toastText(), getText("10000044"));
}

TEST_F(LoginTest, AChannelLogsInThroughItsSdk) {
    bridge().answers["getSrcType"] = 100;
    bridge().answers["getChannelID"] = 0x0203;
    bridge().answers["getMacAddress"] = "M";
    bridge().answers["getDevID"] = "D";
    openLoginScreen();
    EXPECT_EQ(bridge().calls.back(), "CommonSdkManager.gologin()");

    answer("/sdk", R"({"result":2})");
    Zan_SDKManager::getInstance()->login("sdk?uid=7", "U");
    settle();
    EXPECT_EQ(toastText(), "账号或密码不正确");
    EXPECT_EQ(bridge().calls.back(), "CommonSdkManager.setNotLogin()");

    // The times and ids here come back in the bytes checked below. valid_time is a quoted number
    // and is still accepted, unlike a quoted result.
    answer("/sdk", fmt::format(R"({{"result":0,"accid":1001,"valid_time":"17","login_ticket":"T",)"
                               R"("server_list":"2,a,6,127.0.0.1,{}"}})",
                               sandbox_.gamePort()));
    Zan_SDKManager::getInstance()->login("sdk?uid=7", "U");
    settle();
    // The HTTP login alone opens no game connection; that waits for the start button.
    EXPECT_FALSE(SocketClient::isAlive());
    pressStart();
    // Texts have a length of two bytes in front, so 0005 312e302e30 is "1.0.0". In the second
    // message 3e9 is the account 1001, 11 is the valid time 17, 55, 54 and 4d are "U", "T" and
    // "M", 0006 is the server, 44 is "D" and 0203 the channel.
    EXPECT_EQ(sentHex(),
              "300D 0005 312e302e30 | 2711 000003e9 00000011 0001 55 0001 54 0001 4d 0006 0001 44 0203");
    EXPECT_EQ(toastText(), getText("10000043"));
    // An account that came through the SDK is not written to the file.
    EXPECT_FALSE(loadStoredAccount());
}

TEST_F(LoginTest, AfterTheSdksRefusalTheScreenWaitsForItsNextAnswer) {
    bridge().answers["getSrcType"] = 100;
    const auto screen = make<Zan_LayerFirstLogin>(Zan_LayerFirstLogin::SdkLogin::skip);
    engine::runningScene()->removeAllChildren();
    engine::runningScene()->addChild(screen);
    EXPECT_THAT(bridge().calls, Not(testing::Contains(HasSubstr("gologin"))));

    // With skip the screen asked for no login by itself, but a reported failure makes it ask. The
    // start button stays hidden until an answer arrives, and even a refusal counts as one.
    screen->onSdkLoginFail();
    EXPECT_EQ(bridge().calls.back(), "CommonSdkManager.gologin()");
    EXPECT_THAT(shownText(), Not(HasSubstr("开始游戏")));

    answer("/sdk", R"({"result":2})");
    Zan_SDKManager::getInstance()->login("sdk?uid=7", "U");
    settle();
    EXPECT_THAT(shownText(), HasSubstr("开始游戏"));
}

TEST_F(LoginTest, NoSecretReachesTheLog) {
    storeAccount(veteran_);
    openLoginScreen();
    // The time is part of the digest, so a key matches a sent one only if both use the same clock
    // reading.
    const std::string key = loginKey(veteran_, std::to_string(engine::now()));
    pressStart();
    runSeconds(Zan_SceneLoading::tickSeconds * 2);
    // Secrets missing from the log prove something only if the login ran through to the end.
    ASSERT_TRUE(GameApplication::isGameInitOver());
    for (const std::string& secret :
         {veteran_.credential, key, Zan_ServerList::getInstance()->getLoginTicket()})
        EXPECT_FALSE(logged(secret));
}

// The file keeps it, since the guest's next login needs it; no log line, text or query in a log has it.
TEST_F(LoginTest, TheGuestsPasswordIsKeptButNeverLoggedOrShown) {
    namespace fs = std::filesystem;
    openLoginScreen();
    pressStart();
    sent<AccountLogin>();
    const Account guest = loadStoredAccount().value();
    ASSERT_TRUE(guest.isGuest);
    ASSERT_FALSE(guest.credential.empty());
    const std::string file = engine::files().getWritableFolder() + "info.xml";
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Opening the screen again makes it read the guest back from the file, as a later start would.
    openLoginScreen();
    tapButton("onClickInputAccount");
    settle();
    EXPECT_THAT(shownText(), HasSubstr(guest.name));
    // The cast gives null both when nothing is found and when the node is no text field, so the
    // assertion below has to come before its use.
    const auto* password =
        dynamic_cast<const engine::TextField*>(desktop::Screen().find({.text = "ExistPassword"}));
    ASSERT_TRUE(password);
    EXPECT_NE(password->getText(), guest.credential);
    for (const std::string& secret : {guest.credential, std::string("loginkey="), std::string("macaddr=")})
        EXPECT_FALSE(logged(secret)) << secret;
}

using LoadingTest = GameTest;

TEST_F(LoadingTest, EndsWithTheTwentySixthCountedReply) {
    engine::runningScene()->addChild(make<Zan_SceneLoading>());
    // The replies have no fields, so the faults they cause are taken away before the fixture can
    // count them as errors. Two ticks give the scene time to notice the new count.
    const auto arrive = [this](MessageId id, int times) {
        while (times-- > 0) receiveHex(id, "");
        takeReplyFaults();
        runSeconds(Zan_SceneLoading::tickSeconds * 2);
    };
    // These calls deliver 3 + 3 + 3 + 23 = 32 replies without ending the loading, so not every
    // delivery counts towards it. The single 12103 below completes it.
    arrive(10427, 3);
    arrive(10628, 3);
    arrive(10602, 3);
    arrive(11602, 23);
    EXPECT_FALSE(GameApplication::isGameInitOver());
    // The data's own wait box, which a manager's wait, taken down with its answer, does not take along.
    const auto dataWaitShown = [this] {
        return std::ranges::any_of(scene()->getChildren(), [](const Ref<Node>& child) {
            return dynamic_cast<const Zan_MessageBox3*>(child.get()) && child->isVisible();
        });
    };
    EXPECT_TRUE(dataWaitShown());
    Zan_Message::showWait();
    Zan_Message::removeALLMessage();
    EXPECT_TRUE(dataWaitShown());

    arrive(12103, 1);
    EXPECT_TRUE(GameApplication::isGameInitOver());
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), AutoConnect::toGame);
    EXPECT_THAT(shownText(), HasSubstr("进入游戏"));
}

TEST_F(LoadingTest, TheNoticeAsAnOverlayOnlyCloses) {
    const auto opener = show(make<Vey_NoticeTempLayer>());
    runFrames(2);
    // The notice can still be closed after its opener is gone, so it must have moved out of it
    // within the two frames.
    opener->removeFromParent();
    EXPECT_THAT(shownText(), Not(HasSubstr("进入游戏")));
    tapButton("onCloseClick");
    EXPECT_EQ(shownText(), "");
}

}  // namespace
