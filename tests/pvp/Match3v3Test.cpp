/*
 * Plays the server to the 3v3 match interface: it sends raw replies and checks the match data,
 * both teams, the ranking, the records and the toasts. Most tests call open() first, since the
 * later replies change the state it sets up. Teams are compared by role id, as member() makes
 * members that differ in nothing else. The last two tests check the plain rules for asking again
 * for a list, for paid draws and for purchases.
 */
#include "Game/pvp/data/Match3v3Rules.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "tests/pvp/PvpTest.h"

namespace {

// The digit is the last one of the role id, so ids have one digit. The rest reads as 100, true, 3,
// 4010, 50 and the name "a".
std::string member(char digit) {
    return std::string(" 0000000") + digit + " 0000000000000064 01 03 00000FAA 0032 0001 61 ";
}

class Match3v3Test : public PvpTest {
protected:
    /// Rank 5, score 100, one free own draw and two of opponents; members 1 and 2 against 3.
    void open() {
        // The rank 5 comes before the score 0x64 = 100 here. The two counted teams follow, and
        // 0x3E8 = 1000 ends the message.
        receiveHex(13502, "0000000000000009 00000005 00000064 01 02 0002" + member('1') + member('2') +
                              "0001" + member('3') + "000003E8");
    }
    std::vector<uint32_t> selfTeam() { return each(match->getSelfTeam(), &Vey_3v3MatchMember::roleID); }
    std::vector<uint32_t> otherTeam() { return each(match->getOtherTeam(), &Vey_3v3MatchMember::roleID); }

