/*
 * Checks the rules that compute a monster's numbers and the loaders that read the game's XML
 * tables. A loader test writes a small table first and then loads it, so each odd entry, such as a
 * repeated id, a missing attribute or one out of place, has a visible result. The loaders differ
 * in how they treat such entries: some keep the first of two, one takes the last, and some carry
 * values over from the entry before.
 */
#include "Game/monsters/data/GerTables.h"

#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Vey_MirrorCfg.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_SkillManager.h"
#include "tests/support/game/GameTest.h"

using testing::ElementsAre;
using testing::FieldsAre;

using GerTablesTest = GameTest;

TEST(GerRulesTest, AttackAndHpGrowWithLevelAndRank) {
    const struct {
        int base;
        uint16_t level, rank;
        int value;
    } cases[] = {
        {100, 1, 0, 100}, {100, 11, 10, 400}, {1000, 1, 5, 1414}, {100, 0, 0, 90}, {100, 21, 20, 1200}};
    for (const auto& [base, level, rank, value] : cases) {
        EXPECT_EQ(calGerAttack(base, level, rank), value);
        EXPECT_EQ(calGerHP(base, level, rank), value);
    }
    // A float has 24 bits of precision, so 2^24 + 1 becomes 2^24.
    EXPECT_EQ(calGerHP(16'777'217, 1, 0), 16'777'216) << "single precision";
}

TEST(GerRulesTest, EatingGivesHalfTheExperienceAndABonusUpToFiveStars) {
    EXPECT_EQ(calGerEatExp(1, 0), 10);
    // Half of 1001, rounded down, is 500, and three stars add 50. Above five stars the food gives
    // nothing, while the preview still counts 500 + 400.
    EXPECT_EQ(calGerEatExp(3, 1001), 550);
    EXPECT_EQ(calGerEatExp(5, 10), 205);
    EXPECT_EQ(calGerEatExp(6, 1001), 0);
    EXPECT_EQ(calGerEatPreviewExp(6, 1001), 900);
    EXPECT_EQ(calGerEatExp(0, 1001), 0);
}

TEST(GerRulesTest, AbsurdNumbersStopAtTheLimits) {
    EXPECT_EQ(calGerAttack(100, 65535, 65535), INT32_MAX);
    EXPECT_EQ(calGerHP(-100, 65535, 65535), INT64_MIN);
    // So many ranks make a factor beyond any floating-point range, and zero times infinity is not
    // a number; a base of zero must still give zero.
    EXPECT_EQ(calGerHP(0, 1, 65535), 0);
    // Half of the largest value is exactly INT64_MAX, so the bonus of 200 would overflow it.
    EXPECT_EQ(calGerEatExp(5, UINT64_MAX), INT64_MAX);
}

TEST_F(GerTablesTest, TemplateAttributesCountOnlyInTheirOrder) {
    writeTable("xml/general.xml", R"(<generals>
        <general gertypeid="1" gername="a" gerface3="f3" gercard4="c4" gestar="4" gerkingdom="2" gerAttack="10"
                 gerHpMax="-1" gerCost="7" rankgod="8" ranksaint="9" enchantType="3"/>
        <general gertypeid="1" gername="second"/>
        <general gertypeid="2" gername="b" colour="red" gestar="4"><skills><skill3 skillID="33"/></skills></general>
        <general gertypeid="3" gerkingdom="2" gestar="4" gerAttack="10">
          <destinys><destiny destinyID="1"/><destiny/><destiny destinyID="3"/><destiny destinyID="4"/>
                    <destiny destinyID="5"/><destiny destinyID="6"/></destinys>
          <Atrributes><Attribute Value="1.5" Type="2"/></Atrributes>
        </general>
        <general/></generals>)");
    const auto kinds = GerTables::load().templates;
    // The second entry for id 1 and the one without an id are left out.
    ASSERT_EQ(kinds.size(), 3u);

    const GerTemplete& full = kinds.at(1);
    // Only the third face is given, and form 9, which does not exist, falls back to it.
    EXPECT_THAT(std::tie(full.getGerName(), full.getGerFace(9), full.gerCard4, full.star, full.kingdom),
                FieldsAre("a", "f3", "c4", 4, 2));
    EXPECT_THAT(
        std::tie(full.attack, full.hpMax, full.cost, full.rankGodID, full.rankSaintID, full.enchantType),
        FieldsAre(10, UINT64_MAX, 7, 8, 9, 3));

    // The unknown colour stands before the star and ends the reading, so the star stays 0.
    EXPECT_THAT(std::tie(kinds.at(2).getGerName(), kinds.at(2).star), FieldsAre("b", 0));
    // The number in the element's name gives the place: skill3 fills the third of seven.
    EXPECT_THAT(kinds.at(2).skillIDs, ElementsAre(0, 0, 33, 0, 0, 0, 0));

    // The kingdom comes before the star here, so reading ends after it, and the attack is lost
    // although it follows the kingdom in the right order.
    EXPECT_THAT(std::tie(kinds.at(3).kingdom, kinds.at(3).star, kinds.at(3).attack), FieldsAre(2, 0, 0));
    // There is room for five. An entry without an id keeps its place as 0, and the sixth is
    // dropped.
    EXPECT_THAT(kinds.at(3).destinyIDs, ElementsAre(1, 0, 3, 4, 5));
    EXPECT_THAT(kinds.at(3).talentList, ElementsAre(FieldsAre(2, 1.5f, "生命")));
}

