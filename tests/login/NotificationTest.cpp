/*
 * Checks which local notifications are scheduled for a player who leaves, and after how many
 * seconds, then the zone arithmetic and the public notices. The fixture fixes the server's time
 * and switches the setting on; callsFor turns a set of facts into the recorded bridge calls. Those
 * calls are compared in order, so a change in the order of scheduling fails here too.
 */
#include "Common/text/Format.h"
#include "Game/login/data/Zan_PushMessageMananger.h"
#include "Game/player/data/Zan_NotificationManager.h"
#include "Game/player/data/Zan_PublicNoticeData.h"
#include "engine/core/Clock.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// A Friday's 12:30 in the server's zone.
constexpr int64_t halfPastNoon = 20'000 * 86'400 + 4 * 3600 + 30 * 60;

// The commas around the number keep 100 from matching inside 7100 or 1000.
auto pushed(std::string_view name, int seconds) {
    return testing::AllOf(HasSubstr(".pushMessage("), HasSubstr(std::string(name)),
                          HasSubstr(format(", %d,", seconds)));
}

class NotificationTest : public GameTest {
protected:
    NotificationTest() {
        setServerTime(halfPastNoon);
        engine::settings().setBool("adventure", true);
    }

    std::vector<std::string> callsFor(const AwayFacts& facts) {
        // Calls recorded earlier, by stored tips for example, would otherwise be mistaken for
        // scheduled ones.
        bridge().calls.clear();
        Zan_PushMessageMananger::schedule(facts);
        return bridge().calls;
    }
};

TEST_F(NotificationTest, EverythingThatWillBeReadyIsScheduled) {
    const int64_t now = halfPastNoon;
    // Energy lacks 5 points: 600 seconds to the next and 4 times 1800 give 7800. Explorations lack
    // 3: 60 + 2 * 360 = 780. A giveaway begun 1800 seconds ago returns after 86,400 - 1800 =
    // 84,600, and one without a start is left out. Of the machines only the latest end counts,
    // 900.
    EXPECT_THAT(callsFor({.level = 35,
                          .energy = {95, 100, now + 600},
                          .explorations = {7, 10, now + 60},
                          .giveawayStarts = {now - 1800, std::nullopt, now + 100},
                          .machineEnds = {0, now, now + 900, now + 50}}),
                ElementsAre(pushed("role_energy_full", 7800), pushed("role_get_energy_noon", 84'600),
                            pushed("role_get_energy_evening2", 100), pushed("fight_cm", 86'100),
                            pushed("fight_fw", 26'700), pushed("role_discovry_full", 780),
                            pushed("machinecancollect", 900)));

    // Full energy cancels its notification instead of setting one, while full explorations cause
    // no call.
    EXPECT_THAT(callsFor({.level = 20, .energy = {100, 100}, .explorations = {10, 10}}),
                ElementsAre(testing::AllOf(HasSubstr("cancelMessage"), HasSubstr("role_energy_full")),
                            pushed("fight_cm", 86'100)));
}

TEST_F(NotificationTest, LowLevelsAndImminentRefillsGetNone) {
    const AwayFacts::Refill later{1, 10, halfPastNoon + 600}, imminent{9, 10, halfPastNoon + 9};
    EXPECT_THAT(callsFor({.level = 9, .energy = later}), IsEmpty());
    // At level 19 the refills are far enough away, so the level holds them back; at 34 their
    // nearness does, with one point missing and 9 seconds to go.
    EXPECT_THAT(callsFor({.level = 19, .energy = later, .explorations = later}),
                ElementsAre(HasSubstr("fight_cm")));
    EXPECT_THAT(callsFor({.level = 34, .energy = imminent, .explorations = imminent}),
                ElementsAre(HasSubstr("fight_cm")));
}

TEST_F(NotificationTest, StoredOnesArePassedOnWhileTheyAreDueAndWanted) {
    Zan_NotificationManager* stored = Zan_NotificationManager::getInstence();
    EXPECT_TRUE(stored->setLocalTips("a", 100, "chest"));
    // A name already stored keeps its first time, so after 30 seconds 100 - 30 = 70 are left, not
    // 470.
    EXPECT_FALSE(stored->setLocalTips("b", 500, "chest"));
    stored->setLocalTips("c", 100, "otherType", 1);
    stored->setLocalTips("d", 30, "expired");
    skipClock(30);
    EXPECT_THAT(callsFor({}), ElementsAre(pushed("chest", 70)));
    engine::settings().setBool("adventure", false);
    EXPECT_THAT(callsFor({}), IsEmpty());
    // The list was cleared by the last callsFor, so it holds just these removals. The expired tip
    // is no longer among them.
    stored->removeTips();
    EXPECT_THAT(bridge().calls, ElementsAre(HasSubstr("chest"), HasSubstr("otherType")));
}

TEST_F(NotificationTest, ZonesWrapAroundMidnight) {
    EXPECT_EQ(Zan_PushMessageMananger::getwadWithServerZone(), 5);
    setServerTime(halfPastNoon + 12 * 3600);
    EXPECT_EQ(Zan_PushMessageMananger::getwadWithServerZone(), 6);
    // Steps of six hours cover a whole day, so the local date differs from the UTC date in some
    // turns. At 16:30 UTC, zone 11 reads 03:30, and a plain difference of hours would give -13
    // instead of 11.
    for (const int zone : {-11, 0, 11}) {
        engine::setTimeZone(zone * 3600);
        for (int turn = 0; turn < 4; ++turn, skipClock(6 * 3600))
            EXPECT_EQ(Zan_PushMessageMananger::getseflzone(), zone);
    }
}

using PublicNoticeTest = GameTest;

TEST_F(PublicNoticeTest, AnIdKeepsItsFirstText) {
    Zan_PublicNoticeData* notices = Zan_PublicNoticeData::getInstance();
    // Two entries share the id 7, with the texts "a" (61) and "b" (62), and the first one stays.
    receiveHex(10303, "0003 00000001 00000007 0002 00000007 000174 000161 00000007 0000 000162 000154");
    EXPECT_EQ(notices->getTopNotice(), "T");
    receiveHex(10303, "0000 0001 00000009 0000 000163");
    EXPECT_EQ(notices->getContentNotice(), "a");
    // The second reply brings no top notice, which clears the earlier "T".
    EXPECT_EQ(notices->getTopNotice(), "");
    EXPECT_EQ(notices->getNotice(8), "");
    notices->cs_message_notice();
    // The request carries the id from the latest reply, 9.
    EXPECT_EQ(sentHex(), "283E 00000009");
}

using PublicNoticeSandboxTest = SandboxTest;

TEST_F(PublicNoticeSandboxTest, TheSandboxHasSome) {
    connectAs(Profile::newcomer);
    Zan_PublicNoticeData::getInstance()->cs_message_notice();
    settle();
    EXPECT_NE(Zan_PublicNoticeData::getInstance()->getContentNotice(), "");
    EXPECT_THAT(Zan_PublicNoticeData::getInstance()->getTopNotice(), HasSubstr("startTime"));
}

}  // namespace
