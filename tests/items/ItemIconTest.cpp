/*
 * Checks what an item's icon writes, draws and answers to a tap, for the many ways of creating
 * one: by uid, by kind, from a record, as a reward or as an amount needed against an amount owned.
 * The fixture first receives one sword for the bag and one worn drink, so that icons made from a
 * uid have something to look up. Each icon is placed, then read back as words, as the pictures of
 * its named parts, or by whether a tap opens anything. In the expected words a bar separates two
 * texts on the same icon.
 */
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/player/data/Currency.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using enum Zan_NodeItem::Tap;
using enum Zan_NodeItem::Name;

class ItemIconTest : public WidgetTest {
protected:
    static constexpr uint16_t ramPiece = 34010;
    static constexpr uint64_t ownSword = 11, wornDrink = 12;

    // The two items arrive by different messages, since one lies in the bag and the other is worn.
    // The sword's enchantment type is what later lets a bare sprite get its numerals from the uid
    // alone.
    ItemIconTest() {
        receive(ItemNew{
            {{{.itemUID = ownSword, .itemID = sword, .itemLevel = 1, .itemNumber = 1, .enchantType = 2}}}});
        receive(
            ItemEquipReply{{{{.itemUID = wornDrink, .itemID = energyDrink, .itemGerID = 1, .itemPos = 1}}}});
    }

    static std::string nameOf(uint16_t typeId) {
        return ItemManager::getInstance()->getItemNameByTid(typeId);
    }
};

