// The sandbox's king race tells one story: a fight that the live window shows is fought once and can be
// watched again, however often the player looks in or leaves for a replay, and one who keeps watching sees
// each group's fights in turn.
#include "Game/events/data/ActivityMessages.h"
#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/social/data/MailMessages.h"
#include "sandbox/player/Trainer.h"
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

    /// Moves the race on to its end.
    void runToTheEnd() {
        for (int step = 0; step < 30 && ask<RaceInfoReply>(RaceInfo{}).step != 0; ++step)
            ASSERT_TRUE(sandbox_.push("race-next"));
        ASSERT_EQ(ask<RaceInfoReply>(RaceInfo{}).step, 0);
    }

    std::vector<sMailCell> raceRewards() {
        std::vector<sMailCell> mails = ask<MailInfoReply>(MailInfo{.table = kmMailsTableSystem}).mails;
        std::erase_if(mails, [](const sMailCell& mail) { return mail.templateID != 1005; });
        return mails;
    }

    std::vector<Vey_RaceRecord> pushed_;
};

// The veteran, at level 80, plays among the masters; he wins his group and loses his first fight of the
// finals, which leaves him among the places 5 to 8.
TEST_F(RaceStory, ThePlayerFindsHisPlacesRewardInHisMailAndTakingItPaysIt) {
    sandbox::Player& player = connectAs(Profile::veteran);
    ASSERT_EQ(ask<RaceSignReply>(RaceSign{}).result, 0);
    runToTheEnd();
    const std::vector<sMailCell> mails = raceRewards();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].kind, MailKind::reward);
    EXPECT_EQ(mails[0].reward.items,
              (sMailReward::Amounts{{CurrencyItem::coins, 48000}, {CurrencyItem::diamonds, 480}}));
    const int64_t coins = sandbox::balance(player, Currency::coins);
    const int64_t diamonds = sandbox::balance(player, Currency::diamonds);
    ASSERT_EQ(ask<MailDrawRewardResult>(MailDrawReward{mails[0].mailID}).result, 1);
    EXPECT_EQ(sandbox::balance(player, Currency::coins), coins + 48000);
    EXPECT_EQ(sandbox::balance(player, Currency::diamonds), diamonds + 480);
    // Once only: the next race, unsigned, pays nothing.
    ASSERT_TRUE(sandbox_.push("race-next"));
    runToTheEnd();
    EXPECT_TRUE(raceRewards().empty());
}

// The emperor whom the daily sign-in names is the king whom the race crowned.
TEST_F(RaceStory, TheEmperorOfTheSignInIsTheRacesKing) {
    connectAs(Profile::veteran);
    ASSERT_EQ(ask<RaceSignReply>(RaceSign{}).result, 0);
    runToTheEnd();
    const RaceInfoReply race = ask<RaceInfoReply>(RaceInfo{});
    ASSERT_FALSE(race.kingName.empty());
    EXPECT_EQ(ask<ActivitySignEmperorReply>(ActivitySignEmperorInfo{}).emperorName, race.kingName);
}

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
