/*
 * Checks the rules behind chat text, time stamps, friend search and two holders of messages, the
 * board of horn notices and the source of the talk panel. Most cases are direct calls that return
 * a value; the last one feeds server replies to a living data source. The shared fixture pins the
 * time zone, because day stamps depend on where local midnight falls.
 */
#include <gtest/gtest.h>

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/player/data/TalkText.h"
#include "Game/social/data/ChatTimeStamp.h"
#include "Game/social/data/FriendSearch.h"
#include "Game/social/view/chat/Vey_TalkDataSource.h"
#include "Game/social/view/horn/Zan_LayerHornNoticeBorad.h"
#include "engine/core/Clock.h"
#include "tests/support/game/ManagerTest.h"

namespace {

class ChatRulesTest : public ManagerTest {
protected:
    // The zone is global state, so it is set to zero offset for each test and handed back in the
    // destructor.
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
    // Thirty hours back is one midnight away from 16:00 but two from 04:00, so midnights are
    // counted and not spans of 24 hours. Eighty hours before 16:00 is 08:00 on the 4th, beyond the
    // two days that have a word, and gives the date.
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
    // Fifty characters of three bytes are 150 bytes and pass; one more makes 153 and is refused.
    // The limit is thus on bytes, whatever the script.
    constexpr size_t chatLimit = 151;
    const std::string fifty(50 * 3, 'x');
    std::string chinese;
    for (int count = 0; count < 50; ++count) chinese += "岩";
    EXPECT_EQ(checkTalkText(fifty, chatLimit).refusal, "");
    EXPECT_EQ(checkTalkText(chinese, chatLimit).refusal, "");
    EXPECT_EQ(checkTalkText(chinese + "岩", chatLimit).refusal, "20000235");
    // A limit of 0 means no limit.
    EXPECT_EQ(checkTalkText(chinese + "岩", 0).refusal, "");
    EXPECT_EQ(checkTalkText("", chatLimit).refusal, "40000017");
    // Blanks alone say nothing either; between words they stay as typed.
    EXPECT_EQ(checkTalkText("   ", chatLimit).refusal, "40000017");
    // The wide space U+3000 and the line break count as blanks too.
    EXPECT_EQ(checkTalkText(" \u3000\n", chatLimit).refusal, "40000017");
    EXPECT_EQ(checkTalkText(" 好 的 ", chatLimit).text, " 好 的 ");
    // Far below the limit, yet refused under a code of its own: the emoji takes four bytes in
    // UTF-8.
    EXPECT_EQ(checkTalkText("好😀", chatLimit).refusal, "20000095");

    // A forbidden word is masked, never refused, and the mask counts its bytes.
    Zan_DirtyWordsCheck::getInstance();
    // The two forbidden characters take three bytes each, hence six stars.
    const TalkText masked = checkTalkText("你这个笨蛋", chatLimit);
    EXPECT_EQ(masked.refusal, "");
    EXPECT_EQ(masked.text, "你这个******");
}

TEST_F(ChatRulesTest, FriendsAreFoundByAnyPartOfTheName) {
    EXPECT_TRUE(nameContains("xaby", "ab"));
    EXPECT_TRUE(nameContains("ab", "ab"));
    // The match begins at the second letter, after a first try has failed on its third. A search
    // that did not step back would miss it.
    EXPECT_TRUE(nameContains("aaab", "aab"));
    // An empty search finds nobody, unlike std::string::find, which finds an empty string
    // everywhere.
    EXPECT_FALSE(nameContains("ab", ""));
    EXPECT_FALSE(nameContains("", "a"));
    const std::vector<Zan_DataFriend> people{
        {.roleName = "青岚"}, {.roleName = "远山客"}, {.roleName = "山岚"}};
    EXPECT_EQ(friendsNamed(people, "岚").size(), 2u);
}

}  // namespace

namespace {

TEST_F(ChatRulesTest, AFinishedNoticeTakesTheHeadOfItsQueue) {
    const auto board = make<Zan_LayerHornNoticeBorad>();
    const Zan_HornData first{.type = HornKind::big, .content = "A", .time = 1};
    const Zan_HornData second{.type = HornKind::big, .content = "B", .time = 2};
    board->queue(first);
    board->queue(second);
    // The end of the first notice removes it from the front, and the second remains as the new
    // head.
    board->onNoticeOver(first);
    EXPECT_THAT(board->getBigNoticeArray(), ElementsAre(second));
    // With no notice on screen an emptied queue is simply empty; a notice left standing when its
    // queue was emptied is played in the journey of the horn notices.
    board->clearQueue(HornKind::big);
    board->queue(first);
    board->onNoticeOver(first);
    EXPECT_TRUE(board->getBigNoticeArray().empty());
    // Of a kind that has no queue: kept nowhere.
    board->queue({.type = HornKind{9}});
    EXPECT_TRUE(board->getSmallNoticeArray().empty());
}

TEST_F(ChatRulesTest, TheTalkPanelKeepsFiftyLinesOfEachPublicChannel) {
    // The source has to exist before the replies come, since it collects them as they arrive.
    Vey_TalkDataSource source;
    TalkRecentListReply world{ChatChannel::world};
    // With 51 records one is too many: the oldest goes, so the front is time 2.
    for (uint64_t time = 1; time <= 51; ++time) world.records.push_back({ChatChannel::world, {.time = time}});
    receive(world);
    receive(TalkRecentListReply{ChatChannel::guild, {{ChatChannel::guild, {.message = "公会"}}}});
    // Feedback lines belong to neither list; the counts below would show one that strayed in.
    receive(TalkRecentListReply{ChatChannel::feedback, {{ChatChannel::feedback, {.message = "?"}}}});
    ASSERT_EQ(source.getWorldMessages().size(), 50u);
    EXPECT_EQ(source.getWorldMessages().front().getTimeStamp(), 2u);
    ASSERT_EQ(source.getGuildMessages().size(), 1u);
    EXPECT_EQ(source.getGuildMessages().front().getMessage(), "公会");
}

}  // namespace
