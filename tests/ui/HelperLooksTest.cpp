/*
 * Checks the queries that pick monsters and items by use, star or type, and the helpers that dress
 * icons and cards with them. The fixture fills the managers through server replies, so records
 * take the same path as in the game. Tests then compare the ids returned, or the frame names,
 * texts and child nodes left on plain sprites and labels. Most expectations lean on the few
 * records of the fixture, so a change to one of them reaches many tests.
 */
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/Vey_CcbAutoMemberWnd.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace NSGameHelper;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;

// The thousands digit of a monster's type is its star: 4010 has four and 2010 two.
constexpr uint16_t ram = 4010, twoStar = 2010, experienceCard = 3;
constexpr uint16_t sword = 10101, armour = 10103, energyDrink = 20011;

/// Monster 1 is in the team and wears item 11; monster 4 works in the homeland.
class HelperTest : public GameTest {
protected:
    // The managers have to exist before the replies arrive, as they are the ones to hear them.
    // Monsters come before the item and the place in the team that refer to them.
    HelperTest() {
        Zan_GerManager::getInstance();
        ItemManager::getInstance();
        Zan_TeamData::getInstance();
        receive(GerNewList{{{1, ram, 12, 1},
                            {2, ram, 0, 1},
                            {3, twoStar, 5, 1},
                            {4, ram, 0, 1},
                            {5, experienceCard, 0, 1}}});
        Zan_GerManager::getInstance()->setGerInHomeLand(4, true);
        receive(ItemEquipReply{
            {{{.itemUID = 11, .itemID = sword, .itemNumber = 1, .itemGerID = 1, .itemPos = 1}}}});
        receive(ItemNew{{{{.itemUID = 12, .itemID = sword, .itemRank = 20, .itemNumber = 1}},
                         {{.itemUID = 13, .itemID = energyDrink, .itemNumber = 5}}}});
        receive(GerPosListReply{{{.gerID = 1, .position = 1, .itemUIDs = {11}}}});
    }

    // The node must be a Sprite that has a frame; neither is checked.
    static std::string frameOf(const Node* sprite) {
        return static_cast<const Sprite*>(sprite)->getFrame()->getName();
    }
};

TEST_F(HelperTest, QueriesFilterByUseAndLeaveOutWhatIsNotOnOffer) {
    using enum LineUpFilter;
    // Monster 4 is left out for its work in the homeland and 5 for being an experience card.
    EXPECT_THAT(getAllValideMonstersUidFromGerManager(), UnorderedElementsAre(1, 2, 3));
    // The 3 is a limit on the star, not a match: the two-star monster passes and the four-star
    // ones do not.
    EXPECT_THAT(getAllMonstersUidFromGerManager(3, all), ElementsAre(3));
    EXPECT_THAT(getMonstersFromGerManagerByStar(4, spare), ElementsAre(2));
    EXPECT_THAT(getMonstersFromGerManagerByStarAndRank(4, 12, all), ElementsAre(1));
    EXPECT_THAT(getMonstersFromGerManagerByTid(ram, inUse), ElementsAre(1));
    // A filter with no bit set asks for neither group and finds nothing.
    EXPECT_THAT(getMonstersFromGerManagerByTid(ram, LineUpFilter{0}), IsEmpty());
    EXPECT_THAT(getEquipItemsFromItemManagerByTid(sword, inUse), ElementsAre(11));
    EXPECT_THAT(getEquipItemsFromItemManagerByStar(1, spare), ElementsAre(12));
    EXPECT_THAT(getItemUseByType(ItemUseType::energy), ElementsAre(13));
    EXPECT_TRUE(checkIsExperienceCardByUid(5));
    EXPECT_FALSE(checkIsExperienceCardByUid(99));
    EXPECT_TRUE(gerHasEquipThisItem(1, sword));
    EXPECT_FALSE(gerHasEquipThisItem(1, armour));
    EXPECT_FALSE(gerHasEquipThisItem(2, sword));

    const int suit = ItemManager::getInstance()->getItemTempleteByID(sword)->suitID;
    // Places count from 0 here and from 1 in the server's reply, so this is the monster at
    // position 1.
    EXPECT_THAT(getActivatedSuitPartsByGerPos(0, suit), ElementsAre(sword));
    EXPECT_THAT(getActivatedSuitPartsByGerPos(0, suit + 1), IsEmpty());
    EXPECT_THAT(getActivatedSuitPartsByGerPos(6, suit), IsEmpty());
}

