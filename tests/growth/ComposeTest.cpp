/*
 * Feeds small tables and raw message bytes to the compose code and checks what it keeps, shows and
 * sends. Tables are written before the singleton that reads them is fetched. Hex strings stand for
 * server answers, big-endian, with a two-byte count before each list. State carries over from one
 * answer to the next within a test, so the order of the calls is part of what is checked.
 */
#include "Game/growth/Vey_ComposeInterface.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ComposeTest = GameTest;

TEST_F(ComposeTest, ReadsFormulasAndRandomCosts) {
    writeTable(
        "xml/item/combine.xml",
        R"(<Composes><compose id="5" type="2" target="9" coin="70" material="1,2,3,4,5"/></Composes>)");
    // 5000000000 is above 4294967295, so a monster cost has to survive in more than 32 bits.
    writeTable("xml/item/RandomCombine.xml",
               R"(<RandomCombine><Monster><Combine star="3" cost="5000000000"/></Monster>
        <Item><Combine star="3" cost="20"/></Item></RandomCombine>)");
    const auto* compose = Vey_ComposeMgr::getInstance();

    // The row lists five materials and the template keeps the first four.
    EXPECT_THAT(compose->getComposeTemplateByID(5),
                testing::Pointee(FieldsAre(5, ComposeKind::equipment, 9, 70, ElementsAre(1, 2, 3, 4))));
    EXPECT_EQ(compose->getComposeTemplateByID(6), nullptr);
    EXPECT_EQ(compose->getRandomCombine(3, ComposeKind::monster), 5'000'000'000u);
    EXPECT_EQ(compose->getRandomCombine(3, ComposeKind::equipment), 20u);
    EXPECT_EQ(compose->getRandomCombine(4, ComposeKind::monster), 0u);
}

TEST_F(ComposeTest, ReadsProductsAndResults) {
    // 0001 is the count, then 0FAA = 4010, 0002 = 2 and the single byte 03. Equipment below
    // carries one more two-byte number per product.
    EXPECT_THAT(decoded<CombineGer>(bytesOf("0001 0FAA 0002 03")).products,
                ElementsAre(FieldsAre(4010, 2, 3)));
    EXPECT_THAT(decoded<CombineEquip>(bytesOf("0001 2711 0004 0002 03")).products,
                ElementsAre(FieldsAre(10001, 4, 2, 3)));

    PendingRequest asked;
    asked.await(Zan_Message::usualWaitSeconds);
    // Code 11 ends the wait with a log line instead of a toast. Nothing is pending afterwards, so
    // the 12 that follows stays silent.
    showCombineResult({11}, asked);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(logged("ERROR: Vey_ComposeMgr::sc_combine_fail"));
    // Another window's compose, or an answer that came already.
    showCombineResult({12}, asked);
    EXPECT_EQ(toastText(), "");
    // A success is followed by the products, which the window still awaits.
    asked.hold(Zan_Message::usualWaitSeconds);
    showCombineResult({0}, asked);
    EXPECT_EQ(toastText(), "合成成功");
    EXPECT_TRUE(asked.pending());
    showCombineResult({12}, asked);
    EXPECT_EQ(toastText(), "合成失败，魔镜精灵不能参与合成");
    EXPECT_FALSE(asked.pending());
}

TEST_F(ComposeTest, LuckyStarsFillSevenSlotsUntilTheStopTime) {
    const auto entrance = make<Vey_ComposeInterface>();
    setServerTime(999);
    // The stop time 3E8 is 1000, one second ahead. Nine monster stars arrive for seven slots, so 0
    // 8 1 1 1 1 3 stay and 4 and 5 are dropped. 0 and 8 take up slots, yet asking for them gives
    // false.
    receiveHex(13208, "000003E8 0002 6869 0009 00 08 01 01 01 01 03 04 05 0001 06");
    EXPECT_EQ(entrance->getContent(), "hi");
    for (int star = 0; star <= 8; ++star) {
        EXPECT_EQ(entrance->isLuckyGerStar(star), star == 1 || star == 3) << star;
        EXPECT_EQ(entrance->isLuckyItemStar(star), star == 6) << star;
    }

    // A shorter list overwrites only its first slots: 0 and 8 go, 1 and 3 further on stay lucky.
    receiveHex(13208, "000007D0 0000 0002 02 05 0000");
    for (int star = 1; star <= 7; ++star) {
        EXPECT_EQ(entrance->isLuckyGerStar(star), star == 1 || star == 2 || star == 3 || star == 5) << star;
        // The second answer has an empty item list, which overwrites no slot, so star 6 stays
        // lucky.
        EXPECT_EQ(entrance->isLuckyItemStar(star), star == 6) << star;
    }
    // The stop time itself, 7D0 = 2000, no longer counts as lucky.
    setServerTime(2000);
    EXPECT_FALSE(entrance->isLuckyGerStar(2));
}

TEST_F(ComposeTest, MegaWithoutAMaterialNamesTheMonster) {
    const auto entrance = make<Vey_ComposeInterface>();
    receiveHex(13210,
               "0001 1BD0 0000000000000001 0000000000000002 0000000000000003"
               "0001 00001B62 00000004 00000005 00000006  0001 00000FAA 00000001 00000007 00000003");
    EXPECT_THAT(entrance->getMegaConfigs(),
                ElementsAre(FieldsAre(7120, FieldsAre(1, 2, 3, ElementsAre(FieldsAre(7010, 4, 5, 6)),
                                                      ElementsAre(FieldsAre(4010, 1, 7, 3))))));
    // Material 0 means that none was put in: nothing is sent, and the +3 matches the last number
    // of the second list.
    entrance->cs_combine_do_mega(7120, 0);
    EXPECT_THAT(sentIds(), testing::IsEmpty());
    EXPECT_EQ(toastText(), "请放入岩角羊 +3");

    entrance->cs_combine_do_mega(7120, 9);
    receiveHex(13213, "02");
    EXPECT_FALSE(isWaiting());
}

TEST_F(ComposeTest, TheMirrorHoldsAMonsterUntilItIsCommitted) {
    auto* mirror = Vey_ComposeMgr::getInstance();
    // An empty mirror stores 0 as its monster, so 0 must not count as a match.
    EXPECT_FALSE(mirror->isInMirror(0));
    receiveHex(10480, "0000000000000007 1392 0004 00000005 00000006 00000007 00000008");
    EXPECT_TRUE(mirror->isInMirror(7));
    for (int star = 4; star <= 8; ++star) {
        // The four costs start at star 5. The fourth, 8, would belong to star 8, which still reads
        // as 0.
        EXPECT_EQ(mirror->getConvertCostByStar(star), star == 4 || star == 8 ? 0u : unsigned(star));
    }

    // A success with a uid, one cut off before the uid and a refusal all have to empty the mirror.
    for (const char* commit : {"01 0000000000000063", "01", "02"}) {
        mirror->cs_ger_mirror_convert(9);
        receiveHex(10482, "01 139C");
        // The answer holds just the type, 139C = 5020; the 9 is remembered from the request.
        EXPECT_THAT(std::pair(mirror->getOldGerUID(), mirror->getNewGerTID()), FieldsAre(9, 5020));
        receiveHex(10484, commit);
        EXPECT_THAT(std::pair(mirror->getOldGerUID(), mirror->getNewGerTID()), FieldsAre(0, 0));
    }
}

}  // namespace
