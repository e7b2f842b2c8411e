// The sandbox's king race tells one story: a fight that the live window shows is fought once and can be
// watched again, however often the player looks in or leaves for a replay, and one who keeps watching sees
// each group's fights in turn.
#include "Game/pvp/race/data/RaceMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class RaceStory : public SandboxAskTest {
protected:
    /// Signs up and moves the race on to the first group's live fights.
    void toFirstGroupLive() {
        connectAs(Profile::veteran);
        ASSERT_EQ(ask<RaceSignReply>(RaceSign{}).result, 0);
        ASSERT_TRUE(sandbox_.push("race-next"));
        ASSERT_TRUE(sandbox_.push("race-next"));
        settle();
        listen<RaceNewFight>([this](const Vey_RaceRecord& fight) { pushed_.push_back(fight); });
    }

    /// Looks in on the live fights for a while.
    void watch(int seconds) {
        send(RaceEnter{});
        for (int second = 0; second < seconds; ++second) {
            settle();
            sandbox_.server().passTime(1);
        }
        settle();
    }

    std::vector<Vey_RaceRecord> pushed_;
};

TEST_F(RaceStory, ALiveFightCanBeWatchedAgainWhileItsGroupPlays) {
    toFirstGroupLive();
    watch(4);
    ASSERT_FALSE(pushed_.empty());
    for (const Vey_RaceRecord& fight : pushed_) {
        ASSERT_FALSE(fight.recordUIDs.empty());
        EXPECT_NE(ask<RaceReplayReply>(RaceReplay{fight.recordUIDs.front()}).result, RaceReplayReply::expired)
            << fight.atkName << " - " << fight.defName;
    }
}

// A replay takes the player out of the live window and back, which leaves and enters it again.
TEST_F(RaceStory, EachLiveFightIsPushedOnceHoweverOftenThePlayerLooksIn) {
    toFirstGroupLive();
    send(RaceEnter{});
    settle();
    ASSERT_EQ(pushed_.size(), 1u);
    send(RaceLeave{});
    watch(1);
    send(RaceLeave{});
    watch(6);
    std::vector<uint64_t> firstReplays;
    for (const Vey_RaceRecord& fight : pushed_) firstReplays.push_back(fight.recordUIDs.front());
    std::ranges::sort(firstReplays);
    EXPECT_EQ(std::ranges::adjacent_find(firstReplays), firstReplays.end()) << "a fight was pushed twice";
    // The group of four plays its three fights.
    EXPECT_EQ(pushed_.size(), 3u);
}

TEST_F(RaceStory, OneWhoKeepsWatchingSeesTheNextGroupsFightsAsTheyAreFought) {
    toFirstGroupLive();
    watch(4);
    ASSERT_EQ(pushed_.size(), 3u);
    ASSERT_TRUE(sandbox_.push("race-next"));
    ASSERT_TRUE(sandbox_.push("race-next"));
    for (int second = 0; second < 4; ++second) {
        settle();
        sandbox_.server().passTime(1);
    }
    settle();
    ASSERT_EQ(pushed_.size(), 6u);
    for (size_t index = 3; index < pushed_.size(); ++index) EXPECT_EQ(pushed_[index].groupId, 2);
}

}  // namespace
