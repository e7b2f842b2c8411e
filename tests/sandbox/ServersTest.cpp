// Each of the sandbox's townsfolk plays on one server, which every cross-server list shows alike.
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/pvp/finals/data/AlienFinalsMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using Servers = SandboxAskTest;

TEST_F(Servers, TheFinalsAndTheDoubleBattleLadderAgreeOnEachPlayersServer) {
    connectAs(Profile::veteran);
    const auto ladder =
        ask<DoubleMatchRankInfoReply>(DoubleMatchRankInfo{DoubleMatchList::everyone, 0}).roles;
    ASSERT_TRUE(sandbox_.push("worldking-stage-3"));
    settle();
    size_t compared = 0;
    for (int8_t group = 1; group <= 8; ++group) {
        for (const Vey_RaceFighter& finalist :
             ask<AlienFinalsListReply>(AlienFinalsList{1, group}).fighters) {
            // The finals name a player's server by his id, and show it less one.
            const uint32_t shown = finalist.roleId / 1'000'000 - 1;
            for (const Vey_DoubleBattleRole& role : ladder) {
                if (static_cast<uint32_t>(role.roleID) % 1'000'000 != finalist.roleId % 1'000'000) continue;
                EXPECT_EQ(shown, static_cast<uint32_t>(role.serverID)) << role.name;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 10u);
}

}  // namespace