TEST_F(HelperTest, OnlySpareRecordsCountAsMaterials) {
    writeTable("xml/item/combine.xml", R"(<Composes>
        <compose id="1" material="4010,4010,2010"/><compose id="2" material="4010,4010,4010"/>
        <compose id="3" material="10101,20011"/><compose id="4" material="10101,10101"/>
        <compose id="5" material="20011,20011"/></Composes>)");
    // Of the three rams owned two count, which meets formula 1 but not formula 2, which wants
    // three.
    EXPECT_TRUE(getGerMaterialComplateStatus(1));
    EXPECT_FALSE(getGerMaterialComplateStatus(2));
    EXPECT_TRUE(getItemMaterialComplateStatus(3));
    // Formula 4 wants two swords, and one of the two owned is worn. Formula 5 wants two drinks:
    // the stack of five is one record and counts once. Formula 99 is not in the table.
    for (const int formula : {4, 5, 99}) EXPECT_FALSE(getItemMaterialComplateStatus(formula)) << formula;
}

TEST_F(HelperTest, IconsTakeTheirShapeStarAndRank) {
    const Ref<Sprite> picture = make<Sprite>(), rim = make<Sprite>();
    const Ref<Label> name = make<Label>();
    const IconWidgets icon{picture, name, rim};
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(ram);

    ASSERT_TRUE(setMonsterIconDetailByUid(1, icon));
    // Rank 12 is the second shape with 2 ranks on top, hence face 2 and the +2 after the name.
    EXPECT_EQ(frameOf(picture), kind->getGerFace(2));
    EXPECT_EQ(name->getText(), kind->getGerName(2) + "+2");
    EXPECT_EQ(name->getColor(), (Color{208, 152, 255}));
    EXPECT_EQ(frameOf(rim), "rim_4.png");
    EXPECT_EQ(rim->getChildren().size(), 1u);
    // Rank 0 has no glow, so the one that rank 12 added to the same rim has to be taken off.
    setMonsterIconDetailByUid(2, icon);
    EXPECT_THAT(rim->getChildren(), IsEmpty()) << "a reused icon loses its glow";

    ASSERT_TRUE(setItemIconDetailByUid(12, icon));
    EXPECT_EQ(name->getText(), "[完美]藤木剑");
    EXPECT_EQ(picture->getChildren().size(), 1u);

    EXPECT_FALSE(setMonsterIconDetailByTid(9999, 0, icon));
    EXPECT_FALSE(setItemIconDetailByUid(99, icon));
    // With no widgets given the call still succeeds, and the label from before keeps its text.
    EXPECT_TRUE(setItemCardDetailByUid(12, {}));
    EXPECT_EQ(name->getText(), "[完美]藤木剑");
}

TEST_F(HelperTest, AHeadCodeNamesAMonsterASkinOrTheTitlesFace) {
    const Ref<Sprite> head = make<Sprite>();
    // The digit before the last seven is the shape and the rest the type: 30,004,010 is shape 3 of
    // 4010.
    ASSERT_TRUE(setRoleIcon(head, true, 30'000'000 + ram, 0));
    EXPECT_EQ(frameOf(head), Zan_GerManager::getInstance()->getGerTempleteByID(ram)->getGerFace(3));
    ASSERT_TRUE(setRoleIcon(head, true, 9011, 0));
    EXPECT_EQ(frameOf(head), "skin_head_9011.png");
    // Code 0 means no head of one's own, and the title's face is used.
    ASSERT_TRUE(setRoleIcon(head, false, 0, 1));
    EXPECT_EQ(frameOf(head), Zan_TitleManager::getInstance()->getTitleByID(1)->fFaceFrame);
    // An unknown code fails even though title 1 exists: only code 0 turns to the title.
    EXPECT_FALSE(setRoleIcon(head, true, 9999, 1));
    EXPECT_FALSE(setRoleIcon(head, true, 0, 250));
}

