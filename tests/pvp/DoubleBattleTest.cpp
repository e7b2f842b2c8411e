/*
 * Checks the double battle's manager and its rules for tiers, ages and replays. The manager is fed
 * raw replies and keeps the sign-up state, the standing, the rank lists, the records and the match
 * last replayed; the tests follow how one reply changes or clears what an earlier one set. A
 * replay request may first need the record list, so its order relative to the records matters. The
 * rules work on values passed in and are tried with extreme numbers as well.
 */
#include "Game/pvp/data/DoubleBattleRules.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "tests/pvp/PvpTest.h"

namespace {

// One role as the server writes it, shared by the rank lists and the records. It reads as 9, "a",
// 1, 3, 4010, 50, 2, 4, 5, 1600 and 12, the values that the rank list test expects.
const std::string roleHex = " 00000009 0001 61 01 03 00000FAA 0032 00000002 04 0005 00000640 0000000C ";

class DoubleBattleTest : public PvpTest {
protected:
    Vey_DoubleBattleManager* manager = Vey_DoubleBattleManager::getInstance();
};

TEST_F(DoubleBattleTest, RequestsHaveTheirBytes) {
    // Passing null repeats the replay asked for last, which is why the null case between the two
    // matches sends 5 again.
    const Vey_DoubleBattleMacthUnit first{5}, second{6};
    expectRequests({
        {[&] { manager->cs_doublematch_sign(); }, "52DB"},
        {[&] { manager->cs_doublematch_cancel(); }, "52DD"},
        {[&] { manager->cs_doublematch_times_buy(); }, "52DF", true},
        {[&] { manager->cs_doublematch_roleinfo(); }, "52E1"},
        {[&] { manager->cs_doublematch_rankinfo(DoubleMatchList::everyone, 0); }, "52E3 02 00000000", true},
        {[&] { manager->cs_doublematch_record_list(); }, "52E7 00000000", true},
        {[&] { manager->cs_doublematch_replay(&first); }, "52E9 0000000000000005", true},
        {[&] { manager->cs_doublematch_replay(nullptr); }, "52E9 0000000000000005", true},
        {[&] { manager->cs_doublematch_replay(&second); }, "52E9 0000000000000006", true},
    });
}

// The last match of an earlier login is the newest of the records, which name its players; without any
// record the server is asked for the last one all the same, and says why there is none.
TEST_F(DoubleBattleTest, TheLastMatchOfAnEarlierLoginIsTheNewestRecord) {
    // Nothing has been replayed yet, so null first fetches the records and the replay request
    // waits for their reply.
    manager->cs_doublematch_replay(nullptr);
    EXPECT_EQ(sentHex(), "52E7 00000000");
    receiveHex(21224, "01 0002 0000000000000003 0001" + roleHex + "00000064 0000000000000007 0001" + roleHex +
                          "000000C8");
    // The request goes out with id 0 although the records have ids 3 and 7; the record is used for
    // the players' names.
    EXPECT_EQ(sentHex(), "52E9 0000000000000000");
    ASSERT_NE(manager->getReplayedMatch(), nullptr);
    EXPECT_EQ(manager->getReplayedMatch()->players.at(0).name, "a");

    // A fresh instance stands for a new login. The old pointer is dead after this, so the
    // fixture's member is fetched again.
    Vey_DoubleBattleManager::destroyInstance();
    manager = Vey_DoubleBattleManager::getInstance();
    manager->cs_doublematch_replay(nullptr);
    EXPECT_EQ(sentHex(), "52E7 00000000");
    receiveHex(21224, "02");
    // Having no records must not swallow the waiting replay request.
    EXPECT_EQ(sentHex(), "52E9 0000000000000000");
}

TEST_F(DoubleBattleTest, SignsUpUntilCancelledOrMatched) {
    setServerTime(1000);
    // A refused sign-up leaves the time of the last sign-up at 0.
    receiveHex(21212, "02");
    EXPECT_EQ(manager->getLastSignTime(), 0u);
    // The steps run on one manager, each starting from the state the last one left. Cancel code 3
    // leaves the player signed up while 1 and 2 do not, and a match that begins ends the sign-up
    // as well.
    const std::tuple<MessageId, std::string, bool> steps[] = {
        {21214, "03", true},
        {21214, "02", false},
        {21212, "04", false},
        {21212, "01", true},
        {21214, "01", false},
        {21212, "01", true},
        {21228, "0000 01 02" + wonFight + "00000014", false},
    };
    for (const auto& [id, hex, signedUp] : steps) {
        receiveHex(id, hex);
        EXPECT_EQ(manager->getIsSign(), signedUp) << id << " " << hex;
    }
    // Neither cancelling nor being matched clears the time, so it still tells when the player last
    // signed up.
    EXPECT_EQ(manager->getLastSignTime(), 1000u);
}

TEST_F(DoubleBattleTest, TheStandingEmptiesTheRankLists) {
    // The second byte picks the list, 1 for one and 2 for the other. Both are filled so that the
    // standing has something to empty.
    receiveHex(21220, "01 01 00000000 0001" + roleHex);
    receiveHex(21220, "01 02 00000000 0001" + roleHex);
    EXPECT_THAT(manager->getAllRankInfo(), ElementsAre(FieldsAre(9, "a", 1, 3, 4010, 50, 2, 4, 5, 1600, 12)));

    receiveHex(21218, "01 03 0002 00000546 00000004 00000032 000007D0 FFFFFFFF 0000000A");
    // The reply brings only the tier, level, score and rank: 3, 2, 1350 for 0546, and -1 for
    // FFFFFFFF. Id, name and level come from the player's own role.
    EXPECT_THAT(manager->getSelfRank(), FieldsAre(self, "云雀", 1, 0, 0, 80, testing::_, 3, 2, 1350, -1));
    EXPECT_THAT((std::array{manager->getCanBattleTime(), manager->getNextBuyCost(), manager->getSeasonTime(),
                            manager->getMaxTime(), manager->getStartPos()}),
                ElementsAre(4, 50, 2000, 10, 0));
    EXPECT_THAT(manager->getAllRankInfo(), IsEmpty());
    EXPECT_THAT(manager->getFriendRank(), IsEmpty());

    // A purchase changes the battles left and the next price, 0064 being 100.
    receiveHex(21216, "01 0009 00000064");
    EXPECT_EQ(manager->getCanBattleTime(), 9);
    EXPECT_EQ(manager->getNextBuyCost(), 100);
}

TEST_F(DoubleBattleTest, FriendsRunFromTheWorstToTheBest) {
    receive(DoubleMatchRankInfoReply{1,
                                     DoubleMatchList::friends,
                                     {{.roleID = 1, .rankNum = 7},
                                      {.roleID = 2, .score = 50},
                                      {.roleID = 3, .rankNum = 2},
                                      {.roleID = 4, .score = 80},
                                      {.roleID = 5, .rankNum = 7},
                                      {.roleID = 6, .score = 80}}});
    // Friends without a rank come first, by rising score, then the ranked ones from the largest
    // number down to 2. Of equal scores the later one comes first, 6 before 4, while equal ranks
    // keep their order, 1 before 5.
    EXPECT_THAT(each(manager->getFriendRank(), &Vey_DoubleBattleRole::roleID), ElementsAre(2, 6, 4, 1, 5, 3));
}

TEST_F(DoubleBattleTest, AReplayOutlivesItsRecordListAndNeedsNoRecord) {
    const std::string replay = "01" + wonFight + "02 03";
    // The replay is answered here without any record having come, and the battle must start all
    // the same.
    manager->cs_doublematch_replay(nullptr);
    receiveHex(21226, replay);
    EXPECT_TRUE(logged("double battle of kind 21, won"));

    receiveHex(21224, "01 0001 0000000000000005 0001" + roleHex + "000003E8");
    // The match passed in lives in the record list, which the next call empties. What
    // getLastReplay returns must therefore not depend on that list.
    manager->cs_doublematch_replay(&manager->getRecordList().at(0));
    manager->cs_doublematch_record_list();
    EXPECT_THAT(manager->getRecordList(), IsEmpty());
    const auto battle =
        doubleBattleOf(decoded<DoubleMatchReplayResult>(bytesOf(replay)), manager->getLastReplay());
    // The record names one player, and the other three places are filled with blanks so that there
    // are always four.
    const auto blank = FieldsAre("", 0);
    EXPECT_THAT(battle.trainers, ElementsAre(FieldsAre("a", 50), blank, blank, blank));
    EXPECT_THAT(battle.startEffects, ElementsAre(2, 3));
    // A replay gives 1 for a won fight, whereas a live match puts the change of score in the same
    // field.
    EXPECT_EQ(battle.resultValue, 1);
}

TEST_F(DoubleBattleTest, AMatchShowsItsFirstFourRolesAndTheChangeOfScore) {
    auto match =
        decoded<DoubleMatchFight>(bytesOf("0001 00000009 0001 61 0032 02 03" + lostFight + "FFFFFFF1"));
    // Five more roles bring the match to six, more than a battle has places for; the surplus is
    // left out.
    match.roles.resize(6, {1, "b", 9});
    const DoubleBattleSetup battle = doubleBattleOf(match);
    EXPECT_THAT(battle.trainers[0], FieldsAre("a", 50));
    EXPECT_THAT(battle.trainers[3], FieldsAre("b", 9));
    // FFFFFFF1 is -15 as a signed number, the points lost.
    EXPECT_EQ(battle.resultValue, -15);
}

TEST_F(DoubleBattleTest, RefusalsShowTheirText) {
    // The same code has its own meaning under each message: 02 is too few diamonds for 21216, no
    // reports for 21224 and not open for 21218. Where an action is given, its request is made
    // before the reply.
    expectToasts({
        {21212, "02"},
        {21212, "08", "您的队伍人数不满足排位赛要求"},
        {21214, "01", "排位赛报名取消"},
        {21216, "02", "钻石不足"},
        {21216, "00", "已达到购买上限"},
        {21218, "02", "未开放", [&] { manager->enterHub(); }},
        {21220, "02"},
        {21224, "02", "暂无战报"},
        {21226, "03", "您尚未参加排位赛", [&] { manager->cs_doublematch_replay(nullptr); }},
        {21226, "02", "请求失败", [&] { manager->cs_doublematch_replay(nullptr); }},
    });
}

/// Tiers 1 to 3, each level a hundred points wide, and tier 6 with no levels.
DoubleBattleTables tiers() {
    DoubleBattleTables tables;
    for (const int8_t type : {1, 2, 3, 6}) {
        // The scores rise with the number: tier 1 has 100 to 500, tier 2 600 to 1000 and tier 3
        // 1100 to 1500. Tier 6 gets its own 2600 to 3000, so what the rules say of its levels does
        // not come from blank scores.
        Vey_DoubleBattleRankTemplete& tier = tables.tiers[type];
        tier.rankType = type;
        for (int number = 1; number <= 5; ++number)
            tier.levelScores[number] = (type - 1) * 500 + number * 100;
    }
    return tables;
}

TEST(DoubleBattleRulesTest, ProgressRunsFromTheLevelsFloorToItsNextThreshold) {
    const DoubleBattleTables tables = tiers();
    struct Case {
        int8_t tier;
        int16_t level;
        int32_t score;
        int gained, span;
        double percent;
    };
    // Level 5 is the lowest and level 1 the highest, so levels run against the numbers of the
    // scores. Tier 3 at level 3 lies between its second and third score, 1200 and 1300, and 1240
    // has gained 40 of 100. Past the threshold gained keeps growing, 300 for 1200 points, while
    // percent stops at 100.
    const Case cases[] = {
        {1, 5, 50, 50, 100, 50},    // The lowest level of the lowest tier starts at 0.
        {3, 5, 1050, 50, 100, 50},  // Of a higher tier, at the top of the tier below.
        {3, 3, 1240, 40, 100, 40},   {2, 1, 1000, 100, 100, 100},  // Full.
        {2, 1, 1200, 300, 100, 100},                               // Never past full.
        {0, 0, 0, 0, 100, 0},     // Without a tier, the lowest tier's first level from 0.
        {0, 5, 30, 30, 100, 30},  // Whatever level the server gives with it.
    };
    for (const Case& each : cases) {
        const auto progress =
            tierProgress(tables, {.rankType = each.tier, .rankLevel = each.level, .score = each.score});
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->gained, each.gained) << int{each.tier} << "/" << each.level;
        EXPECT_EQ(progress->span, each.span);
        EXPECT_DOUBLE_EQ(progress->percent, each.percent);
    }
    EXPECT_TRUE(tierProgress(tables, {.rankType = 2, .rankLevel = 1, .score = 1000})->isFull());
    // Full means the whole 100 percent; 99.5 must not be rounded up to it.
    EXPECT_FALSE(TierProgress{.percent = 99.5}.isFull());
    EXPECT_FALSE(tierProgress(tables, {.rankType = 6, .rankLevel = 1, .score = 2900})->hasLevels);
    // Without any tiers there is nothing to measure against, and the result is empty.
    EXPECT_FALSE(tierProgress(DoubleBattleTables{}, {}));