    // Must be declared before data, which refers into it. Being a reference, data shows the values
    // after each reply without being fetched again.
    Ref<Vey_3v3MatchInterface> match = make<Vey_3v3MatchInterface>();
    const Vey_3v3MatchData& data = match->getMatchData();
};

TEST_F(Match3v3Test, RequestsHaveTheirBytes) {
    // A list of replays goes out as a 16-bit count and 64-bit ids, so an empty one is just 0000.
    expectRequests({
        {[&] { match->onEntryClicked(nullptr); }, "34BD", true},
        {[&] { match->cs_team_refresh(TeamPkSide::other); }, "34C1 02", true},
        {[&] { match->cs_team_fight(); }, "34C3", true},
        {[&] { match->cs_team_rank(); }, "34C6", true},
        {[&] { match->cs_team_record(); }, "34C9", true},
        {[&] { match->cs_team_self_record(); }, "34CC", true},
        {[&] { match->cs_team_move(1, 3); }, "34CF 01 03"},
        {[&] { match->cs_team_fight_replay({5}); }, "34D3 0001 0000000000000005", true},
        {[&] { match->cs_team_self_fight_replay({}); }, "34D5 0000", true},
        {[&] { match->onLoadingScene(); }, "34DB"},
    });
}

TEST_F(Match3v3Test, OpensAndClosesAndKeepsAListThatComesEmpty) {
    open();
    EXPECT_TRUE(match->isOpen());
    EXPECT_THAT(data, FieldsAre(9, 5, 100, 1, 2, 0, 1000));
    EXPECT_THAT(match->getOtherTeam(), ElementsAre(FieldsAre(3, 100, true, 3, 4010, 50, "a")));
    // Its teams are empty, and the members from open() stay.
    receive(TeamPkOpen{});
    EXPECT_THAT(selfTeam(), ElementsAre(1, 2));

    // Here the score 0x65 = 101 comes before the rank 6, the other way round from 13502. Closing
    // also sets both counts of free draws to 0 and replaces the opponents.
    receiveHex(13504, "0000000000000008 00000065 00000006 000007D0 0001" + member('4'));
    EXPECT_FALSE(match->isOpen());
    EXPECT_THAT(data, FieldsAre(8, 6, 101, 0, 0, 2000, 0));
    EXPECT_THAT(otherTeam(), ElementsAre(4));

    // Shown by hand to check that the message below opens the match without ending a wait that
    // something else began.
    Zan_Message::showWait();
    receiveHex(13532, "02");
    EXPECT_TRUE(match->isOpen());
    EXPECT_TRUE(isWaiting());
}

TEST_F(Match3v3Test, DrawsUseUpTheFreeOnesOfTheirSide) {
    open();
    receiveHex(13506, "01 00 0001" + member('4'));
    // The single free own draw is already used, so this one still replaces the team but the count
    // stays at 0.
    receiveHex(13506, "01 00 0001" + member('5'));
    receiveHex(13506, "02 00 0001" + member('6'));
    // A draw without members neither clears the team nor uses up a free draw, so refreshOther goes
    // from 2 to 1 and no further.
    receiveHex(13506, "02 00 0000");
    // 03 is neither side, so member 7 shows up in no team.
    receiveHex(13506, "03 00 0001" + member('7'));
    EXPECT_THAT(selfTeam(), ElementsAre(5));
    EXPECT_THAT(otherTeam(), ElementsAre(6));
    EXPECT_EQ(data.refreshSelf, 0);
    EXPECT_EQ(data.refreshOther, 1);
}

TEST_F(Match3v3Test, SwapsOnlyMembersThatExist) {
    open();
    match->swapSelfTeam(1, 2);
    // Positions count from 1 and the team has two members, so 3 is out of range and the order
    // stays 2, 1.
    match->swapSelfTeam(1, 3);
    EXPECT_THAT(selfTeam(), ElementsAre(2, 1));
}

TEST_F(Match3v3Test, AFightAddsItsScoreAndAlwaysReplacesBothTeams) {
    open();
    const std::string sides = "0001" + member('1') + "00 0001" + member('3') + "01";
    match->cs_team_fight();
    // 0x0A = 10 is added to the score, giving 110, while the rank 8 and the free draws 3 and 4
    // replace the old values. The teams for the next fight come last: member 6 and an empty list.
    receiveHex(13508, "01 00000001 00000002 0000000A 00000005 00000008 03 04" + sides + "0002" + wonFight +
                          lostFight + "0001" + member('6') + "0000");
    EXPECT_THAT(data, FieldsAre(9, 8, 110, 3, 4, 0, 1000));
    EXPECT_THAT(selfTeam(), ElementsAre(6));
    // Unlike an opening without members, the result of a fight does empty a team.
    EXPECT_THAT(otherTeam(), IsEmpty());
    EXPECT_TRUE(logged("3v3 match of 2 rounds"));

    match->cs_team_self_fight_replay({});
    // The fights come before the two sides here; in 13508 they come after them.
    receiveHex(13526, "01 0001" + wonFight + sides);
    EXPECT_TRUE(logged("3v3 replay of 1 rounds"));
}

TEST_F(Match3v3Test, ReadsTheRankingAndTheRecords) {
    // Member 2 is sent first, with rank 2, so the order expected below comes from sorting by rank.
    receiveHex(13511,
               "00000004 0002" + member('2') + "00000050 00000002" + member('1') + "00000060 00000001");
    // An empty list updates the player's own rank but keeps the rows already there.
    receiveHex(13511, "00000009 0000");
    EXPECT_EQ(data.selfRank, 9u);
    EXPECT_THAT(each(match->getRankList(), &Vey_3v3RankMember::rank), ElementsAre(1, 2));

    receiveHex(13514, "0001 01 00000064 0001 61 0001 62 0001 0000000000000005");
    EXPECT_THAT(match->get1v3Records(), ElementsAre(FieldsAre(true, 100, "a", "b", ElementsAre(5))));

    receiveHex(13517, "0001 00000064 01 00000002 00000003 00000004 0002 0001 61 0001 62 0000 0000");
    // A copy, because the names are changed below.
    Vey_3v3Record record = match->getSelfRecords().at(0);
    EXPECT_EQ(std::tie(record.addExp, record.addCoin, record.addScore), std::tuple(2u, 3u, 4u));
    EXPECT_EQ(record.getSelfNameList(), "a,b");
    EXPECT_EQ(record.getOtherNameList(), "");
    // Three names of 200 letters and two commas make 602, so the joined text is not cut at any
    // length up to that.
    record.otherNames.assign(3, std::string(200, 'x'));
    EXPECT_EQ(record.getOtherNameList().size(), 602u);
}

TEST_F(Match3v3Test, RefusalsShowTheirText) {
    // In 13506 the side comes before the result: "01 01" is result 1 for the player's own team,
    // "02 02" result 2 for the opponents.
    expectToasts({
        {13506, "01 01", "钻石不足"},
        {13506, "02 02", "活动已结束"},
        {13522, "03", "您的挑战次数不足！", [&] { match->cs_team_fight(); }},
        {13522, "05", "", [&] { match->cs_team_fight(); }},
        {13524, "02", "查询的战报不存在", [&] { match->cs_team_fight_replay({5}); }},
        {13526, "03", "", [&] { match->cs_team_self_fight_replay({}); }},
        {13521, "0028"},
    });
}

TEST(Match3v3RulesTest, AListIsAskedForAgainOnlyAfterNineQuietSeconds) {
    Match3v3ListTimes times;
    EXPECT_TRUE(times.askNow(Match3v3Page::ranking, 100));
    EXPECT_TRUE(times.askNow(Match3v3Page::ownRecords, 101));
    // Nine seconds after the first request is still too soon, and ten is enough. The refused call
    // does not restart the wait, or the one at 110 would fail too.
    EXPECT_FALSE(times.askNow(Match3v3Page::ranking, 109));
    EXPECT_TRUE(times.askNow(Match3v3Page::ranking, 110));
    // Each page keeps its own time: this one was last asked for at 101, nine seconds ago.
    EXPECT_FALSE(times.askNow(Match3v3Page::ownRecords, 110));
    EXPECT_TRUE(times.askNow(Match3v3Page::highlights, 110));
}

TEST(Match3v3RulesTest, APaidDrawNeedsTwoDiamondsAndPurchasesNeverGoBelowNone) {
    EXPECT_FALSE(canPayRedraw(1));
    EXPECT_TRUE(canPayRedraw(2));
    EXPECT_EQ(purchasesLeft(5, 2), 3);
    // More bought than allowed gives 0, not -3.
    EXPECT_EQ(purchasesLeft(2, 5), 0);
}

}  // namespace