TEST_F(HelperTest, EveryStarHasItsFramesAndRankTwentyOneStartsOver) {
    writeFile("cards.ccbi", R"(<grid size="100%" columns="4" gap="6" frame="board.png" padding="16">
        <stack each="0..7"><sprite name="card$i" size="140,187"/><sprite name="rim$i" size="147,194"/><sprite name="rank$i" size="147,194"/></stack>
        <portrait each="0..7" name="head$i" rimName="headRim$i"/></grid>)");
    // The scene keeps the window after show, so the reference stays good through the test.
    const auto& members = *show(Vey_CcbAutoMemberWnd::create("cards.ccbi"));
    const struct {
        int id, rank, rankFrame;
    } cards[] = {{1010, 0, 1},  {2010, 9, 1},  {3010, 10, 2}, {4010, 19, 2},
                 {5010, 20, 3}, {6010, 21, 1}, {7120, 20, 3}};
    for (int i = 0; const auto& [id, rank, rankFrame] : cards) {
        const auto sprite = [&](const char* name) {
            return static_cast<Sprite*>(members[name + std::to_string(i)]);
        };
        setMonsterCardDetailByTid(id, rank, {sprite("card"), nullptr, sprite("rim"), sprite("rank")});
        setMonsterIconDetailByTid(id, rank, {sprite("head"), nullptr, sprite("headRim")});
        EXPECT_EQ(frameOf(sprite("rim")), format("card_rim_%d.png", id / 1000));
        EXPECT_EQ(frameOf(sprite("rank")), format("card_rank%d_%d.png", rankFrame, id / 1000));
        ++i;
    }
    // The layout has eight cells and the loop fills seven; the last shows an item and a VIP number
    // in the screenshot.
    setItemIconDetailByUid(
        12, {static_cast<Sprite*>(members["head7"]), nullptr, static_cast<Sprite*>(members["headRim7"])});
    setVIPNumber(8, members["card7"]);
    screenshot("star-frames");
}

TEST_F(HelperTest, VipDigitsAndStarRowsAreCentred) {
    const Ref<Node> holder = make<Node>();
    holder->setContentSize({61, 30});
    setVIPNumber(5, holder);
    ASSERT_EQ(holder->getChildren().size(), 2u);
    // 5 is written as 05. Child 1 is the leading zero, left of the middle, so the digits are added
    // from the right.
    EXPECT_EQ(frameOf(holder->getChildren()[1]), "vip_0.png");
    // Half the holder less half a digit, 13 wide, each half cut to a whole number.
    EXPECT_EQ(holder->getChildren()[1]->getPosition(), (Point{30 - 6, 15}));
    // Three digits do not fit the two places: nothing is drawn, and the digits of the call before
    // are removed too.
    setVIPNumber(100, holder);
    EXPECT_THAT(holder->getChildren(), IsEmpty());

    std::array<Ref<Node>, 5> stars;
    for (Ref<Node>& star : stars) (star = make<Node>())->setContentSize({20, 20});
    centerStars(stars, 3);
    // Three stars 20 wide stand at -20, 0 and 20, so the row is centred on 0. The stars past the
    // count are hidden.
    EXPECT_EQ(stars[2]->getPosition().x, 20);
    EXPECT_TRUE(stars[2]->isVisible());
    EXPECT_FALSE(stars[3]->isVisible());
}

}  // namespace
