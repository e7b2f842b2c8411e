/*
 * Checks the enchant and perfect-stage tables with rows that repeat, lack parts or sit under the
 * wrong parent, and the rule by which enchant types restrain each other. The tables are written
 * first, because the managers read them when they are fetched. The rule that runs through the
 * readers is that the first row for a key stays and later ones are ignored.
 */
#include "Game/growth/Vey_EnchantInterface.h"
#include "Game/growth/data/Vey_PerfectEnhanceManager.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using EnchantTest = GameTest;

TEST_F(EnchantTest, EachTypeRestrainsTheNextOfItsGroup) {
    // Row a, column b, counted from the first type of the group. Types 1 to 4 and 5 to 8 each form
    // a ring: 5 on 6 gives 1, 6 on 5 gives 2, 8 on 5 closes the ring with 1, and 5 on 7 gives 0.
    constexpr int withinGroup[4][4] = {{0, 1, 0, 2}, {2, 0, 1, 0}, {0, 2, 0, 1}, {1, 0, 2, 0}};
    for (int a = 0; a <= 9; ++a) {
        for (int b = 0; b <= 9; ++b) {
            int expected = 0;
            for (const int first : {1, 5}) {
                // Both types must lie in the same group. 4 on 5 crosses the border, and 0 and 9
                // belong to neither group, so these stay 0.
                if (std::min(a, b) >= first && std::max(a, b) < first + 4)
                    expected = withinGroup[a - first][b - first];
            }
            EXPECT_EQ(Vey_EnchantManage::CheckRestrain(a, b), Restraint{expected}) << a << " on " << b;
        }
    }
}

TEST_F(EnchantTest, TheFirstRowOfATableWins) {
    // Level 257 wraps to 1 in eight bits (257 - 256), so it is the first row for level 1 and 1.5
    // beats the later 8. Level 2 stands under another parent and reads as 0.
    writeTable("xml/item/EnchantData.xml",
               R"(<t><Other><rank level="2" value="9"/></Other><Enchant_Totem_Add_Type>
        <rank level="257" value="1.5"/><rank level="1" value="8"/></Enchant_Totem_Add_Type></t>)");
    // 70000 does not fit into 16 bits. Level 2 names no item, so it keeps an empty list and its 5
    // stones show up nowhere.
    writeTable("xml/item/EnchantConsume.xml", R"(<t>
        <level value="1" counsumeStoneNum="3"><ConsumeItem itemtypeid="20007" number="70000"/></level>
        <level value="1" counsumeStoneNum="4"/><level value="2" counsumeStoneNum="5"/></t>)");
    writeTable("xml/item/EnchantTypeIcon.xml",
               R"(<t><Icon><type typeFlag="2" effect_equip="e" effect_general="g"/></Icon>
        <Icon><type typeFlag="2" effect_equip="x"/></Icon></t>)");
    const auto* enchant = Vey_EnchantManage::getInstance();

    const auto totem = enchant->getEnchantAddTypeByEquipType(35);
    EXPECT_EQ(enchant->getEnchantAddValue(totem, 1), 1.5f);
    EXPECT_EQ(enchant->getEnchantAddValue(totem, 2), 0);
    EXPECT_THAT(enchant->getConsumeDataMap(),
                ElementsAre(Pair(1, ElementsAre(FieldsAre(3, 20007, 70000))), Pair(2, IsEmpty())));
    EXPECT_EQ(enchant->getEnchantAttributeEquipEffectfile(2) + enchant->getEnchantAttributeGerEffectfile(2),
              "eg");
    EXPECT_EQ(enchant->getEnchantAttributeIconfile(3), nullptr);
    EXPECT_EQ(enchant->convertEquipEnchantDescriptionToChinese(3) + enchant->convertEnchantTypeToChinese(9),
              "");
}

TEST_F(EnchantTest, TheEntranceNamesItsLevel) {
    make<Vey_EnchantInterface>()->onEntryClicked(nullptr);
    // The number is left open, so the test holds whichever level the tables set.
    EXPECT_THAT(toastText(), testing::MatchesRegex("角色等级达到[0-9]+级时开启附魔"));
}

TEST_F(EnchantTest, ReadsPerfectStages) {
    writeTable("xml/item/rank_item_perfect.xml", R"(<t>
        <Item Id="7">
          <stage rank="1"><consume coin="10" rankstone="2" item="1"/>
            <Attribute Type="13" Value="150"/><Attribute Type="13" Value="9"/></stage>
          <stage rank="1"><consume coin="99"/></stage><stage rank="2"/>
        </Item>
        <Item><stage rank="3"/></Item></t>)");
    const auto* perfect = Vey_PerfectEnhanceManager::getInstance();

    // Rank 1 keeps its first cost, not the 99. Rank 2 has no consume element and gets zeros. The
    // rank 3 of the item without an id does not join item 7.
    EXPECT_THAT(*perfect->getCosts(7),
                ElementsAre(Pair(1, FieldsAre(1, 10, 2, 1)), Pair(2, FieldsAre(2, 0, 0, 0))));
    EXPECT_THAT(perfect->getBonuses(7)->at(1).attributes, ElementsAre(Pair(13, FieldsAre(13, 150))));
    EXPECT_EQ(perfect->getCosts(0), nullptr) << "the item without an id repeats the one before it";
}

}  // namespace
