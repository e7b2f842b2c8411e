/*
 * Checks how the homestead and home tables are read, first from small tables written by the test
 * and then from the samples themselves. The written tables hold gaps, duplicates and shuffled
 * attributes, so each expected value shows which rule the loader follows. The last test follows
 * the ids and picture names in the samples to the items, monsters and frames they refer to.
 */
#include "Game/homeland/data/HomeTables.h"
#include "Game/homeland/data/Vey_HomeLandConfigure.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::FieldsAre;

using HomelandTablesTest = GameTest;

TEST_F(HomelandTablesTest, YieldFollowsTheDistanceInTypeId) {
    writeTable(HomeSteadTables::file, R"(<HomeLand>
        <Seeds><Seed typeid="5001" type="1"/><Seed typeid="6001" type="3"/><Seed typeid="5003" type="1"/></Seeds>
        <MonsterAddPersent s1="1" s7="70"/>
        <Products><Product level="1" basecoin="5"/><Product level="2" basecoin="100" basereputation="7"/></Products>
        </HomeLand>)");
    Vey_HomeLandConfigure table;
    ASSERT_TRUE(table.init(HomeSteadTables::file));
    // The base yield is multiplied by the seed's place in its series: 5001 counts once, so 5 at
    // level 1 stays 5.
    EXPECT_EQ(table.getBaseProduct(1)->getRealProduct(5001, SeedType::coin), 5u);
    // A level beyond the table gets its last row, here level 2 with 100 coins and 7 reputation.
    // Seed 5003 is third in its series and yields 100 * 3 = 300, while 6001 is first in its own
    // and yields 7.
    const Vey_HomelandProduct* last = table.getBaseProduct(99);
    EXPECT_EQ(last->getRealProduct(5003, SeedType::coin), 300u);
    EXPECT_EQ(last->getRealProduct(6001, SeedType::reputation), 7u);
    // Seed 5002 is not in the table, so the type found for it yields nothing.
    EXPECT_EQ(last->getRealProduct(5002, table.getSeedTypeByTID(5002)), 0u);
    // Stars without an attribute, below or above those listed, add nothing instead of taking the
    // nearest bonus.
    for (const auto& [star, bonus] : {std::pair{0, 0}, {1, 1}, {7, 70}, {8, 0}}) {
        EXPECT_EQ(table.getMonsterAddPersentByStar(star), bonus);
    }
}

TEST_F(HomelandTablesTest, WithoutItsTableTheHomesteadIsEmptyAndOpen) {
    writeTable(HomeSteadTables::file, "<Other/>");
    Vey_HomeLandConfigure table;
    EXPECT_FALSE(table.init(HomeSteadTables::file));
    // A failed load leaves a level limit of 0 and no product rows, so a caller has to expect null
    // from getBaseProduct.
    EXPECT_EQ(table.getLimitLevel(), 0);
    EXPECT_EQ(table.getBaseProduct(1), nullptr);
}

TEST_F(HomelandTablesTest, HomeTablesGoByOrderAndPosition) {
    writeTable("xml/home/home.xml", R"(<r><home state="1"><build name="late" type="2"/></home></r>)");
    writeTable("xml/home/home_state.xml", R"(<r><home state="0"/><home state="2"/><home background="none"/>
        <home state="1" background="b"><updateneed><build typeid="1" num="2"/><x/><item num="4" typeid="3"/>
        </updateneed></home></r>)");
    writeTable("xml/home/hometask.xml",
               R"(<r><g Quility="3"><t id="7" a="old"/><t x="" id="7" c="1" b="2" a="3"/></g>
        <g Quility="3"><t id="8" a="unseen"/></g></r>)");
    const HomeTables tables = HomeTables::load();
    const Vey_HomeLandStateData& stage = tables.stages.at(0);
    // The building's type comes from its position, so the first one is 1 although its attribute
    // says 2.
    EXPECT_EQ(std::pair(stage.functions.at(0).type, stage.functions.at(0).functionName),
              std::pair(1, std::string("late")));
    // The stage is matched by its state and not by its place: the entry for state 1 stands last,
    // after one without a state.
    EXPECT_EQ(stage.background, "b");
    // The unknown element between the two needs is skipped. A building keeps its type id, while an
    // item is stored with type 0 and only its count.
    EXPECT_THAT(stage.updateNeed, ElementsAre(FieldsAre(1, 2, true), FieldsAre(0, 4, false)));
    // The later entry of id 7 replaces the earlier one, and its texts are taken in written order,
    // c, b, a, whatever their names.
    EXPECT_THAT(tables.getHomeTaskName(3, 7), FieldsAre("1", "2", "3"));
    // Only the first group of a quality is searched. Task 8 stands in the second group of quality
    // 3, so all its texts are empty.
    EXPECT_THAT(tables.getHomeTaskName(3, 8), FieldsAre("", "", ""));
}

TEST_F(HomelandTablesTest, TheSamplesNameOnlyWhatExists) {
    const auto isItem = [](int id) { return ItemManager::getInstance()->getItemTempleteByID(id) != nullptr; };
    const auto isMonster = [](int id) {
        return Zan_GerManager::getInstance()->getGerTempleteByID(id) != nullptr;
    };

    Vey_HomeLandConfigure stead;
    ASSERT_TRUE(stead.init(HomeSteadTables::file));
    stead.loadMachineResource();
    const HomeSteadFrames& f = stead.frames;
    for (const auto& frame : {f.m_szNormal, f.m_szLock, f.m_szProductingCoin, f.m_szMatureCoin,
                              f.m_szProductingReputation, f.m_szMatureReputation}) {
        EXPECT_TRUE(engine::findFrame(frame)) << frame;
    }
    for (const auto& seed : stead.seeds)
        EXPECT_TRUE(isItem(seed.typeID) && engine::findFrame(seed.productIcon));

    const HomeTables home = HomeTables::load();
    // The fixed count keeps the loop below from passing on an empty table.
    ASSERT_EQ(home.motengLevels.size(), 7u);
    for (const Vey_MotengConfig& level : home.motengLevels) {
        EXPECT_TRUE(std::ranges::all_of(level.gerTypeIDs, isMonster));
        for (const auto& rewards : {level.probablyRewards, level.productRewards}) {
            EXPECT_FALSE(rewards.empty());
            for (const p_moteng_reward& reward : rewards) {
                // A reward of any kind but item is checked as a monster id.
                const bool item = reward.rewardType == RewardKind::item;
                EXPECT_TRUE(item ? isItem(reward.rewardValue) : isMonster(reward.rewardValue));
            }
        }
    }
}

}  // namespace
