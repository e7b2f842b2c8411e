/*
 * Follows the technology manager from received lists, level-ups and donations to the sorted pages
 * and amounts it gives out, and then reads small tables written by the test itself. Messages are
 * fed in turn to one manager, so each expectation describes the state after all the messages above
 * it. A technology id joins a family and a level: 101002 is level 2 of 101.
 */
#include "tests/union/UnionTest.h"

namespace {

class TechnologyTest : public UnionTest {
protected:
    // Keeps the order in which the manager returns the page, because that order is what the tests
    // compare.
    std::vector<uint32_t> page(int number) {
        std::vector<uint32_t> ids;
        for (const p_familyTekDtl& technology : technology_.getArrayByType(number))
            ids.push_back(technology.tekID);
        return ids;
    }
};

TEST_F(TechnologyTest, PagesAreSortedAndFollowLevelUps) {
    // 101 and 102 open at union level 1, 103 at level 3; the table has no 999.
    receive(
        FamilyTekInfoReply{{{999000, 9, 1}, {103005, 5, 1}, {101001, 1, 1}, {102001, 1, 1}, {109002, 2, 5}}});
    // A lower opening level comes first, so 103 follows 101 and 102, and 999, which has no row,
    // goes last.
    EXPECT_THAT(page(1), ElementsAre(102001, 101001, 103005, 999000));
    EXPECT_THAT(page(5), IsEmpty());
    // 109002 arrived under page 5, which shows nothing, yet its bonus still counts. The value is
    // -1 both for 110, which was not received, and for 999, which was received but has no row.
    EXPECT_EQ(technology_.getTecAddValueByTypeNum(109), 300);
    EXPECT_EQ(technology_.getTecAddValueByTypeNum(110), -1);
    EXPECT_EQ(technology_.getTecAddValueByTypeNum(999), -1);

    // 00018A8A is 101002, and code 01 applies the level-up, so 101001 gives way to it. The next
    // message has code 2 and leaves 102001 as it was.
    receiveHex(14205, "01 00018A8A 0002");
    receive(FamilyTekLevelUp{2, 102002, 2});
    receive(FamilyTekLevelUp{1, 999001, 10});
    EXPECT_THAT(page(1), ElementsAre(101002, 102001, 103005));
    EXPECT_TRUE(technology_.getTechnologyDetailByID(101002)->wallet.getGerInfoByID(1010));
}

TEST_F(TechnologyTest, DonationsAreReadFromTheWallet) {
    // After the technology 101000 come five amounts, which belong to 20007, 20005, 20004, 20008
    // and 20006 in that order. Then follow a list of items, with 4651 for 18001 and amount 6, and
    // one of monsters, with 3F2 for 1010 and amount 7.
    receiveHex(14202,
               "0001 00018A88 0000 01  00000001 00000002 00000003 00000004 00000005"
               "0001 4651 0001 00 0006 0001 000003F2 0000 0001 0007  01");
    const std::pair<uint32_t, int> donated[] = {{20007, 1}, {20005, 2}, {20004, 3}, {20008, 4},
                                                {20006, 5}, {18001, 6}, {1010, 7},  {1020, 0}};
    for (const auto& [material, amount] : donated)
        EXPECT_EQ(technology_.getMaterialNumByID(101000, material), amount);

    receiveHex(14215,
               "0B 00004E27 00000008 00018A88 0000  00000009 00000000 00000000 00000000 00000000 0000 0000");
    // 102000 was never listed, so a result for it must not create an amount.
    receive(FamilyTekDonateResult{1, {.tekID = 102000}, {.coin = 50}});
    EXPECT_EQ(technology_.getMaterialNumByID(101000, 20007), 9);
    EXPECT_EQ(technology_.getMaterialNumByID(102000, 20007), 0);
}

TEST_F(TechnologyTest, TheTablesKeepTheLastBonusAndTheFirstKindOfGrade) {
    writeTable("xml/union/union_technology.xml", R"(<technologys>
        <technology techid="1" union_level="2" level="0">
            <material><ger id="1" num="2"/></material><material><item id="3" num="4"/></material>
            <Attributes><Attribute Type="5" Value="6" Next="7"/><Attribute Value="8"/></Attributes>
            <Addbuffs><Addbuff Type="9" Value="9" Next="9"/></Addbuffs>
        </technology>
        <technology techid="2" union_level="2" level="1"/></technologys>)");
    writeTable(
        "xml/union/union_technology_grade.xml",
        R"(<grades><grade itemstar="0" gerstar="2" itemid="3" num2="4" value3="5"/><grade num1="1"/></grades>)");
    // The tables are read on construction, so both files have to be written before this line.
    const UnionTechnologyTables tables;
    const Technology* row = tables.getTechnologyByID(1);
    // Items come before monsters, although the file names the monster first.
    EXPECT_THAT(row->materials,
                ElementsAre(FieldsAre(3, 4, TecMaterial::item), FieldsAre(1, 2, TecMaterial::monster)));
    // The second Attribute replaces the first as a whole: its value is 8, and the type and next
    // value it lacks become 0, not 5 and 7. The Addbuff isn't used.
    EXPECT_THAT(row->attribute, FieldsAre(0, 8, 0));
    // Technology 2 has the same union level but starts at level 1, so it isn't listed.
    EXPECT_THAT(tables.getArrayByUnionLevel(2), ElementsAre(row));

    using Grade = UnionTechnologyGarde;
    EXPECT_THAT(
        tables.getGradeBytype(Grade::monstersOfStar, 2),
        testing::Pointee(FieldsAre(Grade::monstersOfStar, 2, ElementsAre(0, 4, 0), ElementsAre(0, 0, 5))));
    EXPECT_FALSE(tables.getGradeBytype(Grade::oneItem, 3));
    EXPECT_FALSE(tables.getGradeBytype(Grade::oneItem, 0));
}

}  // namespace
