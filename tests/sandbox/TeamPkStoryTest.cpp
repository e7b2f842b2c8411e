// The 3v3's sandbox replays its 1v3 highlights as their records tell them.
#include "Game/pvp/data/TeamPkMessages.h"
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

}  // namespace
