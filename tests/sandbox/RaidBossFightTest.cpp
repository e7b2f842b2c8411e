// A fight against a raid's boss shows the monster that the boss's island draws on the map (the water
// island's fight once showed a goat), and pays what its result shows.
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/raids/RaidState.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct RaidBossFight : SandboxAskTest {
    /// The enemy monsters that the fight record names.
    static std::vector<std::pair<uint16_t, uint8_t>> enemiesOf(const sc_fight& fight) {
        std::vector<std::pair<uint16_t, uint8_t>> found;
        for (const p_fighter& fighter : fight.fighters)
            if (fighter.typeID != 0 && fighter.position < 0) found.emplace_back(fighter.typeID, fighter.rank);
        return found;
    }
};

TEST_F(RaidBossFight, EachDragonIslandsFightShowsTheMonsterOfItsFigureAndPaysWhatItsResultShows) {
    sandbox::Player& player = connectAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("dragon-war"));
    settle();
    // The islands 1 to 5 have the natures 1 to 5: water, fire, grass, thunder and sky.
    const std::pair<int32_t, uint16_t> islands[] = {{1, 7410}, {2, 7420}, {3, 7430}, {4, 7440}, {5, 7150}};
    for (const auto& [island, monster] : islands) {
        const int64_t coins = sandbox::balance(player, Currency::coins);
        const int64_t badges = sandbox::balance(player, Currency::reputation);
        const auto reply =
            ask<CarlosRelicAttackReply>(RecordMessage<dragonRaid.attack.id, RaidValue<int32_t>>{{island}});
        ASSERT_EQ(reply.result, 1) << island;
        EXPECT_EQ(sandbox::balance(player, Currency::coins), coins + reply.reward.coin) << island;
        EXPECT_EQ(sandbox::balance(player, Currency::reputation), badges + reply.reward.reputation) << island;
        // The second form, as the map's figure.
        EXPECT_EQ(enemiesOf(reply.fight), (std::vector<std::pair<uint16_t, uint8_t>>{{monster, 10}}))
            << island;
    }
}

// The thunder island's guardian once fought as a fire tiger, and the fire and grass guardians as a crystal
// lizard and a crocodile of thunder.
TEST_F(RaidBossFight, EachGuardianFightsAsAMonsterOfItsIslandsNatureAndOfTheNameItsPanelGives) {
    connectAs(Profile::veteran);
    // The Dragon raid's water, fire, grass and thunder islands, and the Twins raid's guards of the same.
    for (const int16_t look : {1, 2, 3, 4, 1001, 1002, 1003, 1004}) {
        const GerTemplete& kind = sandbox::gerTables().templates.at(sandbox::raidBoss(look).typeID);
        EXPECT_EQ(kind.enchantType, look % 1000) << look;
    }
    // The Twins raid's panels name its guards and its two kings; the fight's monster bears the same name.
    for (const int16_t look : {1001, 1002, 1003, 1004, 21, 22}) {
        const sandbox::BossTarget boss = sandbox::raidBoss(look);
        const GerTemplete& kind = sandbox::gerTables().templates.at(boss.typeID);
        const Vey_DragonIslandTemplete* panel =
            Vey_DragonManager::getInstance()->getDragonIslandTempleteByNatureType(look);
        ASSERT_TRUE(panel) << look;
        EXPECT_EQ(kind.getGerName(boss.rank / 10 + 1), panel->name) << look;
    }
}

}  // namespace
