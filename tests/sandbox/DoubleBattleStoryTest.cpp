// The sandbox's double battle tells one story: a record watched again is the match as it was fought, and the
// friends' ladder holds the player's friends.
#include <set>

#include "Game/player/data/FriendMessages.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using DoubleBattleStory = SandboxAskTest;

/// The monsters of one side of a fight, the first side's positions being positive.
std::vector<uint16_t> sideOf(const sc_fight& fight, bool first) {
    std::vector<uint16_t> found;
    for (const p_fighter& fighter : fight.fighters)
        if (fighter.typeID != 0 && (fighter.position > 0) == first) found.push_back(fighter.typeID);
    return found;
}

// The replay shows the record's names in its order, the first pair first; so its fight is told from the
// first pair's side, as the match was, also when the player's pair was the second.
TEST_F(DoubleBattleStory, AReplayIsTheMatchAsItWasFought) {
    connectAs(Profile::veteran);
    DoubleMatchFight match;
    listen<DoubleMatchFight>([&](const DoubleMatchFight& heard) { match = heard; });
    ASSERT_TRUE(sandbox_.push("double-match-as-second"));
    settle();
    ASSERT_EQ(match.roles.size(), 4u);
    const DoubleMatchReplayResult replay = ask<DoubleMatchReplayResult>(DoubleMatchReplay{0});
    ASSERT_EQ(replay.result, 1);
    EXPECT_EQ(replay.fight.won(), match.fight.won());
    EXPECT_EQ(sideOf(replay.fight, true), sideOf(match.fight, true));
    EXPECT_EQ(sideOf(replay.fight, false), sideOf(match.fight, false));
}

TEST_F(DoubleBattleStory, TheFriendsLadderHoldsThoseOfTheFriendListAsItIsNow) {
    connectAs(Profile::veteran);
    const auto friendsOf = [&] {
        std::set<uint32_t> ids;
        for (const Zan_DataFriend& one :
             ask<FriendGetListReply>(FriendGetList{FriendListKind::friends}).people)
            ids.insert(one.roleID);
        return ids;
    };
    const auto onLadder = [&] {
        std::set<uint32_t> ids;
        for (const Vey_DoubleBattleRole& role :
             ask<DoubleMatchRankInfoReply>(DoubleMatchRankInfo{DoubleMatchList::friends}).roles)
            ids.insert(static_cast<uint32_t>(role.roleID));
        return ids;
    };
    const std::set<uint32_t> before = friendsOf();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(onLadder(), before);
    ASSERT_EQ(ask<FriendDeleteResult>(FriendDelete{{FriendListKind::friends, *before.begin()}}).result, 1);
    EXPECT_EQ(onLadder(), friendsOf());
    EXPECT_FALSE(onLadder().contains(*before.begin()));
}

}  // namespace
