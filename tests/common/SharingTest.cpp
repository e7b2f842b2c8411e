/*
 * Runs the Weibo and WeChat sharing code against a bridge that records the calls made to it and
 * gives prepared answers. The managers are shared instances, so a test sets up the binding, the
 * server list or a table first, then triggers a share or plays the callback of the outside
 * service. Results are read from the recorded calls, the bytes sent to the game server, the toast
 * and the window's text. A reply from the server is fed in by hand wherever the outcome depends on
 * it.
 */
#include <thread>

#include "Common/net/SocketClient.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/social/view/Zan_LayerWebChatInvite.h"
#include "Game/ui/RunningScene.h"
#include "SinaWeibo/WeiboManager.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "SinaWeibo/Zan_WeChatManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Sharing : public GameTest {
protected:
    static WeiboManager& weibo() { return *WeiboManager::getInstance(); }

    // Half a second is run before the window is handed back. The handle is weak, so it turns false
    // once the window is destroyed, which is how a test sees that it has closed.
    Weak<Zan_LayerWeiboShare> openShare(uint16_t type) {
        const Weak<Zan_LayerWeiboShare> window = show(make<Zan_LayerWeiboShare>("你好", type));
        runSeconds(0.5f);
        return window;
    }

    // Writes the stored setting directly, so no login is played. It works on an open window too,
    // because the binding is looked up when the share is confirmed.
    void bindTo(WeiboType type) { engine::settings().setInt("LastWeiboType", static_cast<int>(type)); }
};

TEST_F(Sharing, PostsToTheBoundServiceUnlessItsAuthorisationExpired) {
    openShare(7);
    bindTo(WeiboType::tencent);
    tapButton("onConfirmClicked");
    EXPECT_THAT(bridge().calls, Contains("WeiboManager.sendMessage(\"你好\")"));

    bindTo(WeiboType::sina);
    // The binding itself still stands here; only the expired authorisation makes the window ask
    // for a new one instead of posting.
    bridge().answers["isSinaAuthorExpired"] = true;
    tapButton("onConfirmClicked");
    EXPECT_THAT(shownText(), HasSubstr("您还没有绑定微博"));
    EXPECT_THAT(bridge().calls, Not(Contains(HasSubstr("sendSinaMessage"))));
}

TEST_F(Sharing, TheServersVerdictClosesTheWindow) {
    const std::pair<uint8_t, const char*> cases[] = {
        {1, "分享成功"}, {2, "不能重复分享"}, {3, "没有可以分享的事件"}};
    for (const auto& [result, text] : cases) {
        // The two bytes of this type differ and neither is zero, so a cut or swapped value would
        // show up in the 2E24 request.
        const auto window = openShare(0x0107);
        weibo().onShareSuccess();
        EXPECT_EQ(sentHex(), "2E24 0107");
        receive(WeiboSharedResult{result});
        runFrames();
        EXPECT_EQ(toastText(), text);
        EXPECT_FALSE(window);
    }
    // This outcome is shown at once, without any reply from the server, and its text differs from
    // that of result 2 above.
    weibo().onShareFail2();
    EXPECT_EQ(toastText(), "重复分享");
}

TEST_F(Sharing, ABindingIsRewardedOnALaterLoginToo) {
    scene();
    weibo().sinaLogin();
    weibo().onLoginSuccess();
    SocketClient::destroyInstance();

    // No second sinaLogin comes before this success, and it has to send its request through a new
    // client.
    weibo().onLoginSuccess();
    EXPECT_EQ(sentHex(), "2E22");
    receive(InviteBindWeiboResult{1});
    EXPECT_EQ(toastText(), "微博绑定成功，奖品已经发放到邮箱！");
}

