/*
 * Exercises the client's item store without a server: the tests feed in bag pages, arrivals,
 * updates and deletions and read back the lists, counters and names. An item sits in one complete
 * list under its uid and, if its template is known, in the lists for its kind. The checks
 * therefore look at the complete list and the filed ones together. Order within a list is part of
 * what is expected, so the uids are compared in sequence.
 */
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/player/data/Zan_RoleData.h"
#include "tests/items/ItemTest.h"

namespace {

using namespace sample;
using ItemStoreTest = ItemTest;

TEST_F(ItemStoreTest, PagesAreSortedTogetherAndPageOneStartsAfresh) {
    // This piece must vanish with the first page, which replaces the old bag.
    fillBag({{99, sword3}});
    Zan_RoleData::getInstance()->setResolveCoin(70'000);
    receive(ItemBagPage{2, 1, {{{10, sword3, 50, 9}}, {{11, crown4, 1, 2}}}});
    // The crown at level 1 stands before sword3 at level 50 and rank 9: the kind weighs more than
    // level and rank.
    EXPECT_EQ(listed(ItemList::equipment), (Uids{11, 10}));
    receive(ItemBagPage::otherId, ItemBagPage{2, 2, {{{12, sword4, 1, 2}}, {{13, crown4, 7, 2}}}});
    // Page 2 of a total of 1 is ignored, so 14 appears in no list below.
    receive(ItemBagPage{1, 2, {{{14, sword4}}}});

    EXPECT_EQ(listed(ItemList::equipment), (Uids{13, 12, 11, 10}));
    EXPECT_EQ(uidsOf(items().getItemsOfType(ItemType::weapon)), (Uids{12, 10}));
    // The coins come from the role data and survive the fresh start. Their number is above 65535
    // and must not be cut to 16 bits.
    EXPECT_EQ(items().getItemEntityCount(ItemId::resolveCoin), 70'000u);
    // Four pieces and the resolve coin.
    EXPECT_EQ(items().getItemCountInPacket(), 5u);
    // Bag pages bring what was already owned, so nothing in them counts as new.
    EXPECT_EQ(items().getNewEquipNum(), 0);
    EXPECT_FALSE(item(10).isNew);
}

TEST_F(ItemStoreTest, ArrivalsAreFiledAndCounted) {
    fillBag({{10, ticket}, {11, box}, {12, sword4}});
    gain({{20, potion},
          {21, box},
          {22, sword4},
          {23, sword4, 5},
          {24, formula},
          {25, 13401},
          {26, 21141},
          {27, 9},
          {28, rune}});
    gain({{29, 20039}});

    EXPECT_EQ(listed(ItemList::consumables), (Uids{21, 20, 11, 29, 10}));
    EXPECT_EQ(listed(ItemList::equipment), (Uids{23, 12, 22}));
    EXPECT_EQ(listed(ItemList::badges), Uids{25});
    EXPECT_EQ(listed(ItemList::trainerEquipment), Uids{25});
    EXPECT_EQ(listed(ItemList::runes), Uids{28});
    // Three from the bag, nine arrivals and one more. Item 27 has no template and is counted here
    // although no filed list has it.
    EXPECT_EQ(listed().size(), 13u);
    // In order: swords 22 and 23, the formula, the badge, and the consumables 20, 21 and 29.
    EXPECT_EQ(std::tuple(items().getNewEquipNum(), items().getNewFormulaNum(), items().getNewRoleEquipNum(),
                         items().getNewTreasureNum()),
              std::tuple(2, 1, 1, 3));
    EXPECT_TRUE(item(22).isNew);

    items().sortOtherArray();
    // Arrival left potion 20 between the two boxes; the full sort brings 21 and 11 together.
    EXPECT_EQ(listed(ItemList::consumables), (Uids{21, 11, 20, 29, 10}));
}

TEST_F(ItemStoreTest, AnItemThatArrivesTwiceIsListedOnce) {
    gain({{10, sword3}, {10, sword4}});
    // The uid now belongs to another kind, so the item must leave the equipment list as it enters
    // the consumables.
    gain({{10, potion, 0, 0, 4}});
    EXPECT_EQ(listed(), Uids{10});
    EXPECT_EQ(listed(ItemList::equipment), Uids{});
    EXPECT_EQ(listed(ItemList::consumables), Uids{10});
    // The repeated 10 and the unknown 77 are passed over.
    receive(ItemDeleteNotify{{10, 10, 77}});
    EXPECT_EQ(listed(), Uids{});
    EXPECT_EQ(listed(ItemList::consumables), Uids{});
}

TEST_F(ItemStoreTest, WornItemsComeFirst) {
    fillBag({{10, sword4, 1, 0, 1}, {11, sword3, 1, 0, 1}});
    // Item 11 is in the bag already. The message changes that entry, which moves ahead of sword4
    // although its kind sorts behind.
    wear({{11, sword3, 1, 0, 0, 2001, 1}});
    EXPECT_EQ(listed(ItemList::equipment), (Uids{11, 10}));
    EXPECT_EQ(items().getWornItem(2001, 1), &item(11));
    items().returnToBag(11);
    EXPECT_EQ(listed(ItemList::equipment), (Uids{10, 11}));
    EXPECT_EQ(items().getWornItem(2001, 1), nullptr);
}

TEST_F(ItemStoreTest, ItemsWithoutATemplateAreToldInOneLineAndFiledNowhere) {
    // A list of tens of thousands of such items is told in one line, and not a second one for its kind.
    wear({{30, 9, 1, 0, 0, 2001, 1}, {32, 8, 1, 0, 0, 2001, 2}, {33, 7, 1, 0, 0, 2001, 3}});
    // The line names the first id and the number of all three; 8 and 7 are not named.
    EXPECT_TRUE(logged("ID:9 item not exist. (3 items without a template)"));
    EXPECT_FALSE(logged("ID:8"));
    gain({{31, 9}});
    EXPECT_TRUE(logged("ID:9 item not exist."));
    EXPECT_FALSE(logged("unkown item type id"));
    // They stay in the complete list, so they can still be found by uid.
    EXPECT_EQ(listed(), (Uids{30, 32, 33, 31}));
    EXPECT_EQ(listed(ItemList::equipment), Uids{});
    EXPECT_EQ(listed(ItemList::consumables), Uids{});
}

TEST_F(ItemStoreTest, CountsAndRemoval) {
    fillBag({{10, potion, 0, 0, 3},
             {11, potion, 0, 0, 1},
             {20, sword4, 10, 0, 1},
             {21, sword4, 9, 0, 0},
             {22, sword4, 1, 1, 1}});
    EXPECT_EQ(items().getItemEntityCount(potion), 4u);
    EXPECT_EQ(items().getItemEntityUID(potion, 2), 10u);
    // For one potion the single piece in 11 is enough; for two, only the stack of three will do.
    EXPECT_EQ(items().getItemEntityUID(potion, 1), 11u);
    EXPECT_EQ(items().getItemNumForExchangeByType(sword4), 1u);
    EXPECT_EQ(items().getCanDonateItemNumByID(sword4), 1u);
    EXPECT_EQ(items().getEquipByUID(10), nullptr);

    items().removeItemByTypeID(potion, 2);
    // Both are taken from the stack of three, and 11 keeps its one. The next removal empties 10,
    // which drops the entry.
    EXPECT_EQ(item(10).itemNumber, 1u);
    items().removeItem(10, 1);
    EXPECT_EQ(listed(ItemList::consumables), Uids{11});

    receive(ItemUpdate{{{11, 6}, {20, 1}, {77, 1}}});
    // Item 11 grew from 1 to 6 and is new again; 20 kept its number and is not. The unknown 77 is
    // skipped.
    EXPECT_EQ(std::tuple(item(11).itemNumber, item(11).isNew, item(20).isNew), std::tuple(6, true, false));
    EXPECT_EQ(items().getNewTreasureNum(), 1);
}

TEST_F(ItemStoreTest, UniversalPiecesCompleteOnlyTheLastWhole) {
    const ItemTemplete piece{.composeNum = 10, .composeCommonMaxNum = 3};
    // Ten pieces make a whole and at most three may be universal. 7 and 3 reach ten, 6 would need
    // four, and 28 and 2 give two wholes plus a completed third. At 20 nothing is left over, so 99
    // universal pieces add nothing.
    for (const auto& [pieces, universal, wholes] :
         {std::tuple(7, 2, 0), {7, 3, 1}, {6, 9, 0}, {20, 99, 2}, {28, 2, 3}}) {
        EXPECT_EQ(composableCount(piece, pieces, universal), wholes) << pieces << " and " << universal;
    }
    // A template that needs no pieces composes nothing, and must not lead to a division by zero.
    EXPECT_EQ(composableCount({}, 5, 5), 0);

    fillBag({{10, frogPiece, 0, 0, 17}, {11, 40301, 0, 0, 17}, {12, 21141, 0, 0, 3}});
    // Seventeen pieces of each, with three of 21141 beside them, come to two monsters but one
    // item.
    EXPECT_EQ(items().getCanComposGerNum(), 2);
    EXPECT_EQ(items().getCanComposItemNum(), 1);
}

TEST_F(ItemStoreTest, TheResolveCoinIsNewOnceAfterAnEmptyStart) {
    items().updateResolveCoin(0, true);
    items().updateResolveCoin(50, false);
    items().updateResolveCoin(80, false);
    EXPECT_EQ(item(1).itemNumber, 80u);
    items().updateResolveCoin(0, false);
    EXPECT_EQ(listed(), Uids{});
    // The coin went to zero and was dropped, so it is listed again, but the counter stays at one.
    items().updateResolveCoin(5, false);
    EXPECT_EQ(listed(ItemList::consumables), Uids{1});
    EXPECT_EQ(items().getNewTreasureNum(), 1);
}

TEST_F(ItemStoreTest, NamesShowTheEnchantment) {
    fillBag({{.itemUID = 10, .itemID = sword4, .enchantType = 1, .enchantLevel = 19},
             {.itemUID = 11, .itemID = sword4, .enchantType = 1, .enchantLevel = 20}});
    const std::string type = Vey_EnchantManage::convertEnchantTypeToChinese(1);
    EXPECT_EQ(items().realName(10, true), "[" + type + " Lv.19]紫岚剑");
    // Level 20 is written as Max, one level below it still as a number.
    EXPECT_EQ(items().realName(11, true), "[" + type + " Max]紫岚剑");
    EXPECT_EQ(items().realName(11, false), "紫岚剑");
    EXPECT_EQ(items().realName(77, true), "");
}

TEST_F(ItemStoreTest, TreasureCandidatesShareNoAttributeWithTheOtherPositions) {
    fillBag({{10, treasure}, {11, 11405}, {12, 11525}});
    wear({{20, treasure, 1, 0, 0, 2001, 4}});
    // Position 4 holds a treasure, which rules out 10 of the same kind and 12 for position 5.
    EXPECT_EQ(uidsOf(items().getCanEquipTreaArray(2001, 5)), Uids{11});
    // The worn piece would be replaced here, so it rules out nothing.
    EXPECT_EQ(uidsOf(items().getCanEquipTreaArray(2001, 4)), (Uids{12, 10, 11}));
}

TEST_F(ItemStoreTest, UsesLeftAreMergedAndRestored) {
    // Called for its effect alone: the manager has to exist before the packet arrives.
    items();
    receiveHex(10638, "0002 4E2B 03 0007 01");
    EXPECT_EQ(items().getUseItemLastTimesByTID(potion), 3);
    // The packet names two ids, potion and 7. An item without a limit, such as the box, answers
    // -1.
    EXPECT_EQ(items().getUseItemLastTimesByTID(7), 1);
    EXPECT_EQ(items().getUseItemLastTimesByTID(box), -1);
    EXPECT_EQ(items().getUseItemTidByType(ItemUseType::energy), (std::vector<uint16_t>{potion, 20012}));
    items().initUseItemLastTimes();
    EXPECT_EQ(items().getUseItemLastTimesByTID(potion), 10);
}

}  // namespace
