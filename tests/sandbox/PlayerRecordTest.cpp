// The player record tells what the features keep: the day's purchases start again each day, and the world
// king's fights are those that the battlefield counts.
#include "Game/player/data/RoleMessages.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using PlayerRecord = SandboxAskTest;

TEST_F(PlayerRecord, TheWorldKingsFightsLeftAreThoseOfTheBattlefield) {
    connectAs(Profile::veteran);
    ASSERT_EQ(ask<WorldKingSignResult>(WorldKingSign{}).result, 0);
    const WorldKingInfoReply before = ask<WorldKingInfoReply>(WorldKingInfo{});
    ASSERT_FALSE(before.fighters.empty());
    ASSERT_EQ(ask<WorldKingFightResult>(WorldKingFight{before.fighters.back().roleID}).result,
              WorldKingFightResult::fought);
    const RoleInfoReply record = ask<RoleInfoReply>(RoleInfo{});
    EXPECT_EQ(record.worldKingLeftTimes, before.leftTimes - 1);
    EXPECT_NE(record.worldKingRestoreTimes, 0u);
}

// The place that the battlefield gives the player is the one that his newest record tells, before a fight and
// after it.
TEST_F(PlayerRecord, TheWorldKingsNewestRecordTellsThePlaceThatThePlayerHolds) {
    sandbox::Player& player = connectAs(Profile::veteran);
    const uint32_t self = sandbox::trainer(player).uid;
    const auto ownPlace = [&](const WorldKingFighters& fighters) {
        const auto own = std::ranges::find(fighters, self, &Vey_WorldKingFighter::roleID);
        return own == fighters.end() ? -1 : static_cast<int>(own->rank);
    };
    const auto newestRecord = [&] {
        const auto records = ask<Vey_WorldKingSelfRecord>(WorldKingSelfRecordRequest{0, 20}).records;
        return records.empty() ? -1 : static_cast<int>(records.front().newRank);
    };
    ASSERT_EQ(ask<WorldKingSignResult>(WorldKingSign{}).result, 0);
    const WorldKingInfoReply before = ask<WorldKingInfoReply>(WorldKingInfo{});
    ASSERT_NE(ownPlace(before.fighters), -1);
    EXPECT_EQ(newestRecord(), ownPlace(before.fighters));
    const WorldKingFightResult fought =
        ask<WorldKingFightResult>(WorldKingFight{before.fighters.back().roleID});
    ASSERT_EQ(fought.result, WorldKingFightResult::fought);
    EXPECT_EQ(newestRecord(), fought.newRank);
    EXPECT_EQ(ownPlace(fought.fighters), fought.newRank);
}

TEST_F(PlayerRecord, ANewDayCountsThePurchasesFromNoneAndTellsThePlayer) {
    sandbox::Player& player = connectAs(Profile::veteran);
    sandbox::trainer(player).energy.buyTimes = 3;
    sandbox::trainer(player).coinBuyTimes = 7;
    std::vector<RoleRecord> pushed;
    listen<RoleInfoReply>([&](const RoleInfoReply& record) { pushed.push_back(record); });
    sandbox_.server().passTime(24 * 3600);
    settle();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].energy.buyTimes, 0);
    EXPECT_EQ(pushed[0].coinBuyTimes, 0);
}

// Every level that a fight's experience raises brings the energy that the level table gives it, ten a level
// in the sample table, and the record says so.
TEST_F(PlayerRecord, EachLevelGainedBringsItsEnergy) {
    sandbox::Player& player = connectAs(Profile::newcomer);
    const RoleRecord before = ask<RoleInfoReply>(RoleInfo{});
    const auto twoLevelsOn = static_cast<uint64_t>(sandbox::roleTables().levels.expByLevel(before.level + 1));
    sandbox::gainExperience(player, twoLevelsOn - before.exp);
    const RoleRecord after = ask<RoleInfoReply>(RoleInfo{});
    EXPECT_EQ(after.level, before.level + 2);
    EXPECT_EQ(after.energy.left, before.energy.left + 20);
}

}  // namespace
