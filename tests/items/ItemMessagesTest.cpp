/*
 * Checks the item messages in both directions: the exact bytes each request puts on the wire, and
 * what each reply does to the bag, the worn items, the toasts and the boxes. A test fills the bag
 * or dresses someone, sends or receives, and then compares the listed uids or single fields.
 * Replies come as raw hex where the layout matters and as typed messages where only the effect
 * does. Several replies do not name the items used up, so the manager has to remember its request,
 * and those tests send before they receive.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/ui/Zan_Message.h"
#include "tests/items/ItemTest.h"

namespace {

using namespace sample;
using ItemMessagesTest = ItemTest;

TEST_F(ItemMessagesTest, Requests) {
    fillBag({{0x10, sword4}, {0x11, 12400}, {0x12, trainerStaff}, {0x13, 12505}});
    // This treasure is worn by 0xAB. The requests that feed or uprank it must write the wearer
    // after the uid, although the caller passes only the uid.
    wear({{0x20, treasure, 1, 0, 0, 0xAB, 4}});
    items().setReadyForSell(0x10, true);
    ItemManager& m = items();
    // An empty bytes means that nothing may be sent, and waits says whether the request must leave
    // the game waiting for its reply.
    struct Case {
        std::function<void()> request;
        std::string_view bytes;
        bool waits = false;
    };
    // The bytes open with the message's id, high byte first: 2969 is 10601. Uids take eight bytes,
    // and a list is preceded by its length in two.
    const Case cases[] = {
        {[&] { m.cs_item_bag(); }, "2969"},
        {[&] { m.cs_item_equip(); }, "296C"},
        {[&] { m.cs_item_sell(); }, "296F 0001 0000000000000010"},
        {[&] { m.cs_item_down_equip(1, 2); }, "2971 0000000000000001 02", true},
        {[&] { m.cs_item_up_equip(1, 2, 3, 4); },
         "2973 0000000000000001 02 0000000000000003 0000000000000004", true},
        {[&] { m.cs_item_use(1, 2); }, "2979 0000000000000001 02"},
        {[&] { m.cs_item_reinforce(1, 2); }, "297C 0000000000000001 0000000000000002"},
        {[&] { m.cs_item_max_reinforce(1, 2); }, "297E 0000000000000001 0000000000000002"},
        {[&] { m.cs_item_up_rank(1, 2, 3, 4); },
         "2981 0000000000000001 0000000000000002 0000000000000003 0000000000000004"},
        {[&] { m.cs_item_compound(0x1234); }, "2987 1234"},
        {[&] { m.cs_item_eat(0x20, {5}); }, "2989 0000000000000020 00000000000000AB 0001 0000000000000005"},
        {[&] { m.cs_item_use_info(); }, "298D"},
        {[&] { m.cs_item_auto_up_equip(1000, AutoEquipMode::runes); }, "2990 00000000000003E8 02"},
        {[&] { m.cs_stone_eat(0x20, {5}); }, "2992 0000000000000020 00000000000000AB 0001 0000000000000005",
         true},
        {[&] {
             // Six entries are selected, but both that name 0x77 drop out, so the count is 4. Each
             // uid left has a byte before it that depends on the item's kind.
             m.cs_item_decompose(
                 {{false, 0x10}, {false, 0x11}, {false, 0x77}, {true, 0x77}, {false, 0x12}, {false, 0x13}});
         },
         "2994 0004 02 0000000000000010 03 0000000000000011 04 0000000000000012 2D 0000000000000013"},
        {[&] { m.cs_item_decompose_by_money(); }, "2997"},
        {[&] { m.cs_item_decompose_again(); }, "2999 0000000000000000"},
        {[&] { m.cs_item_decompose_by_money_cost(); }, "299B"},
        {[&] { m.cs_item_decompose_again_cost(); }, "299D"},
        {[&] { m.cs_item_enchant(1, 2, 3); }, "299F 01 0000000000000002 0000000000000003", true},
        {[&] { m.cs_item_x_get(0x1234, {5}); }, "29A2 1234 0001 0000000000000005", true},
        {[&] { m.cs_item_pft_uprank(0x20, {5}); },
         "29A6 0000000000000020 00000000000000AB 0001 0000000000000005", true},
        {[&] { m.cs_daily_get_list(); }, "2AF9"},
        {[&] { m.cs_daily_draw(DailyRewardKind::level); }, "2AFD 03"},
        // Nothing goes out for an item that is gone.
        {[&] { m.cs_item_eat(0x77, {5}); }, ""},
        {[&] { m.cs_stone_eat(0x77, {5}); }, ""},
        {[&] { m.cs_item_pft_uprank(0x77, {5}); }, ""},
    };
    for (const Case& c : cases) {
        // Starts each case with no message left from the one before, so that waits speaks for this
        // request alone.
        Zan_Message::removeALLMessage();
        c.request();
        EXPECT_EQ(sentHex(), c.bytes);
        EXPECT_EQ(isWaiting(), c.waits) << c.bytes;
    }
}

// Gathers what a record carries apart from the uid, by which the item was found, so that one
// comparison shows every field that went astray.
auto wireFieldsOf(const ItemData& i) {
    return std::tuple(i.itemID, i.itemLevel, i.itemRank, i.itemNumber, i.itemGerID, i.itemPos,
                      i.itemRankOverTim, i.exp, i.enchantType, i.enchantLevel);
}

TEST_F(ItemMessagesTest, TheFourFormsOfARecord) {
    items();
    // A bag record has a count but no wearer. Its level 0102 must read as 1 * 256 + 2 = 258, which
    // would come out as 513 with the bytes swapped.
    receiveHex(10628, "01 01 0001 0000000000000010 28A1 0102 03 0004 00000005 0006 07 08");
    EXPECT_EQ(wireFieldsOf(item(0x10)), std::tuple(sword4, 258, 3, 4, 0, 0, 5, 6, 7, 8));

    // This form has a wearer and a position but no count, so the 4 from the record before must
    // survive.
    receiveHex(10656, "01 0000000000000010 28A1 0009 01 00000000000000AB 02 00000003 0004 05 06");
    EXPECT_EQ(wireFieldsOf(item(0x10)), std::tuple(sword4, 9, 1, 4, 0xAB, 2, 3, 4, 5, 6));

    // The list of worn items has no count either, but here the old record is replaced whole and
    // the count falls to 0.
    receiveHex(10605, "0001 0000000000000010 28A1 0002 03 00000000000000CD 01 00000005 0006 07 08");
    EXPECT_EQ(wireFieldsOf(item(0x10)), std::tuple(sword4, 2, 3, 0, 0xCD, 1, 5, 6, 7, 8));

    // The wearer and the position come last in this form. The kind changes from sword to rune
    // under the same uid, so the item must also move from one list to the other.
    receiveHex(10643, "01 0000000000000010 3071 0002 03 0001 00000005 0006 07 08 00000000000000EF 0B");
    EXPECT_EQ(wireFieldsOf(item(0x10)), std::tuple(rune, 2, 3, 1, 0xEF, 11, 5, 6, 7, 8));
    EXPECT_EQ(listed(ItemList::runes), Uids{0x10});
    EXPECT_EQ(listed(ItemList::equipment), Uids{});
}

// The same code means different things in different replies: 02 is too few coins in 10623, too
// little material in 10632 and passes without a word in 10610. A case without toast or box expects
// silence, not just any text.
TEST_F(ItemMessagesTest, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        MessageId id;
        std::string_view code;
        std::string toast;
        std::vector<std::string> box;
    };
    const Case cases[] = {
        {10608, "03", "", {"已装备的道具不能出售", "关闭"}},
        {10610, "02"},
        {10612, "03"},
        {10618, "06", "", {"该道具不能直接使用", "关闭"}},
        {10621, "09", "", {"强化失败", "徽章不足", "确定"}},
        {10621, "07"},
        {10623, "02", "", {"强化失败", "金币不足"}},
        {10626, "05", "", {"升品失败,不同道具不能吞噬."}},
        {10634, "63", "", {"精炼失败", "被精炼宝物中有已装备宝物"}},
        {10643, "06", "", {"吞噬失败", "该符文经验已满"}},
        {10648, "02", "", {getText("20000281"), getText("10000098"), getText("10000099")}},
        {10663, "05", "", {"升品失败,完美精炼已满级."}},
        {11006, "02"},
        {10618, "04", "今日使用次数已达上限，请明日再使用"},
        {10632, "02", "材料不足"},
        {10650, "05", getText("30000033")},
        {10650, "02", getText("30000008")},
        {10656, "04", getText("60000060")},
        {10659, "06", "消耗品升过品阶"},
    };
    fillBag({{10, sword4}});
    // Item 10 is named as material, so it would be missing from the bag below if a refusal were
    // taken for a success.
    items().cs_item_x_get(sword3, {10});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::string(c.code));
        Zan_Message::removeALLMessage();
        receiveHex(c.id, c.code);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(boxText().empty(), c.box.empty());
        for (const std::string& part : c.box) EXPECT_NE(boxText().find(part), std::string::npos) << part;
        EXPECT_EQ(listed(), Uids{10});
    }
}

TEST_F(ItemMessagesTest, OnlyWhatIsMarkedIsSold) {
    fillBag({{10, sword4}, {11, sword3}});
    items().setReadyForSell(10, true);
    // A refused sale also clears the marks, which is why the next request finds nothing selected
    // and only shows a toast.
    receiveHex(10608, "02");
    items().cs_item_sell();
    EXPECT_EQ(sentHex(), "");
    EXPECT_EQ(toastText(), "未选择出售道具.");

    EXPECT_TRUE(items().addItemForSell(11));
    EXPECT_FALSE(items().addItemForSell(11));
    items().cs_item_sell();
    // What the sale named goes, whatever is marked when its reply comes.
    items().setReadyForSell(10, true);
    items().setReadyForSell(11, false);
    // The reply tells what was earned but not which uid was sold, so the manager must go by the
    // request that it sent.
    receiveHex(10608, "01 0001 01 4E27 00000064 00000064");
    EXPECT_EQ(listed(), Uids{10});
}

TEST_F(ItemMessagesTest, UsingTakesFromTheStack) {
    fillBag({{10, potion, 0, 0, 5}});
    // Three of the five are used, which leaves 2.
    receiveHex(10618, "01 000000000000000A 03");
    EXPECT_EQ(item(10).itemNumber, 2u);
    EXPECT_EQ(toastText(), "使用成功");
}

TEST_F(ItemMessagesTest, PuttingOnReplacesWhatWasThere) {
    // Both swords sit in position 1, but on different wearers. When 11 goes to 2001 it must push
    // out 10 and leave 2002.
    wear({{10, sword4, 1, 0, 0, 2001, 1}, {11, sword3, 1, 0, 0, 2002, 1}});
    receiveHex(10612, "01 00000000000007D1 01 000000000000000B");
    EXPECT_EQ(listed(ItemList::worn), Uids{11});
    EXPECT_EQ(item(11).itemGerID, 2001u);

    // Sword 11 is worn in position 1, so a reply about position 2 must not take it off.
    receiveHex(10610, "01 000000000000000B 02");
    EXPECT_TRUE(item(11).getUsed());
    receiveHex(10610, "01 000000000000000B 01");
    EXPECT_FALSE(item(11).getUsed());
}

TEST_F(ItemMessagesTest, TheTrainersSlotsFollow) {
    const auto weapon = [] { return Vey_TrainerData::getInstance()->getEquipment(TrainerSlot::weapon); };
    fillBag({{11, trainerStaff}});
    // For the wearer 1000, position 121 is the weapon's slot. The slot holds the uid of what is
    // worn there, and 0 when it is empty.
    wear({{10, trainerStaff, 1, 0, 0, 1000, 121}});
    EXPECT_EQ(weapon(), 10u);
    // Position 127 is not one that the staff can take, so the reply must leave the worn items
    // alone.
    receive(ItemUpEquipResult{1, 1000, 127, 11});
    EXPECT_EQ(listed(ItemList::worn), Uids{10});
    receive(ItemUpEquipResult{1, 1000, 121, 11});
    EXPECT_EQ(listed(ItemList::worn), Uids{11});
    EXPECT_EQ(weapon(), 11u);
    receive(ItemDownEquipResult{1, 11, 121});
    EXPECT_EQ(weapon(), 0u);
}

TEST_F(ItemMessagesTest, ReinforcingKeepsTheSteps) {
    using Steps = std::vector<uint16_t>;
    fillBag({{10, sword4, 10}, {11, sword4, 12}});
    items().setbRemoveMessage(true);
    // The reply lists the levels reached, 11, 13 and 14, and the manager keeps the differences
    // from level 10 on: 1, 2 and 1.
    receiveHex(10623, "01 000000000000000A 0003 000B 000D 000E");
    EXPECT_EQ(items().getEnhanceLevelList(), (Steps{1, 2, 1}));
    EXPECT_EQ(listed(ItemList::equipment), (Uids{10, 11}));
    EXPECT_FALSE(items().getbRemoveMessage());

    receiveHex(10621, "01 000000000000000B 000F");
    EXPECT_EQ(items().getEnhanceLevelList(), Steps{3});
    EXPECT_EQ(items().getEnhanceItemUid(), 11u);

    // The flag keeps a refusal from opening its box and holds for one reply only, as the check
    // above shows. The refusal must also empty the steps, or the last success would be shown
    // again.
    items().setbRemoveMessage(true);
    receiveHex(10623, "02");
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(items().getEnhanceLevelList(), Steps{});
}

TEST_F(ItemMessagesTest, RanksConsumeTheirMaterials) {
    // The long uid's low 16 bits are those of another item.
    fillBag({{10, sword4}, {11, sword4}, {12, sword4}, {0x50000C, sword4}});
    // Item 11 is eaten, and item 10 takes level 7 and rank 2 from the reply.
    receiveHex(10626, "01 000000000000000A 000000000000000B 0007 02");
    EXPECT_EQ(std::tuple(item(10).itemLevel, item(10).itemRank), std::tuple(7, 2));
    // The uids of the materials must be compared in full: cut to 16 bits, 0x50000C would be 12 and
    // the wrong sword would go.
    receiveHex(10663, "01 0B 000000000000000A 0001 000000000050000C");
    EXPECT_EQ(item(10).itemRank, 11);
    EXPECT_EQ(listed(ItemList::equipment), (Uids{10, 12}));

    // Besides setting the field to 0x63 = 99, this changes the order of the list: item 12 now
    // stands ahead of 10, so the order is not simply that of the uids.
    receiveHex(10624, "000000000000000C 0C 00000063");
    EXPECT_EQ(item(12).itemRankOverTim, 99u);
    EXPECT_EQ(listed(ItemList::equipment), (Uids{12, 10}));
}

TEST_F(ItemMessagesTest, EatenItemsGoWhenTheServerAgrees) {
    fillBag({{10, treasure}, {11, treasure}, {12, treasure}});
    items().cs_item_eat(10, {11});
    // The reply has the eater's uid, rank 2 and 0x30 = 48 points, but no materials; that 11 was
    // eaten is known only from the request.
    receiveHex(10634, "01 000000000000000A 02 0030");
    EXPECT_EQ(std::tuple(item(10).itemRank, item(10).exp), std::tuple(2, 48));
    EXPECT_EQ(listed(), (Uids{10, 12}));

    // Replies about items that are not held must neither add nor remove anything, even where they
    // carry a full record.
    receive(ItemEatResult{1, 77, 1, 1});
    receive(StoneEatResult{1, {{77, rune}}});
    receive(ItemEnchantResult{1, {{77, sword4}}});
    receive(ItemUpRankResult{1, 77, 78, {{1, 1}}});
    receive(ItemPftUprankResult{1, 11, 77, {78}});
    EXPECT_EQ(listed(), (Uids{10, 12}));
}

TEST_F(ItemMessagesTest, ComposingTakesUniversalPiecesForWhatIsMissing) {
    // The frog takes ten pieces. The first time 17 leaves 7; the second time those 7 are used up
    // and the missing 3 come from 21141, which drops from 5 to 2. The other stack, 21142, must
    // stay untouched.
    fillBag({{10, frogPiece, 0, 0, 17}, {11, 21141, 0, 0, 5}, {12, 21142, 0, 0, 5}, {13, 36010, 0, 0, 1}});
    receive(ItemCompoundResult{1, frogPiece});
    EXPECT_EQ(std::tuple(item(10).itemNumber, item(11).itemNumber), std::tuple(7, 5));
    receive(ItemCompoundResult{1, frogPiece});
    EXPECT_FALSE(items().getItemInPackage(frogPiece));
    EXPECT_EQ(std::tuple(item(11).itemNumber, item(12).itemNumber), std::tuple(2, 5));
    receive(ItemCompoundResult{1, 36010});
    EXPECT_EQ(toastText(), "材料不匹配");
}

TEST_F(ItemMessagesTest, ADecomposeCountsOnlyWithASelection) {
    fillBag({{10, sword3, 1, 2}, {11, rune}});
    // Nothing is selected yet, so this success belongs to no request and its id must not be kept.
    receiveHex(10645, "01 0000000000000007 0000");
    EXPECT_EQ(items().getDecomposeID(), 0u);

    // The entry for 77 is not held and adds nothing, so the value is 54 + 27 = 81 from the two
    // real items.
    items().resolveSelection() = {{false, 10}, {false, 11}, {false, 77}};
    EXPECT_FLOAT_EQ(items().calculateResolveValue(), 18 * 3 + 27);
    receiveHex(10645, "01 0000000000000007 0000");
    EXPECT_EQ(items().getDecomposeID(), 7u);
    EXPECT_TRUE(items().resolveSelection().empty());

    receiveHex(10652, "01 00000032");
    // The last four bytes hold two numbers: 4E3F in the high half is the kind 20031, and 0002 in
    // the low half is the count.
    receiveHex(10654, "01 0001 06 4E3F0002");
    EXPECT_EQ(items().getResolveCost(), 50u);
    EXPECT_EQ(items().getDecomposeAgainPreview(), (RewardValues{{RewardKind::item, 20031, 2}}));
}

TEST_F(ItemMessagesTest, ADrawnRewardMovesToTheEnd) {
    items();
    receiveHex(11002, "0003 010100 020500 030A02");
    // The entry beginning 02 05 comes back with its last byte turned from 00 to 01. It must
    // replace the old entry, not join it, so the count stays at 3.
    receiveHex(11006, "01 020501");
    EXPECT_EQ(hexOf(DailyGetListReply{items().getRewardStates()}), "0003 010100 030A02 020501");
}

}  // namespace
