/*
 * Feeds the handbook small tables and raw server messages and checks what it counts as collected.
 * In these messages the first byte is the kind and the next two give the number of entries; 11602
 * replaces the list of its kind, while 11603 adds to it.
 */
#include "Game/monsters/data/Zan_DataShowPic.h"
#include "tests/support/game/GameTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Page = Zan_DataShowPic::Page;

namespace {

using HandbookTest = GameTest;

std::vector<int> idsOf(const std::vector<Zan_PicShow>& pictures) {
    std::vector<int> ids;
    for (const Zan_PicShow& picture : pictures) ids.push_back(picture.id);
    return ids;
}

TEST_F(HandbookTest, AMonsterIsCollectedFormByForm) {
    writeTable("xml/pic/monster.xml",
               R"(<pics><pic id="45" Activata="0"/><pic1 id="45"/><pic2 id="45" Activata="1"/>
        <pic/><pic3 id="1"/></pics>)");
    Zan_DataShowPic* book = Zan_DataShowPic::getInstance();
    book->cs_gather_get_list(GatherKind::monsters);
    EXPECT_EQ(sentHex(), "2D51 01");

    // A monster's entry is form * 10000000 + id: 0x01C9C3AD is 30000045, form 3 of monster 45.
    receiveHex(11602, "01 0001 01C9C3AD");
    EXPECT_THAT(book->getShownPictures(Page::monsters),
                ElementsAre(FieldsAre(45, 1, false), FieldsAre(45, 3, true)));
    EXPECT_FALSE(book->isGathered(Page::monsters, {45, 1}));

    receiveHex(11603, "01 0001 01312D2D");
    // Form 1 of monster 45 arrives under kind 9 and must not reach the monsters' page.
    receiveHex(11602, "09 0001 009896AD");
    EXPECT_THAT(book->getGathered(Page::monsters),
                ElementsAre(FieldsAre(45, 3, false), FieldsAre(45, 2, false)));

    receiveHex(11602, "01 0000");
    EXPECT_THAT(book->getGathered(Page::monsters), IsEmpty());
}

TEST_F(HandbookTest, ItemsGoToTheirPagesAndTheTrainersRunFromTheHighestStar) {
    writeTable("xml/item/item.xml", R"(<Items><Item Id="1" Type="46"/><Item Id="2" Type="50" Star="3"/>
        <Item Id="3" Type="47" Star="5"/><Item Id="4" Type="55" Star="5"/></Items>)");
    writeTable("xml/pic/rolequip.xml",
               R"(<pics><pic id="2"/><pic id="9"/><pic id="3"/><pic id="4"/></pics>)");
    Zan_DataShowPic* book = Zan_DataShowPic::getInstance();
    // Items 3 and 4 tie at five stars and keep their table order, and 9, which has no item, comes
    // last.
    EXPECT_THAT(idsOf(book->getPictures(Page::roleEquipment)), ElementsAre(3, 4, 2, 9));

    receiveHex(11603, "03 0002 00000004 00000008");
    receiveHex(11602, "02 0001 00000005");
    // This list drops the 4 and 8 added before; 9 has no item and lands with the equipment.
    receiveHex(11602, "03 0003 00000001 00000002 00000009");
    EXPECT_THAT(idsOf(book->getGathered(Page::equipment)), ElementsAre(1, 9));
    EXPECT_THAT(idsOf(book->getGathered(Page::roleEquipment)), ElementsAre(2));
    EXPECT_TRUE(book->isGathered(Page::treasures, {5}));
}

}  // namespace
