#include <gtest/gtest.h>

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/social/data/ChatTimeStamp.h"
#include "Game/social/data/FriendSearch.h"
#include "Game/social/data/TalkText.h"
#include "engine/core/Clock.h"
#include "tests/support/game/ManagerTest.h"

namespace {

class ChatRulesTest : public ManagerTest {
protected:
    ChatRulesTest() { engine::setTimeZone(0); }
    ~ChatRulesTest() override { engine::setTimeZone(std::nullopt); }

    /// 2026-03-07 at that hour, in the zone of the test.
    static int64_t onSeventhAt(int hour) { return 1772841600 + int64_t{hour} * 3600; }
};

TEST_F(ChatRulesTest, DayStampsCountFromLocalMidnight) {
    constexpr int64_t hour = 3600;
    struct Case {
        int64_t now;
        int64_t time;
        std::string stamp;
    };
    const Case cases[] = {
        {onSeventhAt(16), onSeventhAt(16) - 30 * hour, "昨天"},  // 10:00 the day before.
        {onSeventhAt(4), onSeventhAt(4) - 30 * hour, "前天"},    // 22:00 two days before.
        {onSeventhAt(16), onSeventhAt(1), ""},
        {onSeventhAt(16), onSeventhAt(20), ""},  // From the future: today.
        {onSeventhAt(16), onSeventhAt(16) - 80 * hour, "03月04日"},
    };
    for (const Case& each : cases) EXPECT_EQ(chatDayStamp(each.time, each.now), each.stamp) << each.time;
    EXPECT_EQ(chatClockTime(onSeventhAt(9) + 5 * 60), "09:05");
}

TEST_F(ChatRulesTest, TalkIsCheckedMaskedAndLimitedByBytes) {
    constexpr size_t chatLimit = 151;
    const std::string fifty(50 * 3, 'x');
    std::string chinese;
    for (int count = 0; count < 50; ++count) chinese += "岩";
    EXPECT_EQ(checkTalkText(fifty, chatLimit).refusal, "");
    EXPECT_EQ(checkTalkText(chinese, chatLimit).refusal, "");
    EXPECT_EQ(checkTalkText(chinese + "岩", chatLimit).refusal, "20000235");
    EXPECT_EQ(checkTalkText(chinese + "岩", 0).refusal, "");
    EXPECT_EQ(checkTalkText("", chatLimit).refusal, "40000017");
    EXPECT_EQ(checkTalkText("好😀", chatLimit).refusal, "20000095");

    // A forbidden word is masked, never refused, and the mask counts its bytes.
    Zan_DirtyWordsCheck::getInstance();
    const TalkText masked = checkTalkText("你这个笨蛋", chatLimit);
    EXPECT_EQ(masked.refusal, "");
    EXPECT_EQ(masked.text, "你这个******");
}

TEST_F(ChatRulesTest, FriendsAreFoundByAnyPartOfTheName) {
    EXPECT_TRUE(nameContains("xaby", "ab"));
    EXPECT_TRUE(nameContains("ab", "ab"));
    EXPECT_TRUE(nameContains("aaab", "aab"));
    EXPECT_FALSE(nameContains("ab", ""));
    EXPECT_FALSE(nameContains("", "a"));
    const std::vector<Zan_DataFriend> people{
        {.roleName = "青岚"}, {.roleName = "远山客"}, {.roleName = "山岚"}};
    EXPECT_EQ(friendsNamed(people, "岚").size(), 2u);
}

}  // namespace