TEST_F(GerTablesTest, NamesFollowFormAndStep) {
    GerTemplete kind;
    kind.gerNames = kind.gerFaces = kind.gerCards = {"a", "b", "c"};
    // The tens choose the form and the last digit is the step. The third form is the last, so 35
    // is still c, with step 5.
    for (const auto& [rank, name] :
         {std::pair{0, "a"}, {9, "a +9"}, {10, "b"}, {13, "b +3"}, {20, "c"}, {35, "c +5"}}) {
        EXPECT_EQ(kind.nameAtRank(rank), name);
    }
    // Forms count from one. For form 0 the face falls back to the first, while the name and the
    // card are empty.
    EXPECT_THAT(std::tie(kind.getGerName(0), kind.getGerFace(0), kind.getGerCard(0)), FieldsAre("", "a", ""));
}

TEST_F(GerTablesTest, ALevelEndsAtItsEntry) {
    writeTable("xml/general_exp.xml", R"(<levels><level value="1" exp="50"/><level value="1" exp="100"/>
        <level value="2" exp="100"/><level value="3" exp="300"/><level value="280" exp="5000000000"/>
        <level value="281" exp="1"/><level value="-1" exp="1"/></levels>)");
    const GerTables tables = GerTables::load();
    // The later entry for level 1 counts: with 50 as its end, 99 would already be level 2. At 100
    // both levels 1 and 2 end, which gives 3.
    EXPECT_EQ(tables.calLevelByExp(99), 1);
    EXPECT_EQ(tables.calLevelByExp(100), 3);
    // Experience at the end of level 280 stays at that level and is logged. The entries for 281
    // and -1 are ignored.
    EXPECT_EQ(tables.calLevelByExp(5'000'000'000), 280);
    EXPECT_TRUE(logged("Invalid exp:5000000000"));
    EXPECT_EQ(tables.getExpByLevel(-1), 0u);
    EXPECT_EQ(tables.getExpByLevel(65535), 5'000'000'000u);
}

TEST_F(GerTablesTest, RankUpCostsAreFoundByStarAndRank) {
    writeTable("xml/ger_rank.xml",
               R"(<r><rank/><rank star="4"/><rank star="4" quality="1" coin="5000000000"/></r>)");
    writeTable("xml/ger_rank_god.xml",
               R"(<r><ger id="1"><item typeid="7" num="2"/><item/><item typeid="8"/></ger>
        <ger id="2"/></r>)");
    const GerTables tables = GerTables::load();
    EXPECT_THAT(tables.qualityCostList, ElementsAre(FieldsAre(4, 0, 0), FieldsAre(4, 1, 5'000'000'000)));
    // The result points into the table's own list, so it is valid only as long as the tables are.
    EXPECT_EQ(tables.findQualityCost(4, 1), &tables.qualityCostList[1]);

    GerTemplete kind;
    kind.rankGodID = 1;
    kind.rankSaintID = 2;
    // Rank 9 is the last of the first form and uses the god cost, rank 19 the saint cost; at other
    // ranks there is none. An item without a number costs 0, and one without a type is left out.
    EXPECT_THAT(tables.findGodCost(kind, 9)->items, ElementsAre(FieldsAre(7, 2), FieldsAre(8, 0)));
    EXPECT_EQ(tables.findGodCost(kind, 19)->costID, 2);
    EXPECT_EQ(tables.findGodCost(kind, 10), nullptr);
}

TEST(GerRulesTest, ARankUpCostsTheDifferenceAndStaysInTheForm) {
    GerTables tables;
    tables.qualityCostList = {{4, 2, 800}, {4, 3, 1000}, {4, 6, 5000}, {4, 9, 5500}};
    // The new rank is 3 + 2 + 1 = 6, and what both monsters are worth is taken off its price: 5000
    // - 1000 - 800 = 3200.
    EXPECT_EQ(tables.calRankUpCoins(4, 3, 4, 2), 3200);
    // The new rank stops at 9, and 5500 - 1000 - 5000 is below zero, so the price is 0.
    EXPECT_EQ(tables.calRankUpCoins(4, 3, 4, 6), 0);
    // The table has no price for a card of five stars, so nothing is taken off, not even the 1000.
    EXPECT_EQ(tables.calRankUpCoins(4, 3, 5, 2), 5000);
    EXPECT_EQ(gerRankAfter(3, 2), 6);
    // 17 + 5 + 1 would be 23, but a rank-up stops at 19, the end of the second form. From 20 there
    // is no further step.
    EXPECT_EQ(gerRankAfter(17, 5), 19);
    EXPECT_EQ(gerRankAfter(20, 0), 20);
}

TEST_F(GerTablesTest, SkillsAndDestiniesReadInAnyOrderAndKeepTheFirst) {
    writeTable("xml/skill/skill.xml",
               R"(<s><skill skillName="a" skillID="1"/><skill skillID="1" skillName="b"/></s>)");
    writeTable("xml/description/general_atrribute.xml",
               R"(<a><Attribute Type="1" Name="one"/><Attribute Name="any" Type="2"/></a>)");
    writeTable("xml/destiny.xml", R"(<d><destiny destinyNeed3="30" destinyID="1" destinyType="1">
        <Attribute Type="1" Value="5"/><Attribute Type="9" Value="6"/></destiny><destiny destinyID="1"/></d>)");

    EXPECT_EQ(Zan_SkillManager::getInstance()->getSkillDataByID(1)->skillName, "a");
    EXPECT_EQ(Zan_SkillManager::getInstance()->getSkillDataByID(2), nullptr);
    const Zan_DestinyData* destiny = Zan_DestinyManager::getInstance()->getDestinyDataByID(1);
    // The number in destinyNeed3 gives the third place, and the needs that are not given are 0.
    EXPECT_THAT(destiny->destinyNeeds, ElementsAre(0, 0, 30, 0));
    // Type 9 has no name of its own in the table and gets the one given for type 2.
    EXPECT_THAT(destiny->destinyAttributeArray, ElementsAre(FieldsAre(1, 5, "one"), FieldsAre(9, 6, "any")));
}

TEST_F(GerTablesTest, AwakeningTablesCarryMissingAttributesOver) {
    writeTable("xml/item/AwakeConsume.xml", R"(<c>
        <IsMega value="1"><level value="1" ConsumeSameGerNum="2">
          <ConsumeItem number="3" itemtypeid="7"/><ConsumeItem itemtypeid="8"/></level><level value="1"/></IsMega>
        <IsMega value="2"><level value="2"><ConsumeItem number="4"/></level></IsMega></c>)");
    writeTable("xml/item/ResetAwakeConsume.xml", R"(<c>
        <level value="1"><ConsumeItem itemtypeid="7" number="3"/></level>
        <level value="4"><Ger typeID="70"><ConsumeItem/><ConsumeItem itemtypeid="8"/></Ger><Ger typeID="71"/></level></c>)");
    writeTable("xml/item/megaGer.xml", R"(<g><Ger gertypeid="70" iscanmega="1"/><Ger gertypeid="71"/></g>)");
    const AwakeTables& tables = Vey_AwakeManager::getInstance()->tables();

    // Monster 70 is marked as mega and uses the first group. The second item names no number and
    // takes the 3 of the item before; the empty level after it adds nothing.
    EXPECT_THAT(*tables.findAwakeCost(70, 1), ElementsAre(FieldsAre(1, 2, 7, 3), FieldsAre(1, 2, 8, 3)));
    // A monster that is not in the mega table uses the second group. Its level lacks the number of
    // equal monsters and its item lacks the type, so 2 and 8 carry over from the first group.
    EXPECT_THAT(*tables.findAwakeCost(99, 2), ElementsAre(FieldsAre(2, 2, 8, 4)));
    EXPECT_EQ(tables.findAwakeCost(99, 1), nullptr);
    EXPECT_THAT(tables.megaGers, ElementsAre(FieldsAre(70, true), FieldsAre(71, true)));
    EXPECT_EQ(tables.rankNeeded(70, 2), 5);
    EXPECT_EQ(tables.rankNeeded(99, 3), 20);

    EXPECT_THAT(tables.findRecastCosts(99, 1), ElementsAre(&tables.resetCosts[0]));
    EXPECT_THAT(tables.findRecastCosts(70, 4), ElementsAre(&tables.resetCosts[1]));
    // The empty item repeats the type and number of the level before, across the change of level
    // and monster.
    EXPECT_THAT(tables.resetCosts[1].consumeList, ElementsAre(FieldsAre(7, 3), FieldsAre(8, 3)));
}

TEST_F(GerTablesTest, TheMirrorHasARangeForSomeStars) {
    const Vey_MirrorCfg* mirror = Vey_MirrorCfg::getInstance();
    EXPECT_EQ(mirror->getMinGerTidByStar(6), 6010);
    EXPECT_EQ(mirror->getMaxGerTidByStar(6), 6030);
    // A star without a range gives 0, which callers have to tell apart from a type id.
    EXPECT_EQ(mirror->getMaxGerTidByStar(4), 0);
}
