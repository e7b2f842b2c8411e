/*
 * Checks what the pickers offer and what item rows and the detail layer show, with server replies
 * fed in by hand. The fixture puts two swords on different wearers and five more items in the bag,
 * and the tests draw on that one stock. Widgets are judged by their words, by what a call returns,
 * or by the message that a tap sends.
 */
#include "Game/items/data/ItemLines.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/items/view/pickers/ItemPickerLists.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/items/view/rows/Zan_NodeStoneUnit.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "engine/core/Notifications.h"
#include "tests/support/game/WidgetTest.h"

namespace {

class ItemPickerTest : public WidgetTest {
protected:
    static constexpr uint16_t suitSword = 10401, treasure = 11404, rune = 12401, box = 22001;
    static constexpr uint64_t wearer = 7, worn = 1, othersSword = 2, refined = 3, spare = 4;
    static constexpr uint64_t ownTreasure = 5, ownRune = 6, boxes = 8;

    ItemPickerTest() {
        receive(ItemEquipReply{
            {{{worn, suitSword, 5, 2, 0, wearer, 1}}, {{othersSword, suitSword, 9, 3, 0, 9, 1}}}});
        receive(ItemNew{{{{refined, suitSword, 20, 13, 1}},
                         {{spare, suitSword, 1, 0, 1}},
                         {{ownTreasure, treasure, 1, 9, 1}},
                         {{ownRune, rune, 10, 0, 1}},
                         {{boxes, box, 1, 0, 250}}}});
    }
};

TEST_F(ItemPickerTest, WornAndPerfectPiecesAreNoMaterial) {
    // Four swords share the template. Two are worn and refined has rank 13, so spare is the one
    // left to be eaten.
    EXPECT_EQ(Candidates::forRefine(worn), Candidates::Uids{spare});
    EXPECT_TRUE(Candidates::forRefine(999).empty());
    const Candidates::Uids offered = Candidates::forSlot(1, worn);
    ASSERT_EQ(offered.size(), 3u);
    // The piece already in the slot is left out, and the one that would be taken off another
    // wearer comes after the two from the bag.
    EXPECT_EQ(offered.back(), othersSword);
}

TEST_F(ItemPickerTest, TheSelectedPieceIsPutOnAndAnyReplyClosesTheList) {
    setScreen({640, 960});
    const auto list = make<Vey_LayerGeneralItemList>(
        GeneralPick{.type = GeneralType::equipmentSlot, .gerUid = wearer, .itemUid = worn, .itemPos = 1});
    show(list);
    screenshot("item-picker");
    engine::notify(Vey_BagNodeIcon::selectionChanged, std::to_string(othersSword));
    tap(part(list, "change"));
    // The 9 is the present wearer of othersSword; the request names it beside the new wearer and
    // the position.
    EXPECT_TRUE(hexOf(sent<ItemUpEquip>()) == hexOf(ItemUpEquip{wearer, 1, othersSword, 9}).text);
    receive(ItemUpEquipResult{2});
    EXPECT_FALSE(list->getParent());
}

TEST_F(ItemPickerTest, RowsShowTheirItem) {
    // The treasure was given at rank 9, where the row shows dashes instead of experience numbers.
    EXPECT_TRUE(
        words(place(make<Zan_NodeItemUnit>(ItemRowType::treasure, ownTreasure))).find("经验：--/--") !=
        std::string::npos);
    EXPECT_TRUE(
        words(place(make<Zan_NodeStoneUnit>(ownRune, ownRune, StoneListType::equip))).find("[无暇]") !=
        std::string::npos);
    // A row for an item that is not owned hides itself.
    EXPECT_FALSE(make<Zan_NodeItemUnit>(ItemRowType::consumable, 999)->isVisible());
    place(make<Zan_NodeItemUnit>(ItemRowType::equipmentSale, refined));
    const Node* row =
        place(make<Zan_NodeItemUnit>(ItemRowType::consumable, boxes, Zan_NodeItemUnit::Icon::bag));
    screenshot("item-rows");
    tap(part(row, "m_pNodeUse10"));
    // One tap asks for 100 of the 250 boxes, whatever number the part's name carries.
    EXPECT_EQ(sent<BoxItemMulti>().count, 100);
}

TEST_F(ItemPickerTest, ARunesLeechComesFromItsTemplate) {
    // The template holds hundredths of a percent: 350 is 3.50%.
    const ItemTemplete kind{
        .itemType = ItemType::rune1, .itemStar = 4, .atrributeMap = {{eItem_Attribute_Type::lifeSteal, 350}}};
    EXPECT_EQ(runeAttributes(kind, 3).at(0).value, "3.50%");
}

TEST_F(ItemPickerTest, DetailsShowTheSuit) {
    setScreen({640, 960});
    const std::string text = words(show(Vey_LayerItemDetail::create(worn)));
    EXPECT_NE(text.find("Lv.5"), std::string::npos);
    EXPECT_NE(text.find("紫岚套装"), std::string::npos);
    screenshot("item-detail");
}

TEST_F(ItemPickerTest, AFifthTreasureIsRefused) {
    const auto chosen = std::make_shared<std::vector<uint64_t>>(std::vector<uint64_t>{21, 22, 23, 24});
    const auto list = make<Zan_LayerListTreasureEnhance>(0, chosen);
    // The result is whether the piece is selected after the call. Refusing a fifth and dropping 21
    // both give false, so the toast tells them apart; with 21 gone there is room again.
    EXPECT_FALSE(list->changeSelect(ownTreasure));
    EXPECT_EQ(toastText(), "只能选择4个宝物");
    EXPECT_FALSE(list->changeSelect(21));
    EXPECT_TRUE(list->changeSelect(ownTreasure));
}

}  // namespace