    // Whatever score the server gives.
    const auto lowest = tierProgress(tables, {.rankType = 3, .rankLevel = 5, .score = INT32_MIN});
    // The floor of tier 3 is 1000, and subtracting it from the smallest 32-bit score no longer
    // fits 32 bits, so the sum is done in 64.
    EXPECT_EQ(lowest->gained, int64_t{INT32_MIN} - 1000);
    EXPECT_EQ(lowest->span, 100);
    const auto highest = tierProgress(tables, {.rankType = 1, .rankLevel = INT16_MIN, .score = INT32_MAX});
    // An impossible level is measured from 0, as the lowest level is, so the whole score counts as
    // gained.
    EXPECT_EQ(highest->gained, INT32_MAX);
    EXPECT_EQ(highest->percent, 100);
}

TEST(DoubleBattleRulesTest, ALevelThatSpansNothingIsNotDividedBy) {
    DoubleBattleTables tables;
    // The level scores stay unset, so floor and threshold coincide and the span is 0. Percent is
    // then 0 instead of the result of a division by zero.
    tables.tiers[1].rankType = 1;
    const auto progress = tierProgress(tables, {.rankType = 1, .rankLevel = 5, .score = 30});
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->span, 0);
    EXPECT_EQ(progress->percent, 0);
}

