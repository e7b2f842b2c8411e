// The stranger who asks the player into his party is a trainer of his own: no one of the town shares his
// figures under another name.
#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/data/GroupMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct PartyStranger : SandboxAskTest {};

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
    // His comparison, which his row in the party opens, is his own and not a townsperson's.
    const Zan_DataTeamCompare compared = ask<GerViewOtherReply>(GerViewOther{{stranger.roleID, 0}});
    EXPECT_EQ(compared.name, stranger.roleName);
    EXPECT_EQ(compared.roleLevel, stranger.roleLevel);
    EXPECT_EQ(compared.roleFightPower, stranger.roleFightPower);
}

}  // namespace
