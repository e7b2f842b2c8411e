// The 3v3's sandbox fights its matches by the teams' powers, and replays them and its 1v3 highlights as
// their records tell them.
#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/data/TeamPkMessages.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using TeamPkStory = SandboxAskTest;

// The god of each record, first of his team, stands at the end and has beaten all three others alone.
TEST_F(TeamPkStory, AHighlightReplaysTheGodTakingTheOtherTeamAlone) {
    connectAs(Profile::veteran);
    const auto records = ask<TeamPkRecordReply>(TeamPkRecord{}).records;
    ASSERT_FALSE(records.empty());
    for (const Vey_1v3Record& record : records) {
        const auto replay = ask<TeamPkFightReplayResult>(TeamPkFightReplay{record.replayIDs});
        ASSERT_EQ(replay.result, 1) << record.godName;
        ASSERT_FALSE(replay.selfSide.empty());
        EXPECT_EQ(replay.selfSide.front().roleName, record.godName);
        for (const Vey_3v3MatchMember2& member : replay.selfSide)
            EXPECT_FALSE(member.isDead) << member.roleName;
        for (const Vey_3v3MatchMember2& member : replay.otherSide)
            EXPECT_TRUE(member.isDead) << member.roleName;
        EXPECT_EQ(replay.fights.size(), replay.otherSide.size()) << record.godName;
    }
}

uint64_t powerOf(const auto& team) {
    uint64_t total = 0;
    for (const Vey_3v3MatchMember& member : team) total += member.fightPower;
    return total;
}

// The stronger team wins, the weaker loses and keeps its rank, and every match pays what its result says;
// the matches drawn for the player hold both. A match played again ends as it was fought.
TEST_F(TeamPkStory, TheStrongerTeamWinsAndEachResultIsWhatThePlayerGets) {
    sandbox::Player& player = connectAs(Profile::veteran);
    // The whole line-up is stronger than any three of the town; without its second it meets both.
    ASSERT_EQ(ask<GerUnloadResult>(GerUnload{2}).result, teamSuccess);
    const TeamPkOpen open = ask<TeamPkOpen>(TeamPkInfo{});
    const uint64_t own = powerOf(open.selfTeam);
    std::vector<Vey_3v3MatchMember> other = open.otherTeam;
    uint32_t rank = open.rank, score = open.score;
    int wins = 0, losses = 0;
    for (uint64_t replay = 880001; replay < 880009; ++replay) {
        const int64_t coins = sandbox::balance(player, Currency::coins);
        const auto fought = ask<TeamPkFightResult>(TeamPkFight{});
        const Vey_3v3GainResult& gain = fought.gain;
        const bool stronger = own >= powerOf(other);
        ASSERT_EQ(gain.isWin, stronger) << own << " against " << powerOf(other);
        (stronger ? wins : losses) += 1;
        EXPECT_EQ(powerOf(fought.otherSide), powerOf(other));
        for (const auto& member : stronger ? fought.otherSide : fought.selfSide) EXPECT_TRUE(member.isDead);
        EXPECT_EQ(gain.oldRank, rank);
        EXPECT_EQ(gain.newRank, stronger ? rank - 1 : rank);
        EXPECT_EQ(sandbox::balance(player, Currency::coins), coins + gain.addCoin);
        rank = gain.newRank;
        score += gain.addScore;
        const auto again = ask<TeamPkFightReplayResult>(TeamPkFightReplay{{replay}});
        ASSERT_EQ(again.result, 1);
        EXPECT_EQ(again.selfSide.size(), fought.selfSide.size());
        for (size_t index = 0; index < again.selfSide.size(); ++index)
            EXPECT_EQ(again.selfSide[index].isDead, fought.selfSide[index].isDead) << index;
        other = fought.newOtherTeam;
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    const auto ladder = ask<TeamPkRankReply>(TeamPkRank{});
    EXPECT_EQ(ladder.selfRank, rank);
    const auto row = std::ranges::find(ladder.rows, rank, &Vey_3v3RankMember::rank);
    ASSERT_NE(row, ladder.rows.end());
    EXPECT_EQ(row->score, score);
}

}  // namespace
