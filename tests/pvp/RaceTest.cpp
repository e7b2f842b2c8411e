/*
 * Checks the race's fight records, its step and bracket rules, and the interface that keeps the
 * race's state. The plain tests build records by hand or decode them from hex bytes and pass them
 * to free functions. The fixture tests push replies in with receive, read the state back through
 * the getters of Vey_PerfectRaceInterface, and compare the requests it sent. Reading the sent
 * requests also clears them, so a check sees what was sent since the check before it, and the
 * order of the statements matters.
 */
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/pvp/tournament/BracketRules.h"
#include "tests/pvp/PvpTest.h"

namespace {

using race::GroupStatus;
using testing::_;

// Builds a fight of role 1 against role 2 whose results and replay ids may differ in number. The
// ids count up from 100, so three replays get 100, 101 and 102, and an id tells which round it
// belongs to.
Vey_RaceRecord fightWith(std::vector<uint8_t> results, size_t replays) {
    Vey_RaceRecord fight{.atkName = "攻", .defName = "守", .atkRoleId = 1, .defRoleId = 2};
    fight.roundResults = std::move(results);
    for (size_t round = 0; round < replays; ++round) fight.recordUIDs.push_back(100 + round);
    return fight;
}

TEST(RaceRecordTest, AFightReadsInItsWireOrder) {
    // Numbers are big-endian, and a string or list starts with a two-byte count: 0001 61 is "a",
    // and 0002 before two eight-byte numbers gives the replay ids 5 and 6. Neighbouring fields of
    // one type get different values, so that a swapped pair shows.
    const auto fight = decoded<Vey_RaceRecord>(
        bytesOf("0001 61  0001 62  0002 0000000000000005 0000000000000006  00000007 00000008"
                "0000000000000064 00000000000000C8  03 02  01 00  04 05  0000000A 0000000B  0002 01 00"));
    EXPECT_THAT(std::tuple(fight.atkName, fight.defName, fight.recordUIDs, fight.atkRoleId, fight.defRoleId,
                           fight.atkFightPower, fight.defFightPower, fight.step, fight.groupId),
                FieldsAre("a", "b", ElementsAre(5, 6), 7, 8, 100, 200, 3, 2));
    EXPECT_THAT(std::tuple(fight.atkIsMale, fight.defIsMale, fight.atkTitle, fight.defTitle, fight.atkHead,
                           fight.defHead, fight.roundResults),
                FieldsAre(true, false, 4, 5, 10, 11, ElementsAre(1, 0)));
    // 0000 is an empty name, and the place is the last byte, 0D for 13. A wrong width for one of
    // the fields between them would shift it.
    const auto place = decoded<Vey_RacePos>(bytesOf("00000009 0000 01 02 00000003 0D"));
    EXPECT_THAT(std::tuple(place.roleId, place.roleName, place.pos), FieldsAre(9, "", 13));
}

TEST(RaceRecordTest, RoundsAlternateSidesAndCountWinsOfEach) {
    // The attacker wins round 0, the defender wins round 1 as its attacker, the attacker loses round 2.
    std::vector<Vey_RaceRoundRecord> rounds;
    ASSERT_TRUE(resolvRaceRecord(fightWith({1, 1, 0}, 3), rounds));
    // A result says whether the attacker of that round won, not the attacker of the fight. The
    // names and role ids therefore change sides in round 1 and change back in round 2.
    EXPECT_THAT(rounds, ElementsAre(FieldsAre("攻", "守", 1, 2, _, _, _, _, _, _, true, 100, 1, 0),
                                    FieldsAre("守", "攻", 2, 1, _, _, _, _, _, _, true, 101, 1, 1),
                                    FieldsAre("攻", "守", 1, 2, _, _, _, _, _, _, false, 102, 1, 2)));
    // The winner's count and name come first, and the flag says whether the fight's attacker won.
    // Of {1, 1, 0} the defender has rounds 1 and 2 and the attacker has round 0, hence 2 to 1.
    EXPECT_THAT(getResult(fightWith({1, 1, 0}, 3)), FieldsAre(2, 1, "守", "攻", false));
    EXPECT_THAT(getResult(fightWith({1, 1}, 2)), FieldsAre(1, 1, "攻", "守", true))
        << "a tie is the attacker's";
}

TEST(RaceRecordTest, UnevenListsGiveOnlyTheRoundsThatHaveBoth) {
    std::vector<Vey_RaceRoundRecord> rounds;
    EXPECT_TRUE(resolvRaceRecord(fightWith({1}, 3), rounds));
    EXPECT_EQ(rounds.size(), 1u);
    // Round 0 is the one round with a replay, so the score is 1 to 0. Counting the two results
    // without a replay would make it 2 to 1.
    EXPECT_THAT(getResult(fightWith({1, 0, 0}, 1)), FieldsAre(1, 0, "攻", "守", true));
    // The assignment empties the list that the call above filled and passes it on. With no round
    // that has both a result and a replay, the call reports false.
    EXPECT_FALSE(resolvRaceRecord(fightWith({}, 2), rounds = {}));
    // A fight without rounds counts as its attacker's, in line with the rule for ties, and gives 0
    // as its replay id.
    EXPECT_TRUE(fightWith({}, 0).firstRoundWonByAttacker());
    EXPECT_EQ(fightWith({}, 0).firstReplay(), 0u);
}

TEST(RaceRulesTest, GroupStatusFollowsTheSteps) {
    struct Case {
        int step, group;
        GroupStatus status;
    };
    // Group 3 waits at steps 4 and 6, is live at 7 and stays finished from 8 on. Step 5 lies
    // between two waiting steps, so the last two cases get none because of the group numbers 9 and
    // 0, which lie just outside the valid ones.
    for (const Case& c : std::initializer_list<Case>{{4, 3, GroupStatus::waiting},
                                                     {6, 3, GroupStatus::waiting},
                                                     {7, 3, GroupStatus::live},
                                                     {8, 3, GroupStatus::finished},
                                                     {18, 3, GroupStatus::finished},
                                                     {1, 3, GroupStatus::none},
                                                     {0, 3, GroupStatus::none},
                                                     {5, 9, GroupStatus::none},
                                                     {5, 0, GroupStatus::none}}) {
        EXPECT_EQ(race::getGroupRaceStatus(c.step, c.group), c.status) << c.step << " " << c.group;
    }
    // The live steps are not one unbroken range: 18, 20 and 22 are pauses between live steps, so a
    // plain comparison with a first and a last step would not do.
    for (int step : {0, 1, 2, 18, 20, 22}) EXPECT_FALSE(race::getIsLiving(step)) << step;
    for (int step : {3, 17, 19, 23}) EXPECT_TRUE(race::getIsLiving(step)) << step;
    // An unknown step still gets a text to show, while a step without a round of its own, such as
    // 20, gives an empty string.
    EXPECT_EQ(race::getStatusString(24), "未知状态");
    EXPECT_EQ(race::getMatchRound(21), "半决赛");
    EXPECT_EQ(race::getMatchRound(20), "");
}

TEST(RaceRulesTest, AWholeDayShowsAsDaysOnlyInTheSignUp) {
    // The two functions differ exactly at 86400 seconds: the sign-up already turns to days there,
    // the step's time does so one second later. At 86401 the odd second is dropped.
    EXPECT_EQ(race::signUpTimeLeft(86400), "1天");
    EXPECT_EQ(race::stepTimeLeft(86400), "24时00分00秒");
    EXPECT_EQ(race::stepTimeLeft(86401), "1天");
    EXPECT_EQ(race::signUpTimeLeft(0), "00:00:00");
    EXPECT_EQ(race::stepTimeLeft(3661), "01时01分01秒");
}

using tournament::Seat;

TEST(BracketRulesTest, EachPlaceLeadsToTheOneItsWinnerTakes) {
    // Places 1 to 8 meet their neighbours, but 9 meets 11 and 10 meets 12, so one halving formula
    // does not cover the whole bracket. The winner of place 3 goes on to 10, 14 and 15. Above 15
    // there is nothing, which is written as 0.
    const std::vector<std::pair<int, int>> paths = {{1, 9},   {2, 9},   {3, 10},  {4, 10},  {5, 11},
                                                    {6, 11},  {7, 12},  {8, 12},  {9, 13},  {11, 13},
                                                    {10, 14}, {12, 14}, {13, 15}, {14, 15}, {15, 0}};
    for (const auto& [pos, above] : paths) EXPECT_EQ(tournament::racePlaceAbove(pos), above) << pos;
}

TEST(BracketRulesTest, TheWinnersPathLightsUpOnceBothSidesAreKnown) {
    // A seat has three states: filled, known to be empty, and unknown, which is a plain Seat{}. An
    // unknown seat gives no answer at all, so the lines are left alone, while a known empty
    // winner's seat hides both.
    const Seat first = Seat::filledBy(1), second = Seat::filledBy(2);
    EXPECT_EQ(tournament::matchLines(first, second, Seat::filledBy(2)), (std::array{false, true}));
    EXPECT_EQ(tournament::matchLines(first, second, Seat::emptySeat()), (std::array{false, false}));
    EXPECT_EQ(tournament::matchLines(first, Seat{}, Seat::filledBy(1)), std::nullopt);
    EXPECT_EQ(tournament::matchLines(first, second, Seat{}), std::nullopt);
    // An opponent who is known to be missing does not hold the answer back: the line of the one
    // player who came lights up.
    EXPECT_EQ(tournament::matchLines(first, Seat::emptySeat(), Seat::filledBy(1)), (std::array{true, false}));
}

TEST(BracketRulesTest, TheRaceBracketDrawsFromItsPlaces) {
    // Places 1, 2 and 9 are taken, 9 by the player of place 2.
    const std::map<int, uint32_t> places = {{1, 11}, {2, 12}, {9, 12}};
    // Holds just the lines that were set. Only the match of places 1 and 2 has its three seats
    // known, so two entries are expected. The size is checked before the lines are read, because
    // operator[] would add a missing line as false.
    std::map<int, bool> lines;
    tournament::showMatchLines(
        tournament::raceMatches,
        [&](int pos) { return places.contains(pos) ? Seat::filledBy(places.at(pos)) : Seat{}; },
        [&](int line, bool visible) { lines[line] = visible; });
    // The seats of the race are unknown until taken, but an empty winner's place hides both lines.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[1]);
    EXPECT_TRUE(lines[2]);
}

// The base class has logged the player in and cleared the sent requests before this interface is
// made, so the tests start with the role known.
class RaceInterfaceTest : public PvpTest {
protected:
    Ref<Vey_PerfectRaceInterface> race = make<Vey_PerfectRaceInterface>();
};

TEST_F(RaceInterfaceTest, RequestsHaveTheirBytes) {
    // The first two bytes are the message id. The guess writes its arguments in the opposite
    // order: cs_race_guess(7, 50) sends 50 first, as 00000032, and then role 7.
    expectRequests({
        {[&] { race->cs_race_history(0, 3, 20, 20); }, "345C 00 03 0014 0014"},
        {[&] { race->cs_race_replay(5); }, "345E 0000000000000005"},
        {[&] { race->cs_race_fight_list(2); }, "3460 02"},
        {[&] { race->cs_race_pos_history(13); }, "3469 0D"},
        {[&] { race->cs_race_guess(7, 50); }, "3477 00000032 00000007"},
        {[&] { race->cs_race_auto_sign(); }, "346F"},
        {[&] { race->cs_race_auto_unsign(); }, "3471"},
    });
}

TEST_F(RaceInterfaceTest, InfoReplacesTheStateAndSomeStepsAskForItAgain) {
    receive(RaceInfoReply{
        .step = 18,
        .timeStap = 500,
        .isSign = true,
        .raceList = {{.roleId = 4, .pos = 2}, {.roleId = 4, .pos = 9}, {.roleId = 4, .pos = 13}},
        .kingName = "王",
        .kingID = 77,
        .groupId = 5});
    EXPECT_THAT(std::tuple(race->getStep(), race->getKingID(), race->getGroupId(), race->getInfoLoaded()),
                FieldsAre(18, 77, 5, true));
    // The second argument is an upper limit for the place. Role 4 stands at 2, 9 and 13: with the
    // limit 8 it is found at 2, and with 1 it is not found.
    ASSERT_TRUE(race->queryFinalPlayerByRoleID(4, 8));
    EXPECT_EQ(race->queryFinalPlayerByRoleID(4, 8)->pos, 2);
    EXPECT_EQ(race->queryFinalPlayerByRoleID(4, 1), nullptr);

    // Step 19 just stores the step and its time, whereas step 20 also sends request 13412 for the
    // whole info.
    receive(RaceNewStatus{19, 900});
    EXPECT_THAT(sentIds(), IsEmpty());
    EXPECT_EQ(race->getTimeStap(), 900u);
    receive(RaceNewStatus{20, 1000});
    EXPECT_THAT(sentIds(), ElementsAre(13412));
    receive(RaceNewPos{{.roleId = 4, .pos = 15}});
    EXPECT_EQ(race->queryFinalPlayerByPos(15)->roleId, 4u);

    // The next race's sign-up: the bracket and the group were the race before's, and its info is asked anew.
    receive(RaceNewStatus{1, 1100});
    EXPECT_THAT(sentIds(), ElementsAre(13412));
    // The king's id outlives the reset, since it came with the last info and is not part of the
    // bracket.
    EXPECT_THAT(std::tuple(race->getRaceList().size(), race->getGroupId(), race->getKingID()),
                FieldsAre(0u, 0, 77));
    // The same step with a new time asks for nothing, so repeated pushes do not cause repeated
    // requests.
    receive(RaceNewStatus{1, 1200});
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(RaceInterfaceTest, AutoSignUpFollowsOnlyASuccess) {
    // Result 0 is the success. Other codes must leave the flag as it was, whether it was off, as
    // here, or on, as at the refused sign-off below.
    receive(RaceAutoSignReply{1});
    EXPECT_FALSE(race->getAutoSign());
    receive(RaceAutoSignReply{0});
    EXPECT_TRUE(race->getAutoSign());
    receive(RaceAutoUnsignReply{3});
    EXPECT_TRUE(race->getAutoSign());
    receive(RaceAutoUnsignReply{0});
    EXPECT_FALSE(race->getAutoSign());
}

TEST_F(RaceInterfaceTest, GroupListsAreKeptByGroupAndOthersIgnored) {
    receive(RaceFightListReply{9, {{.roleId = 1}}});
    receive(RaceFightListReply{0, {{.roleId = 1}}});
    // Looks under each number from 0 to 9, so a list stored under a neighbouring group would show
    // up too.
    for (int group = 0; group <= 9; ++group) EXPECT_EQ(race->queryFightPlayerListByGroupId(group), nullptr);
    receive(RaceFightListReply{4, {{.roleId = 1}, {.roleId = 2}}});
    // A second list for the same group replaces the first one instead of adding to it.
    receive(RaceFightListReply{4, {{.roleId = 3}}});
    ASSERT_TRUE(race->queryFightPlayerListByGroupId(4));
    EXPECT_THAT(*race->queryFightPlayerListByGroupId(4), ElementsAre(Field(&Vey_RaceFighter::roleId, 3)));
}

TEST_F(RaceInterfaceTest, AFinalsFightIsAskedForOnceAndCachedOnce) {
    // Places 1 to 8 are where players start, so no fight leads to 8, and 16 lies above the top
    // place 15. Neither click may send a request.
    race->onFinalRecordClicked(8);
    race->onFinalRecordClicked(16);
    EXPECT_THAT(sentIds(), IsEmpty());
    // While no reply has come there is nothing in the cache, so both clicks send the request.
    race->onFinalRecordClicked(9);
    race->onFinalRecordClicked(9);
    EXPECT_EQ(sentHex(), "3469 09 | 3469 09");
    receive(RacePosHistoryReply{9, fightWith({1, 0}, 2)});
    // Both requests get an answer. The first one stays, and the second must not overwrite it.
    receive(RacePosHistoryReply{9, fightWith({0, 1}, 2)});
    ASSERT_TRUE(race->queryFinalRecordByPos(9));
    EXPECT_THAT(race->queryFinalRecordByPos(9)->roundResults, ElementsAre(1, 0));
    race->onFinalRecordClicked(9);
    EXPECT_THAT(sentIds(), IsEmpty()) << "a cached fight opens at once";
}

}  // namespace
