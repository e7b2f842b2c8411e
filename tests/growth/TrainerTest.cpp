/*
 * Plays the server's part for one player: requests go out through the cs_ methods, replies come in
 * by message number as hex bytes, and the getters are then read. The skin and trainer managers are
 * singletons that carry their state from one step of a test to the next, so the steps cannot be
 * reordered freely.
 */
#include "Game/growth/view/Vey_RoleSkinDataResource.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "tests/support/game/GameTest.h"

namespace {

using TrainerTest = GameTest;

TEST_F(TrainerTest, ASkinIsComposedRaisedWornAndTakenOff) {
    auto* skins = Vey_RoleSkinData::getInstance();
    // One skin is held: 0x2334 is 9012, at stage 3, and the last four bytes name the same skin as
    // the worn one.
    receiveHex(20912, "0001 00002334 03 00002334");
    EXPECT_TRUE(skins->isWearSkin(9012) && skins->isActivated(9012, 3));

    skins->cs_skin_compose(9011);
    receiveHex(20902, "00 05");
    EXPECT_EQ(toastText(), "激活成功");
    EXPECT_TRUE(skins->canActivated(9011, 1));
    EXPECT_FALSE(skins->isActivated(9011, 1));

    skins->cs_skin_activate(9011, 1);
    // The reply is a bare result byte, so the skin and the stage that become active are those of
    // the request before it.
    receiveHex(20904, "00");
    EXPECT_TRUE(skins->isActivated(9011, 1));
    EXPECT_FALSE(skins->canActivated(9011, 3));

    skins->cs_skin_activate(9013, 1);
    // Success for a skin that was not composed must not make it a held one.
    receiveHex(20904, "00");
    EXPECT_FALSE(skins->isComposeSkin(9013));

    skins->cs_skin_equip(9011);
    receiveHex(20906, "00");
    EXPECT_TRUE(skins->isWearSkin(9011));
    receiveHex(20908, "00");
    EXPECT_FALSE(skins->isWearSkin(9011) || skins->isWearSkin(0));

    receiveHex(20912, "0000 00000000");
    EXPECT_TRUE(skins->getSkinsArray().empty());
}

TEST_F(TrainerTest, ASkinsTwinHasItsNameAndSexButAnotherHead) {
    // Skin 5 has the name and sex of skin 1 under another head; 2 has the same head, 3 the other
    // sex and 4 another name. The second row with Id 1 must not replace the first, which holds the
    // monsters.
    writeTable("xml/item/trainer_skin.xml", R"(<t>
        <skin Id="1" Male="1" Name="a" Head="x"><solder gerid1="10" gerid5="50"/></skin><skin Id="1" Name="late"/>
        <skin Id="2" Male="1" Name="a" Head="x"/><skin Id="3" Male="2" Name="a" Head="y"/>
        <skin Id="4" Male="1" Name="b" Head="y"/><skin Id="5" Male="1" Name="a" Head="y"/></t>)");
    const auto* skins = Vey_RoleSkinData::getInstance();

    EXPECT_EQ(skins->getRoleSkinWuShuangTempletBySkinID(1), skins->getRoleSkinTempletBySkinID(5));
    EXPECT_EQ(skins->getRoleSkinWuShuangTempletBySkinID(3), nullptr);
    EXPECT_EQ(skins->getRoleSkinWuShuangTempletBySkinID(9), nullptr);
    EXPECT_EQ(skins->getRoleSkinTempletBySkinID(1)->getGerIDByIndex(4), 50);
    EXPECT_EQ(skins->getRoleSkinTempletBySkinID(1)->getGerIDByIndex(5), -1);
}

TEST_F(TrainerTest, ListsTheHiddenAttributesOfASkin) {
    show(make<Vey_RoleSkinDataResource>(9012));
    runFrames(2);
    EXPECT_THAT(shownText(),
                testing::AllOf(testing::HasSubstr("隐藏属性"), testing::HasSubstr("全队暴击+30")));
    screenshot("skin-attributes");
}

TEST_F(TrainerTest, LearnsAndForgetsASpecialization) {
    auto* trainer = Vey_TrainerData::getInstance();
    EXPECT_EQ(trainer->getCost(), nullptr);
    receiveHex(15202, "0000 00000007 00000000 00000000 00000000 000000C8 00000000 0000 0000");
    EXPECT_EQ(trainer->getCost()->gold, 200);
    EXPECT_EQ(trainer->getImage(trainer->getTrainerID())->roleType, 1)
        << "an unknown trainer looks like the first";

    trainer->cs_trSpecial_select(Specialization::fire);
    // Here 1 is success, unlike the 0 of the skin replies, and the learned id again comes from the
    // request.
    receiveHex(15204, "01");
    EXPECT_EQ(trainer->getSpecailID(), 1002);
    receiveHex(15206, "01");
    EXPECT_EQ(trainer->getSpecailID(), 0);
    EXPECT_FALSE(isWaiting());
}

}  // namespace