TEST_F(DoubleBattleTest, ARecordsAgeCountsTheDaysByTheLocalHour) {
    const int64_t now = 10 * 86400;
    // The last argument is the local hour now. Three hours ago at 1 o'clock was yesterday evening,
    // but at 5 o'clock it is still the same day.
    EXPECT_EQ(recordAgeText(now, now - 3 * 3600, 1), "1天前");
    EXPECT_EQ(recordAgeText(now, now - 3 * 3600, 5), "今日");
    // At 5 o'clock, 50 hours ago is 45 hours before midnight, which reaches into the day before
    // yesterday. A time ahead of the clock counts as today.
    EXPECT_EQ(recordAgeText(now, now - 50 * 3600, 5), "2天前");
    EXPECT_EQ(recordAgeText(now, now + 3600, 5), "今日");
}

TEST(DoubleBattleRulesTest, TurningAFightRoundSwapsTheSidesUpToTheFirstEmptyTarget) {
    sc_fight fight;
    fight.fighters.resize(2);
    fight.fighters[0].position = 3;
    fight.fighters[1].position = -2;
    // The list of targets ends at the first 0, so the 5 behind it is no target and must keep its
    // sign.
    fight.actions.push_back({.actor = 3, .targets = {-2, -4, 0, 5}});
    fight.result = 1;
    turnRound(fight);
    EXPECT_EQ(fight.fighters[0].position, -3);
    EXPECT_EQ(fight.fighters[1].position, 2);
    EXPECT_EQ(fight.actions[0].actor, -3);
    EXPECT_THAT(fight.actions[0].targets, ElementsAre(2, 4, 0, 5));
    EXPECT_FALSE(fight.won());
    // Turning swaps the winner too, and a second turn brings the first result back.
    turnRound(fight);
    EXPECT_TRUE(fight.won());
}

}  // namespace
