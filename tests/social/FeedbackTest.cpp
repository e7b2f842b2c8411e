/*
 * Steers the feedback feature by server messages and a set clock: 10133 opens it, and a 10135 with
 * result 0 stamps the time from which the next feedback must wait.
 */
#include "Game/social/Vey_FeedBackInterface.h"
#include "engine/platform/Settings.h"
#include "tests/social/SocialTest.h"

namespace {

class FeedbackTest : public SocialTest {
protected:
    Ref<Vey_FeedBackInterface> feature = make<Vey_FeedBackInterface>();
};

TEST_F(FeedbackTest, OneEveryTenMinutesAndOnlyWhileOpen) {
    EXPECT_FALSE(feature->allowShow());
    receiveHex(10133, "01");
    EXPECT_TRUE(feature->allowShow());
    EXPECT_TRUE(feature->canFeedBack());

    receiveHex(10135, "03");
    EXPECT_TRUE(feature->canFeedBack());
    receiveHex(10135, "00");
    EXPECT_EQ(engine::settings().getInt("FeedBackTime"), 1000);
    EXPECT_FALSE(feature->canFeedBack());
    // The stamp is 1000, so 1600 is exactly 600 seconds later and still refused; 1601 is the first
    // second allowed.
    setServerTime(1600);
    EXPECT_FALSE(feature->canFeedBack());
    setServerTime(1601);
    EXPECT_TRUE(feature->canFeedBack());

    // Each 0006 counts UTF-8 bytes: two characters of three bytes.
    expectRequests(
        {{[this] { feature->cs_role_suggest("标题", "内容"); }, "2796 0006 E6A087E9A298 0006 E58685E5AEB9"}});
}

}  // namespace