TEST_F(ItemIconTest, BadgesAndNamesFollowTheKindOfItem) {
    using CurrencyItem::coins, CurrencyItem::diamonds;
    // The record is passed straight to the icon and its uid 50 is never put in the bag, so these
    // cases show that the icon draws from the record itself.
    const auto owned = [](uint16_t typeId, uint16_t level, uint8_t rank, uint32_t count) {
        return Zan_NodeItem::create(ItemData{50, typeId, level, rank, count});
    };
    // A uid of 0 or one not held gives an empty icon, not a null one. A sword writes its level
    // even at 1, while a drink writes it only from 2 on, beside its count. Rank 13 reads +3,
    // counted from ten. An amount of seven digits is cut to units of ten thousand: 1,240,000 /
    // 10,000 = 124万.
    const std::pair<Ref<Zan_NodeItem>, std::string> cases[] = {
        {Zan_NodeItem::create(uint64_t{0}), ""},
        {Zan_NodeItem::create(uint64_t{999}), ""},
        {Zan_NodeItem::create(ownSword), "1"},
        {Zan_NodeItem::create(wornDrink), ""},
        {owned(energyDrink, 1, 0, 0), "0"},
        {owned(energyDrink, 2, 0, 1250), "2|1250"},
        {owned(sword, 0, 20, 1), ""},
        {owned(sword, 145, 13, 1), "145|+3"},
        {owned(ramPiece, 1, 0, 37), "37"},
        {Zan_NodeItem::create(sword), ""},
        {Zan_NodeItem::create2(energyDrink, 5), nameOf(energyDrink) + "*5"},
        {Zan_NodeItem::create2(unknownType, 5), ""},
        {Zan_NodeItem::create(energyDrink, 3, shown), "x3|" + nameOf(energyDrink)},
        {Zan_NodeItem::create(energyDrink, 0, hidden), ""},
        // Too small for a name, a reward writes its amount in the corner as the reward's name would.
        {Zan_NodeItem::createReward(coins, 10'000), "x10000"},
        {Zan_NodeItem::createReward(coins, 240'000), "x240000"},
        {Zan_NodeItem::createReward(coins, 1'240'000), "x124万"},
        {Zan_NodeItem::createReward(coins, 12'000), "x12000"},
        {Zan_NodeItem::createReward(diamonds, 240'000), "x240000"},
        {Zan_NodeItem::create(sword, 1, 12, 30), "30|12"},
        {Zan_NodeItem::create(diamonds, 50'000, 20'000, ignored), "20000/50000|" + nameOf(diamonds)},
        {Zan_NodeItem::create(coins, 50'000, 999, ignored), "999/50000|" + nameOf(coins)},
        // Enough shows what there is, so that a gain moves the count.
        {Zan_NodeItem::create(coins, 50, 999, ignored), "999/50|" + nameOf(coins)},
        {Zan_NodeItem::create("attack.png", 5), ""},
    };
    for (const auto& [icon, expected] : cases) {
        EXPECT_EQ(words(place(icon)), expected);
        // Only the icon of a piece, here the ram's, carries the piece mark.
        EXPECT_EQ(part(icon, "piece")->isVisible(), icon->getItemType() == ramPiece);
    }
    // Whole up to six digits, so that a chest's coins read as what it pays.
    for (const auto& [count, expected] :
         {std::pair{10'000u, "*10000"}, {25'000u, "*25000"}, {3'050'000u, "*305万"}}) {
        Zan_NodeItem* reward = place(Zan_NodeItem::create(coins, count, 0, 0));
        reward->setFlage(true);
        EXPECT_EQ(words(reward), nameOf(coins) + expected);
    }
    screenshot("item-icons");
}

TEST_F(ItemIconTest, EnchantedPiecesShowTheirLevelInTwoDigits) {
    for (uint8_t type = 1; type <= 8; ++type) {
        // Types 1 to 7 use their own number as level, giving a leading zero; type 8 uses 20 to get
        // another tens digit, so level_2 stands before level_0.
        const auto level = static_cast<uint8_t>(type == 8 ? 20 : type);
        const auto* icon = place(Zan_NodeItem::create(ItemData{
            .itemID = sword, .itemLevel = 60, .itemRank = type, .enchantType = type, .enchantLevel = level}));
        EXPECT_EQ(pictureOf(icon, "m_pTen"), type == 8 ? "level_2.png" : "level_0.png");
        EXPECT_EQ(pictureOf(icon, "m_pOne"), "level_" + std::to_string(level % 10) + ".png");
    }
    // A type past the eighth creates no numeral at all, so the part is missing and not merely
    // hidden.
    EXPECT_FALSE(part(Zan_NodeItem::create(ItemData{.itemID = sword, .enchantType = 9}), "m_pTen"));

    const auto bare = make<Sprite>();
    NSGameHelper::setItemIconDetailByUid(ownSword, {bare});
    EXPECT_TRUE(part(place(bare), "m_pTen"));
    screenshot("item-enchants");
}

// Only a garbled reply sends a rank past the last perfect stage or an enchantment past 99: they draw no mark,
// and ask for no numeral that the package lacks.
TEST_F(ItemIconTest, ARankOrEnchantmentPastItsNumeralsDrawsNoMark) {
    // The values sit around the borders of each mark. Rank 4 shows the plain rank, 10 the perfect
    // flag alone, 15 the flag with level_5, 20 the flag with level_10, and 21 none of them. The
    // same number serves as enchantment level, whose two digits end at 99.
    for (const int rank : {0, 4, 10, 15, 20, 21, 62, 72, 99, 117, 127, 128, 245, 255}) {
        SCOPED_TRACE(rank);
        const ItemData piece{.itemUID = 70,
                             .itemID = sword,
                             .itemRank = static_cast<uint8_t>(rank),
                             .enchantType = 2,
                             .enchantLevel = static_cast<uint8_t>(rank)};
        const auto* icon = place(make<Vey_BagEquipIcon>(piece, Vey_BagNodeIcon::Use::plain));
        const bool perfectStage = rank > 10 && rank <= 20;
        EXPECT_EQ(part(icon, "m_pPerfectRank")->isVisible(), perfectStage);
        if (perfectStage)
            EXPECT_EQ(pictureOf(icon, "m_pPerfectRank"), "level_" + std::to_string(rank - 10) + ".png");
        EXPECT_EQ(part(icon, "m_pPerfectFlag")->isVisible(), rank >= 10 && rank <= 20);
        EXPECT_EQ(part(icon, "m_pRankNode")->isVisible(), rank > 0 && rank < 10);
        EXPECT_EQ(part(icon, "m_pTen")->isVisible(), rank < 100);
        EXPECT_EQ(part(icon, "m_pOne")->isVisible(), rank < 100);
    }
}

// An icon made from a kind opens details unless it is told not to, while one made from a uid needs
// setIsClick first. setTouch(false) wins over both settings.
TEST_F(ItemIconTest, OnlySomeIconsOpenDetails) {
    Zan_NodeItem* kind = place(Zan_NodeItem::create(sword));
    Zan_NodeItem* owned = place(Zan_NodeItem::create(ownSword));
    EXPECT_TRUE(tapOpensSomething(kind));
    EXPECT_FALSE(tapOpensSomething(owned));
    kind->setCanClick(false);
    owned->setIsClick(true);
    EXPECT_FALSE(tapOpensSomething(kind));
    EXPECT_TRUE(tapOpensSomething(owned));
    owned->setTouch(false);
    EXPECT_FALSE(tapOpensSomething(owned));

    // Here the last argument decides: opensDetail reacts to the tap, while ignored, or a call with
    // plain numbers, does not.
    EXPECT_TRUE(tapOpensSomething(place(Zan_NodeItem::create(sword, 1, 1, opensDetail))));
    EXPECT_FALSE(tapOpensSomething(place(Zan_NodeItem::create(sword, 1, 1, ignored))));
    EXPECT_FALSE(tapOpensSomething(place(Zan_NodeItem::create(sword, 1, 0, 0))));
}

}  // namespace
