// The stranger who asks the player into his party is a trainer of his own: no one of the town shares his
// figures under another name.
#include "Game/pvp/data/GroupMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct PartyStranger : SandboxTest, MessageListener {};

TEST_F(PartyStranger, IsNoTownspersonUnderAnotherName) {
    connectAs(Profile::veteran);
    GroupInvitation heard;
    listen<GeneralTeamInvitation>([&](const GroupInvitation& invitation) { heard = invitation; });
    ASSERT_TRUE(sandbox_.push("party-invitation"));
    settle();
    const Zan_GroupMember& stranger = heard.member;
    ASSERT_NE(stranger.roleID, 0U);
    for (const sandbox::Townsperson& person : sandbox::townsfolk()) {
        EXPECT_NE(person.roleId, stranger.roleID);
        EXPECT_FALSE(person.level == stranger.roleLevel && person.fightPower == stranger.roleFightPower)
            << person.name << " has the stranger's figures";
    }
}

}  // namespace
