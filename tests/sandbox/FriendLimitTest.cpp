// The sandbox keeps the friend limit that the VIP table gives the player's VIP level (30 at VIP 0): an
// invitation past it is refused, one accepted after the list has filled up lapses, and the one invited is
// the one who becomes a friend.
#include "Game/player/data/FriendMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

constexpr uint8_t invited = 1, listFull = 4;
constexpr size_t newcomersLimit = 30;

struct FriendLimit : SandboxAskTest {
    uint8_t invite(const sandbox::Townsperson& person) {
        return ask<FriendAddResult>(FriendAdd{person.roleId}).result;
    }
    /// Long enough for every invited player to answer.
    void letThemAnswer() {
        sandbox_.server().passTime(5);
        settle();
    }
    std::vector<Zan_DataFriend> friends() {
        return ask<FriendGetListReply>(FriendGetList{FriendListKind::friends}).people;
    }
};

TEST_F(FriendLimit, TheListStopsAtTheLimitOfTheVipLevel) {
    connectAs(Profile::newcomer);
    // Someone of another union, whom the town's lists do not hold, is himself in the friend list.
    const sandbox::Townsperson& outsider = sandbox::outsiders().front();
    ASSERT_EQ(invite(outsider), invited);
    letThemAnswer();
    ASSERT_EQ(friends().size(), 1u);
    EXPECT_EQ(friends().front().roleID, outsider.roleId);
    EXPECT_EQ(friends().front().roleName, outsider.name);

    for (size_t index = 0; index + 2 < newcomersLimit; ++index)
        ASSERT_EQ(invite(sandbox::townsperson(index)), invited) << index;
    letThemAnswer();
    ASSERT_EQ(friends().size(), newcomersLimit - 1);

    // Two invitations with room for one: both go out, and the second to answer finds the list full.
    EXPECT_EQ(invite(sandbox::townsperson(newcomersLimit - 2)), invited);
    EXPECT_EQ(invite(sandbox::townsperson(newcomersLimit - 1)), invited);
    letThemAnswer();
    const std::vector<Zan_DataFriend> full = friends();
    EXPECT_EQ(full.size(), newcomersLimit);
    EXPECT_EQ(full.back().roleID, sandbox::townsperson(newcomersLimit - 2).roleId);

    EXPECT_EQ(invite(sandbox::townsperson(newcomersLimit)), listFull);
    letThemAnswer();
    EXPECT_EQ(friends().size(), newcomersLimit);
}

}  // namespace
