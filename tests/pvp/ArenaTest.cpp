/*
 * Checks the arena's data manager against literal bytes, both the requests it sends and the
 * replies it reads. The ladder reply sets the player's own rank and the rows, and for each row the
 * manager works out whether it may be challenged. A fight is requested first and answered by a
 * later reply, which can move the player's rank. Broken and refused replies are included, because
 * state from before them has to stay usable.
 */
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "tests/pvp/PvpTest.h"

namespace {

class ArenaTest : public PvpTest {
protected:
    // Declared before the rows, which are initialised through it; members are set up in the order
    // of their declaration.
    Zan_DataPVPManager* arena = Zan_DataPVPManager::getInstance();
    // A reference to the manager's own list, so each later reply shows through it without fetching
    // it again.
    const std::vector<Zan_DataPVPRank>& rows = arena->getRankList();
};

TEST_F(ArenaTest, RequestsHaveTheirBytes) {
    // A free fight with role 0 or -1 sends nothing, and the name passed along never reaches the
    // bytes. An unknown rank goes out as FFFF.
    expectRequests({
        {[&] { arena->cs_pvp_get_list(); }, "2A31"},
        {[&] { arena->cs_pvp_fight(9, PvpFight::unknownRank); }, "2A34 00000009 FFFF", true},
        {[&] { arena->cs_pvp_free_fight(9, "a"); }, "2A3B 00000009", true},
        {[&] { arena->cs_pvp_free_fight(0, "a"); }, ""},
        {[&] { arena->cs_pvp_free_fight(-1, "a"); }, ""},
        {[&] { arena->cs_pvp_get_free_fight_level(); }, "2A3D"},
    });
}

TEST_F(ArenaTest, EachRankReachesItsOwnOpponents) {
    // Inside the first six everybody but oneself can be reached. Rank 7 and rank 15 reach just the
    // five places above them, and rank 16 reaches those five and also 16 and 17.
    const std::pair<uint16_t, std::vector<int>> cases[] = {
        {0, {1, 2, 3, 4, 5, 6}}, {3, {1, 2, 4, 5, 6}},       {6, {1, 2, 3, 4, 5}},
        {7, {2, 3, 4, 5, 6}},    {15, {10, 11, 12, 13, 14}}, {16, {11, 12, 13, 14, 15, 16, 17}},
    };
    for (const auto& [own, expected] : cases) {
        std::vector<int> reached;
        for (uint16_t rank = 1; rank <= 17; ++rank) {
            if (Zan_DataPVPManager::canFight(own, rank)) reached.push_back(rank);
        }
        EXPECT_EQ(reached, expected) << own;
    }
}

TEST_F(ArenaTest, ReadsTheLadder) {
    receiveHex(10802,
               "0010 0002 00000009 01 0032 03 0001 61 0000000100000000 000B 00000FAA"
               "          00000008 00 0033 04 0001 62 0000000000000005 000A 00000000");
    // With own rank 16, the row at 11 may be challenged and the one at 10 may not. The player's
    // own row is put at the end, never challengeable, and 1 << 32 shows that the value is read in
    // its full 64 bits.
    EXPECT_THAT(rows, ElementsAre(FieldsAre(9, true, 50, 3, "a", 1ull << 32, 11, 4010, true),
                                  FieldsAre(8, false, 51, 4, "b", 5, 10, 0, false),
                                  FieldsAre(self, true, 80, 0, "云雀", 0, 16, 0, false)));
    // These replies bring no rows. The player's own row is still added for 11 and 16, but not for
    // the other ranks tried.
    for (uint16_t rank : {0, 10, 11, 12, 15, 16}) {
        receive(PvpGetListReply{rank});
        EXPECT_EQ(rows.size(), rank == 11 || rank == 16 ? 1u : 0u) << rank;
    }
}

TEST_F(ArenaTest, AShortLadderKeepsItsWholeRows) {
    // The reply promises two rows and stops after the second one's id, so the first is kept and
    // the half row dropped. No own row is added.
    receiveHex(10802, "0010 0002 00000009 01 0032 03 0001 61 0000000000000005 000B 00000000 00000008");
    EXPECT_THAT(each(rows, &Zan_DataPVPRank::canFight), ElementsAre(true));
    receiveHex(10802, "00");
    EXPECT_THAT(rows, IsEmpty());
    // One byte is too short for the rank, so the rank from the reply before stays while the rows
    // are emptied.
    EXPECT_EQ(arena->getRoleRank(), 16);
    EXPECT_EQ(takeReplyFaults().size(), 2u);
}

TEST_F(ArenaTest, OnlyAVictoryChangesTheRank) {
    receive(PvpGetListReply{20});
    // Both replies to this challenge carry rank 12, 000C. The lost fight leaves the player at 20
    // and the won one moves him there.
    arena->cs_pvp_fight(7, 12);
    receiveHex(10805, "01 0001" + lostFight + "000C 00000064 0000000A");
    EXPECT_TRUE(logged("battle of kind 2, lost"));
    EXPECT_EQ(arena->getRoleRank(), 20);
    arena->cs_pvp_fight(7, 12);
    receiveHex(10805, "01 0001" + wonFight + "000C 00000064 0000000A");
    EXPECT_EQ(arena->getRoleRank(), 12);
}

TEST_F(ArenaTest, ARefusedFightShowsABoxOnlyWhenTheRankHasMoved) {
    const auto fight = [&] { arena->cs_pvp_fight(7, 12); };
    // Each reply is preceded by a new request. Code 1 with no fight attached must not start a
    // battle either.
    expectToasts({{10805, "01 0000", "", fight},
                  {10805, "03", "", fight},
                  {10805, "06", "", fight},
                  {10805, "09", "", fight}});
    EXPECT_FALSE(logged("battle of kind"));
    EXPECT_TRUE(logged("不能决斗自己"));
    EXPECT_TRUE(logged("errcode:9"));
    EXPECT_EQ(boxText(), "");
    arena->cs_pvp_fight(7, 12);
    receiveHex(10805, "02");
    EXPECT_THAT(boxText(), HasSubstr("排位已经变化"));
}

TEST_F(ArenaTest, FreeFights) {
    receiveHex(10814, "00000019");
    EXPECT_EQ(arena->getFreeFightNeedLv(), 25u);
    receiveHex(10812, "02");
    // A refusal carries no fight, so no battle may begin.
    EXPECT_FALSE(logged("battle of kind"));
    receiveHex(10812, "01" + wonFight);
    EXPECT_TRUE(logged("battle of kind 15, won"));
}

TEST_F(ArenaTest, ReadsTheTopEightsReplays) {
    const auto list = decoded<PvpGetFirstEightReplaysReply>(
        bytesOf("0001 0001 61 0001 62 0003 0004 0000000000000005 00000006"));
    EXPECT_THAT(list.replays, ElementsAre(FieldsAre("a", "b", 3, 4, 5, 6)));
    EXPECT_TRUE(decoded<PvpEightReplayResult>(bytesOf("00" + wonFight)).fight.won());
    // An expired replay is a single byte with no fight behind it, and reading must accept that.
    EXPECT_EQ(decoded<PvpEightReplayResult>(bytesOf("02")).result, PvpEightReplayResult::expired);
}

}  // namespace