// The picture is read back after the frame that paints it and written beside the game, and the share waits
// for the file.
TEST_F(Sharing, TheWeChatPictureIsTheCardWithTheCodeAndTheServer) {
    screenshot();  // Only the first one gives the renderer a back end.
    // The name and the 5 of this row are what the card shows as "5区晴岚之森", so the list must be
    // filled before the share is started.
    Zan_ServerList::getInstance()->initList("&0&1,2,晴岚之森,5,host,1&");
    Zan_WeChatManager::getInstance()->sendTextAndImage("K7Q2M9", WeChatScene::timeline);
    const std::string path = engine::files().getWritableFolder() + "webchat.png";
    const std::string sent = "WeChatSDkManager.sendText(1, \"" + path + "\")";
    runFrame();
    EXPECT_THAT(bridge().calls, testing::Not(Contains(sent)));
    EXPECT_FALSE(engine::readFile(path)) << "nothing is read back in the frame that paints";
    // The loop ends at the frame in which the share is handed over, and 600 frames are the limit.
    // The real pause of a millisecond gives work outside the frame loop time to finish.
    for (int frame = 0; frame < 600 && !std::ranges::count(bridge().calls, sent); ++frame) {
        runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(std::ranges::count(bridge().calls, sent), 1);
    // A share that was started again in a later frame would raise the count above one here.
    runFrames(3);
    EXPECT_EQ(std::ranges::count(bridge().calls, sent), 1) << "handed over once";
    EXPECT_EQ(shownText(), "分享成功") << "the stand-in WeChat sends whatever it is given";
    while (Node* toast = engine::runningScene()->getChildByTag(Tag::toast)) toast->removeFromParent();
    runFrame();

    // The same card is built by hand, with the same code and server text, as the picture to
    // compare with.
    Zan_LayerWebChatInvite* card = show(make<Zan_LayerWebChatInvite>());
    card->setInviteCode("K7Q2M9");
    card->setTextDetail("我在[5区晴岚之森 ]等你！");
    const engine::Image expected = screenshot("wechat-card");
    // An unreadable file is passed on as empty data, so that no empty optional is dereferenced.
    const auto picture = engine::Image::decode(engine::readFile(path).value_or(""), path);
    ASSERT_TRUE(picture);
    // The loops below index both pictures by the expected size, so they may run only if the sizes
    // agree.
    ASSERT_EQ(picture->size(), expected.size());
    // Only the red channel is compared. With an expected value of 100, a value of 108 still passes
    // and 109 counts as different.
    constexpr int roundingError = 8;
    int differing = 0;
    for (int y = 0; y < expected.size().height; ++y) {
        for (int x = 0; x < expected.size().width; ++x)
            differing += std::abs(picture->at(x, y).r - expected.at(x, y).r) > roundingError;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Sharing, OnlyAWeChatShareToTheTimelineIsReportedAndOnlyOnce) {
    Zan_WeChatManager& weChat = *Zan_WeChatManager::getInstance();
    for (const auto& [where, report] : {std::pair{WeChatScene::chat, ""}, {WeChatScene::timeline, "2792"}}) {
        weChat.sendTextAndImage("K7Q2M9", where);
        weChat.onSendSuccess();
        // The second success has no send of its own. If it were reported too, the timeline case
        // would not give a single 2792.
        weChat.onSendSuccess();
        EXPECT_EQ(sentHex(), report);
        EXPECT_EQ(toastText(), "分享成功");
    }
}

TEST_F(Sharing, AnotherAccountMustBindAnew) {
    // The name has to be known before the binding is made, since a check with a different name
    // takes the binding away, as "wren" does below.
    weibo().lastUserCheck("lark");
    bindTo(WeiboType::sina);
    weibo().lastUserCheck("lark");
    EXPECT_TRUE(weibo().canPost());
    weibo().lastUserCheck("wren");
    EXPECT_FALSE(weibo().canPost());
}

TEST_F(Sharing, ReadsOnlyItsOwnPlatformsRows) {
    // The group of the other platform comes first and holds two rows, so taking the first group
    // would give "other". The group that counts has a single row, which makes the random choice
    // predictable.
    writeTable("xml/role_weibo.xml", R"(<r><weibos p="1"><weibo sina="other"/><weibo sina="other"/></weibos>
                                           <weibos p="0"><weibo sina="s" tc="t"/></weibos></r>)");
    // Without a bound service the text of the sina column is used.
    EXPECT_EQ(weibo().getRandmessage(ShareText::invitation, WeiboType::none), "s");
    EXPECT_EQ(weibo().getRandmessage(ShareText::invitation, WeiboType::tencent), "t");
    // The table holds nothing for this kind of text, and the result is then one space, not an
    // empty string.
    EXPECT_EQ(weibo().getRandmessage(ShareText::levelUp), " ");

    hooks::loadWeiboApps();
    EXPECT_EQ(hooks::weiboApp(WeiboService::tencent).key, "sample-tc-key");
}

}  // namespace
