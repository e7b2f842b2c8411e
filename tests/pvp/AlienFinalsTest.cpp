/*
 * Plays server replies into the shared finals data manager, then checks what it holds and what it
 * sends back; the bracket rules, which keep no state, are called directly. Replies go in as
 * structures through receive or as raw bytes through receiveHex. Reading the sent messages also
 * empties them, so each check covers what was sent since the last one and the order of calls
 * within a test matters. Player and record lists are looked up by one number made of the phase
 * type and the group.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/finals/data/FinalsRules.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "tests/pvp/PvpTest.h"

namespace {

using enum FinalsStatus;

/// Stands for the world king's entrance, which the finals need to be there.
struct WorldKingEntrance : NSGameFunction::CCFunctionInterface {
    WorldKingEntrance() : CCFunctionInterface(FunctionType::worldKing) {}
};

Vey_RaceFighter fighter(uint32_t roleId) {
    return {.roleId = roleId, .roleName = "选手" + std::to_string(roleId % 100)};
}

class AlienFinalsTest : public PvpTest {
protected:
    AlienFinalsTest() {
        // The entrance has to be registered by the time the manager is first fetched, so these two
        // lines keep this order.
        Vey_FunctionManager::getInstance()->insertFunction(make<WorldKingEntrance>());
        Vey_LastAlienWarDataManager::getInstance();
    }

    static Vey_LastAlienWarDataManager& data() { return *Vey_LastAlienWarDataManager::getInstance(); }

    // Builds one list reply in the order of the ids, which is the order of the seats in the
    // bracket test. Knockout lists come with group 0.
    void receivePlayers(uint8_t type, uint8_t group, std::vector<uint32_t> roleIds) {
        AlienFinalsListReply reply{type, group};
        for (uint32_t roleId : roleIds) reply.fighters.push_back(fighter(roleId));
        receive(reply);
    }
};

TEST_F(AlienFinalsTest, AnInfoReplyAsksForTheListsOfThePhasesThatEnded) {
    receive(AlienFinalsInfoReply{groups, 3, 5000});
    // Reading the ids drops what the group reply asked for, so the next check sees the semi-final
    // reply alone.
    sentIds();
    receive(AlienFinalsInfoReply{semiFinals, 0, 9000});
    // The self info, then the lists of phases 3, 4 and 2.
    EXPECT_EQ(sentHex(), "355C | 3552 0300 | 3552 0400 | 3552 0200");
    EXPECT_EQ(data().getCurrentRoundEndTime(), 9000u);
    // A round other than 0 means the phase is still being fought, so no list is due and only the
    // self info is asked for.
    receive(AlienFinalsInfoReply{final, 2, 9500});
    EXPECT_EQ(sentHex(), "355C");
    // Before the finals start not even the self info is requested.
    receive(AlienFinalsInfoReply{notStarted, 0, 0});
    EXPECT_EQ(sentHex(), "");
}

TEST_F(AlienFinalsTest, ListsAreKeptUnderTypeAndGroupAndSharedWithWhoeverHoldsThem) {
    receivePlayers(1, 0, {1});
    receivePlayers(1, 5, {2, 3});
    // The key is the type, followed by the group when there is one: type 1 with group 0 is kept
    // under 1, type 1 with group 5 under 15.
    EXPECT_TRUE(data().playerList(1));
    ASSERT_TRUE(data().playerList(15));
    const FinalsPlayers held = data().playerList(15);
    receivePlayers(1, 5, {4});
    // An empty reply does not wipe the list: player 4, from the reply before it, is still there
    // afterwards.
    receivePlayers(1, 5, {});
    EXPECT_THAT(each(*data().playerList(15), &Vey_RaceFighter::roleId), ElementsAre(4u));
    data().cleandata();
    EXPECT_FALSE(data().playerList(15));
    // What a window holds stays whole after its replacement and the new start.
    EXPECT_THAT(each(*held, &Vey_RaceFighter::roleId), ElementsAre(2u, 3u));
}

TEST_F(AlienFinalsTest, StakesTakeTheFirstThreeAmountsAndSelfInfoKeepsWhatIsOutOfRange) {
    // Until a reply comes, each stake holds the largest 32-bit value, so an unknown stake cannot
    // be taken for a price of 0.
    EXPECT_THAT(data().getStakes(), ElementsAre(0xffffffffu, 0xffffffffu, 0xffffffffu));
    receive(AlienFinalsStakeListReply{{10, 20, 30, 40, 50}});
    // A shorter list overwrites only as many stakes as it brings: 7 and 8 replace 10 and 20, while
    // 30 stays from the reply before.
    receive(AlienFinalsStakeListReply{{7, 8}});
    EXPECT_THAT(data().getStakes(), ElementsAre(7u, 8u, 30u));
    // The count claims 65535 amounts and none follow, so nothing is overwritten.
    receiveHex(13659, "FFFF");
    EXPECT_THAT(data().getStakes(), ElementsAre(7u, 8u, 30u));
    // A count of five is followed by the three amounts that there are.
    receiveHex(13659, "0005 00000064 000001F4 000003E8");
    EXPECT_THAT(data().getStakes(), ElementsAre(100u, 500u, 1000u));

    EXPECT_EQ(data().getSelfGuessRank(), Vey_LastAlienWarDataManager::noGuess);
    receive(AlienFinalsSelfInfoReply{3000004, 2, 5});
    // Each of the three values is out of range here, and each keeps what the reply before it set.
    receive(AlienFinalsSelfInfoReply{-1, 4, 9});
    EXPECT_EQ(data().getSelfGuessRoleID(), 3000004);
    EXPECT_EQ(data().getSelfGuessRank(), 2);
    EXPECT_EQ(data().getSelfGroupID(), 5);
}

TEST_F(AlienFinalsTest, AnEmptyRecordReplySaysSoAndAGoodBetAsksForTheSelfInfo) {
    // The bytes are type 3, group 1 and a count of zero rounds. Such a reply shows a message and
    // leaves nothing stored under 31.
    expectToasts({{13648, "0301 0000", getText("40000063")}});
    EXPECT_FALSE(data().recordList(31));
    receive(AlienFinalsGuessResult{0});
    EXPECT_EQ(sentHex(), "355C");
    // Result 0 is the accepted bet; a refused one changes nothing about the player, so no self
    // info is requested.
    receive(AlienFinalsGuessResult{3});
    EXPECT_EQ(sentHex(), "");
}

TEST_F(AlienFinalsTest, ARoundRecordReadsFromBytesWrittenByHand) {
    // Round 2 of group 1 with one fight, and a round 0 with none.
    receiveHex(13648,
               "01 01 0002"
               "02 0001  0006 E99BAAE69DBE 002DC6C1  0006 E69DBEE99BAA 003D0900  00 0000000000000102"
               "00 0000");
    // Type 1 and group 1 make the key 11. In the bytes each name is preceded by its length in
    // bytes, 6 for two characters of three bytes each, and 002DC6C1 is role 3000001.
    const FinalsRecords rounds = data().recordList(11);
    ASSERT_TRUE(rounds);
    ASSERT_EQ(rounds->size(), 2u);
    // A round is flattened into one header line followed by its fights. The header carries the
    // round number and a fight has -1 there, while a round without fights gives no lines, not even
    // the header.
    const std::vector<p_alien_finals_record> lines = rounds->front().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dataType, p_alien_finals_record::roundHeader);
    EXPECT_EQ(lines[0].round, 2);
    EXPECT_EQ(lines[1].dataType, p_alien_finals_record::fight);
    EXPECT_EQ(lines[1].atkName, "雪松");
    EXPECT_EQ(lines[1].defRoleID, 4000000u);
    EXPECT_FALSE(lines[1].isAtkWin);
    EXPECT_EQ(lines[1].replayUID, 0x102u);
    EXPECT_EQ(lines[1].round, -1);
    EXPECT_TRUE(rounds->back().lines().empty());
}

TEST(AlienFinalsBracket, ReplayButtonsShowOnceTheirMatchesAreOver) {
    // Buttons 1 to 4 belong to the quarter-finals, 5 and 6 to the semi-finals and 7 to the final.
    // Round 0 marks a finished phase, so a semi-final in round 2 still shows just the first four.
    // In the final the seventh shows even with round 3 going on.
    const struct {
        FinalsStatus status;
        uint8_t round;
        std::array<bool, 7> shown;
    } cases[] = {
        {groups, 0, {}},
        {quarterFinals, 2, {}},
        {quarterFinals, 0, {true, true, true, true, false, false, false}},
        {semiFinals, 2, {true, true, true, true, false, false, false}},
        {semiFinals, 0, {true, true, true, true, true, true, false}},
        {final, 3, {true, true, true, true, true, true, true}},
    };
    for (const auto& [status, round, shown] : cases) {
        EXPECT_EQ(finals::replayButtons(status, round), shown)
            << static_cast<int>(status) << " " << int{round};
    }
}

using AlienFinalsRules = GameTest;

TEST_F(AlienFinalsRules, TheCountdownCountsDaysOnlyFromADay) {
    const uint32_t now = 1000;
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Below 86400 the day part is dropped
    // altogether instead of reading 00.
    EXPECT_EQ(finals::countdownText(now + 90061, now, groups, 0), "01天01时01分01秒");
    EXPECT_EQ(finals::countdownText(now + 3661, now, groups, 0), "01时01分01秒");
    EXPECT_EQ(finals::countdownText(now + 86400, now, groups, 0), "01天00时00分00秒");
    EXPECT_FALSE(finals::countdownText(0, now, groups, 0));
    // An end that is now or already past gives no text, so callers have to handle the empty
    // result.
    EXPECT_FALSE(finals::countdownText(now, now, groups, 0));
    // Round 0 of the final has nothing left to count down to, unlike round 0 of the earlier
    // phases.
    EXPECT_FALSE(finals::countdownText(now + 60, now, final, 0));
    EXPECT_TRUE(finals::countdownText(now + 60, now, final, 1));
}

TEST_F(AlienFinalsRules, TitlesNameThePhaseOrWhatIsBeingFought) {
    EXPECT_EQ(finals::titleOf(quarterFinals, 1)->current, "正在进行四强比赛");
    // With the semi-finals over, the title already speaks of the next phase and its first round.
    EXPECT_EQ(finals::titleOf(semiFinals, 0)->countdown, "决赛第1轮倒计时");
    EXPECT_EQ(finals::titleOf(final, 4)->countdown, "决赛第4轮倒计时");
    // A round or a status outside the known range gives no title at all.
    EXPECT_FALSE(finals::titleOf(final, 6));
    EXPECT_FALSE(finals::titleOf(FinalsStatus{6}, 0));
}

TEST(AlienFinalsBracket, OnlyOneRoundOfOneKnockoutFightPlaysAtOnce) {
    const p_alien_finals_record fight{.dataType = p_alien_finals_record::fight};
    const std::vector<p_alien_finals_round_record> single{{1, {fight}}}, twoFights{{1, {fight, fight}}},
        twoRounds{{1, {fight}}, {2, {fight}}}, unnumbered{{0, {fight}}};
    using enum finals::RecordOpening;
    // In the keys the first digit is the phase type and the second the group or match. A group, as
    // in 15, is listed even with a single fight, and so is the first semi-final, 41.
    EXPECT_EQ(finals::recordOpening(31, single), replay);
    EXPECT_EQ(finals::recordOpening(41, single), list);
    EXPECT_EQ(finals::recordOpening(15, single), list);
    EXPECT_EQ(finals::recordOpening(51, twoRounds), list);
    // One round with two fights, or a round numbered 0, opens neither a replay nor a list.
    EXPECT_EQ(finals::recordOpening(42, twoFights), nothing);
    EXPECT_EQ(finals::recordOpening(33, unnumbered), nothing);
}

TEST_F(AlienFinalsTest, BracketLinesLightTheWinnersPathOnceBothListsHaveCome) {
    // Gives one character per line, '+' for lit and '-' for dark. A '?' is left where
    // showMatchLines never reported the line, which tells an undecided match from a dark line.
    // Lines count from 1, hence the index minus one.
    const auto lines = [] {
        std::string shown(14, '?');
        tournament::showMatchLines(
            finals::matches, [](int seat) { return finals::seatOf(data(), seat); },
            [&shown](int line, bool visible) { shown[static_cast<size_t>(line - 1)] = visible ? '+' : '-'; });
        return shown;
    };
    receivePlayers(2, 0, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(lines(), "??????????????");
    // The first semi-finalist is the second player, the third only 5 of the pair 5 and 6.
    receivePlayers(3, 0, {2, 4, 5});
    EXPECT_EQ(lines(), "-++--+--??????");
    receivePlayers(4, 0, {4});
    EXPECT_EQ(lines(), "-++--+----+-??");
}

}  // namespace
