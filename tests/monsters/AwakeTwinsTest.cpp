// The awakening takes the twins that its window counts: unranked ones of the kind at any level, outside the
// line-up and the partners.
#include "Game/monsters/data/GerMessages.h"
#include "sandbox/monsters/Monsters.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct AwakeTwins : SandboxAskTest {
    sandbox::Player& player_ = connectAs(Profile::veteran);
    const uint64_t leader_ = sandbox::veteranLineUp[0];
};

TEST_F(AwakeTwins, LeveledUnrankedTwinsCount) {
    const uint16_t kind = sandbox::findMonster(player_, leader_)->typeID;
    std::vector<uint64_t> twins;
    for (const GerData& monster : sandbox::monstersOf(player_)) {
        if (monster.typeID == kind && monster.gerID != leader_) twins.push_back(monster.gerID);
    }
    ASSERT_FALSE(twins.empty());
    for (const uint64_t gerID : twins) sandbox::findMonster(player_, gerID)->level = 12;

    const auto reply = ask<AwakeGerResult>(AwakeGer{leader_, 3});
    EXPECT_EQ(reply.result, gerResultOk);
    EXPECT_EQ(reply.slot, 3);
    size_t left = 0;
    for (const uint64_t gerID : twins) left += sandbox::findMonster(player_, gerID) != nullptr;
    EXPECT_LT(left, twins.size());
}

}  // namespace
