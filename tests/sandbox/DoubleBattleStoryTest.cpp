// The sandbox's double battle tells one story: a record watched again is the match as it was fought.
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

}  // namespace
