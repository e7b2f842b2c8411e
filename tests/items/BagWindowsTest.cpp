/*
 * Feeds bag messages to the item store and checks what the lists, the sale selection and the bag
 * windows make of them. The first fixture delivers hand-made records and reads the widgets, so a
 * test can change or empty the bag while a window is open. The second plays on the veteran's main
 * scene, for composing monsters and for viewing another player's line-up. In both, a window is
 * given time to run before its text is read or its buttons are tapped.
 */
#include "Game/items/Vey_RechargeSystem.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/Vey_LayerMixPackage.h"
#include "Game/items/view/bag/Vey_LayerMutilUseRecharge.h"
#include "Game/items/view/bag/Vey_LayerPackage.h"
#include "Game/items/view/bag/Vey_LayerSale.h"
#include "Game/items/view/bag/Zan_LayerListEquip.h"
#include "Game/items/view/bag/Zan_LayerListItemSale.h"
#include "Game/items/view/bag/Zan_LayerListOther.h"
#include "Game/items/view/bag/Zan_LayerListTreasure.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/equipment/Zan_LayerEqCompare.h"
#include "Game/monsters/view/list/Zan_LayerGerUnion.h"
#include "Game/player/CCFunctionInterface.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr uint16_t potion = 20011, woodenBox = 22001, goldenBox = 22003, formula = 14001, ticket = 20001;

// Adds 100 to the uid, so stack(1, potion) is item 101 in every expectation below.
BagItemRecord stack(uint64_t uid, uint16_t tid, uint32_t count = 1) {
    return {{uid + 100, tid, 1, 0, count}};
}

class BagTest : public WidgetTest {
protected:
    BagTest() { setScreen({640, 960}); }

    // Shows the window and runs two frames before handing it back, so tests find it laid out. The
    // pointer does not own the window, which must not be used once it has been removed and
    // released.
    template <class Window, class... Arguments>
    Window* open(Arguments... arguments) {
        Window* window = show(make<Window>(arguments...));
        runFrames(2);
        return window;
    }
};

TEST_F(BagTest, GoodsOfAllPagesAreSortedByTypeAndStar) {
    // The goods come on two pages and are sorted across both: the golden box 106 from the second
    // page stands before the wooden box 103 from the first. Item 104, the activity points, is not
    // listed among the goods.
    receive(ItemBagPage{2, 1, {stack(1, formula), stack(2, ticket), stack(3, woodenBox)}});
    receive(ItemBagPage{2, 2, {stack(4, ItemId::activityPoints), stack(5, potion), stack(6, goldenBox)}});
    EXPECT_THAT(BagLists::goods(), ElementsAre(106, 103, 105, 102, 101));

    // Equals keep the store's order.
    receive(ItemNew{{stack(7, potion), stack(8, woodenBox), stack(9, potion), stack(10, woodenBox)}});
    // Takes the list by value and strips it to one kind, leaving the caller's list whole. What
    // remains shows the order of equal items only.
    const auto ofKind = [](BagLists::Uids uids, uint16_t tid) {
        std::erase_if(uids, [tid](uint64_t uid) {
            return ItemManager::getInstance()->getItemDataByUID(uid)->itemID != tid;
        });
        return uids;
    };
    const BagLists::Uids stored = BagLists::of(ItemList::consumables);
    for (const uint16_t tid : {potion, woodenBox}) {
        // Sorting must not reorder equals. Each kind has three stacks by now, for potions 105, 107
        // and 109, and the size check keeps two empty lists from passing as equal.
        EXPECT_EQ(ofKind(BagLists::goods(), tid), ofKind(stored, tid));
        EXPECT_EQ(ofKind(stored, tid).size(), 3);
    }
}

TEST_F(BagTest, ANewMarkShowsOnce) {
    receive(ItemNew{{stack(1, sword)}});
    auto* bag = open<Vey_LayerMixPackage>();
    EXPECT_TRUE(part(bag, "m_pNodeAddEquipNum")->isVisible());
    // The first visit to the tab shows the one new mark and clears the counter on the tab; the
    // second visit finds no mark left.
    for (const size_t marks : {1u, 0u}) {
        bag->onEquipClick();
        runFrames(2);
        EXPECT_EQ(part(part(bag, "m_pContainer"), "m_pNodeNew")->getChildren().size(), marks);
        EXPECT_FALSE(part(bag, "m_pNodeAddEquipNum")->isVisible());
    }
}

TEST_F(BagTest, TheEquipmentTabComesBackToItsPlace) {
    ItemNew swords;
    // A hundred swords make the list long enough to be scrolled by 300.
    for (uint64_t uid = 1; uid <= 100; ++uid) swords.items.push_back(stack(uid, sword));
    receive(swords);
    auto* bag = open<Vey_LayerMixPackage>();
    auto* table = dynamic_cast<TableView*>(part(bag, "m_pContainer")->getChildren().front().get());
    tapButton("onEquipClick");
    table->setOffset({0, -300});
    tapButton("onTreasureClick");
    tapButton("onEquipClick");
    // The table is the one found before the tabs were switched, so the tab has to be kept alive
    // while another is shown, not built anew.
    EXPECT_FLOAT_EQ(table->getOffset().y, -300);
}

TEST_F(BagTest, PiecesTellWhatIsMissing) {
    constexpr uint16_t dolphin = 35020, goose = 34050, frog = 33010;
    receive(ItemNew{{stack(1, dolphin, 25), stack(2, goose, 20), stack(3, frog, 0), stack(4, 21143, 3)}});
    // The frog with a count of 0 is left out, and so is item 104, which is no monster's piece. The
    // goose with 20 pieces stands before the dolphin with 25, so the order does not follow the
    // bare count.
    EXPECT_THAT(BagLists::monsterPieces(), ElementsAre(102, 101));
    // The dolphin lacks 30 - 25 = 5 pieces. Three of item 104 cannot fill that gap, but the seven
    // that come with the update can, and the text then names the 5 that will be spent.
    EXPECT_THAT(words(make<Zan_LayerItemUnionUnit>(101)), HasSubstr("25/30|最多只能使用"));
    receive(ItemUpdate{{{104, 7}}});
    EXPECT_THAT(words(make<Zan_LayerItemUnionUnit>(101)), HasSubstr("额外消耗5个"));
}

TEST_F(BagTest, ASaleTakesOnlyWhatIsTickedInTheOpenWindow) {
    // Item 7 arrives as worn equipment. The automatic choice below must pass it over and tick only
    // 101 from the bag.
    receive(ItemEquipReply{{{{7, sword, 1, 0, 0, 9, 1}}}});
    receive(ItemNew{{stack(1, sword), stack(2, 10301), stack(3, formula, 3), stack(4, formula + 1)}});
    auto* equipment = open<Zan_LayerListItemSale>(ItemRowType::equipmentSale);
    tapButton("onAutoClicked");
    EXPECT_THAT(ItemManager::getInstance()->getItemsForSell(), ElementsAre(101));
    // Closing the window drops its ticks, so they cannot slip into a later sale.
    equipment->removeFromParent();
    EXPECT_TRUE(ItemManager::getInstance()->getItemsForSell().empty());

    // Ticks an item before the sale window opens. The request sent below holds only 103, so
    // opening the window has to discard this earlier tick.
    ItemManager::getInstance()->setReadyForSell(102, true);
    auto* sale = open<Vey_LayerSale>();
    sale->onSaleUnitChecked(103);
    sale->onSaleUnitChecked(104);
    EXPECT_EQ(words(part(sale, "SliverCost")), "4500");
    // The server takes away an item that is still ticked. It must leave the selection, or the sale
    // would ask for something that is gone.
    receive(ItemDeleteNotify{{104}});
    tapButton("onCommitClicked");
    EXPECT_THAT(sent<ItemSell>().itemUids, ElementsAre(103));
    // A refused sale shows a message and keeps the tick, so the player can try again.
    receive(ItemSellResult{2});
    EXPECT_NE(boxText(), "");
    EXPECT_TRUE(sale->inInSale(103));
}

TEST_F(BagTest, TheCountStaysWithinTheUsesLeft) {
    receive(ItemNew{{stack(1, potion, 7)}});
    // Seven potions are owned but only three uses are left, so the smaller number is the limit.
    receive(ItemUseInfoReply{{{potion, 3}}});
    open<Vey_LayerMutilUseRecharge>(101);
    // Goes below the lower bound first and then above the upper one: ten less, ten more and one
    // more must end at 3, not at a count carried past either end.
    for (const char* button : {"onBuyDes10", "onBuyInc10", "onBuyInc1", "onMultiBuyClick"}) tapButton(button);
    EXPECT_EQ(sent<ItemUse>().count, 3);
}

TEST_F(BagTest, ARefillIsOfferedOnlyWithAnItemThatMayBeUsed) {
    auto* parent = open<Zan_LayerWindow>();
    receive(ItemNew{{stack(1, potion)}});
    // Potions are the only items in the bag and do not refill challenge tries, so nothing is
    // offered. Without a parent window nothing is offered either, even for energy.
    EXPECT_FALSE(Vey_RechargeSystem::showRechargeWndByType(ItemUseType::challengeTries, parent));
    EXPECT_FALSE(Vey_RechargeSystem::showRechargeWndByType(ItemUseType::energy, nullptr));
    ASSERT_TRUE(Vey_RechargeSystem::showRechargeWndByType(ItemUseType::energy, parent));
    runFrames(2);
    tapButton("onUseClicked");
    // The successful answer has to close the offer, so the potion's name is gone from the parent's
    // text.
    receive(ItemUseResult{itemResultOk, 101, 1});
    runFrames(2);
    EXPECT_THAT(words(parent), Not(HasSubstr("体力药水")));

    receive(ItemNew{{stack(2, potion)}});
    // A potion is in the bag again, but its uses for now are spent. Owning the item is not enough
    // for an offer.
    receive(ItemUseInfoReply{{{potion, 0}}});
    EXPECT_FALSE(Vey_RechargeSystem::showRechargeWndByType(ItemUseType::energy, parent));
}

TEST_F(BagTest, EveryListOutlivesItsItems) {
    const std::function<Zan_LayerWindow*()> openers[] = {
        [&] { return open<Vey_LayerMixPackage>(); },
        [&] { return open<Vey_LayerSale>(); },
        [&] { return open<Zan_LayerGerUnion>(); },
        [&] { return open<Zan_LayerListEquip>(); },
        [&] { return open<Zan_LayerListEquip>(Zan_LayerListEquip::Tab::pieces); },
        [&] { return open<Zan_LayerListItemSale>(ItemRowType::equipmentSale); },
        [&] { return open<Zan_LayerListOther>(); },
        [&] { return open<Zan_LayerListTreasure>(); },
    };
    // The first record has a type that the lists do not know, so each window must cope with it as
    // well. Taking the current size as the uid keeps the uids unique: 0 for this one, then 1 to
    // 240 for forty copies of six kinds.
    ItemBagPage full{1, 1, {stack(0, unknownType)}};
    for (int copy = 0; copy < 40; ++copy) {
        for (const int tid : {10101, 20011, 14001, 34050, 40401, 11404})
            full.items.push_back(stack(full.items.size(), static_cast<uint16_t>(tid)));
    }
    for (const auto& opener : openers) {
        // Fills the bag again for each window, because the pass before has emptied it.
        receive(full);
        Zan_LayerWindow* window = opener();
        const std::string before = words(window);
        // Empties the bag under the open window. The drag, the tap and the redraw then reach for
        // rows whose items no longer exist, which must neither crash nor leave the old text
        // standing.
        receive(ItemBagPage{1, 1, {}});
        drag({200, 350}, {200, 700});
        tap(Point{200, 500});
        window->dirty();
        runFrames(2);
        EXPECT_LT(words(window).size(), before.size());
        window->removeFromParent();
    }
}

/// For the windows that are opened from elsewhere, on the veteran's main scene.
class VeteranBagTest : public SandboxTest {
protected:
    VeteranBagTest() { startAs(Profile::veteran); }

    template <class Window>
    Ref<Window> open() {
        const auto window = make<Window>();
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window);
        settle();
        return window;
    }

    // Builds an opponent from the player's own team and the items his trainer wears, so it needs
    // the veteran's data to be loaded. The records are copied, and a test may alter them without
    // touching the player's own.
    static ViewedLineUp rival(int level) {
        ViewedLineUp lineUp{.name = "远方的阿岚",
                            .trainer = {.sex = 1, .titleId = 2},
                            .attackBonus = 1250,
                            .roleLevel = level};
        for (int index = 0; index < int{teamSize}; ++index)
            lineUp.add(Zan_TeamData::getInstance()->getTeamData(index));
        for (const ItemData* item : ItemManager::getInstance()->getItems(ItemList::worn)) {
            // Worn items of the monsters are skipped here; the trainer's are stored under their
            // own position.
            if (ItemPosition::isOnTrainer(item->itemPos)) lineUp.trainer.items[item->itemPos] = *item;
        }
        return lineUp;
    }
    static std::string nameOf(const ViewedMonster& monster) {
        return Zan_GerManager::getInstance()->getGerRealName(monster.ger.typeID, monster.ger.quallity);
    }
};

TEST_F(VeteranBagTest, AMonsterIsComposedFromPieces) {
    // Counts the monsters beforehand, so the test holds for any number that the veteran owns.
    const size_t monsters = BagLists::monsters().size();
    open<Zan_LayerGerUnion>();
    screenshot("bag-monster-pieces");
    tapButton("onSoldClick");
    settle();
    EXPECT_EQ(BagLists::monsters().size(), monsters + 1);
    runSeconds(1);
    screenshot("bag-monster-composed");
}

TEST_F(VeteranBagTest, TheOlderListsShowTheirPages) {
    open<Zan_LayerListOther>();
    screenshot("bag-other");
    tapButton("onFormulaPageClicked");
    EXPECT_THAT(shownText(), HasSubstr("六星精灵配方"));
    screenshot("bag-formulas");
    open<Zan_LayerListTreasure>();
    EXPECT_THAT(shownText(), HasSubstr("10/100"));
    screenshot("bag-treasures");
    tapButton("onPieceClicked");
    EXPECT_THAT(shownText(), HasSubstr("去夺宝"));
    open<Vey_LayerPackage>();
    screenshot("bag-index");
}

TEST_F(VeteranBagTest, ALineUpIsViewedPageByPage) {
    const ViewedLineUp lineUp = rival(60);
    const auto* window = scene()->addChild(make<Zan_LayerEqCompare>(lineUp, 9), 10);
    runFrames(2);
    EXPECT_THAT(textIn(window), HasSubstr(nameOf(lineUp.monsters[0])));
    // The bonus is kept in hundredths of a percent: 1250 is shown as 12.5%.
    EXPECT_THAT(textIn(window), HasSubstr("(+12.5%)"));
    screenshot("line-up-monster");

    tapButton("onStoneChangeClick");
    // A sideways drag on the rune page does not turn to the next monster, so the first one's name
    // stays.
    drag({440, 500}, {200, 500});
    EXPECT_THAT(textIn(window), HasSubstr(nameOf(lineUp.monsters[0])));
    screenshot("line-up-runes");
    tapButton("m_pTrainerIconNode");
    runSeconds(0.5f);
    EXPECT_THAT(textIn(window), HasSubstr("还未装备宝石"));
    screenshot("line-up-gems");
    tapButton("onAoYiChangeClick");
    screenshot("line-up-trainer");

    // From the trainer's page each drag to the left brings the next monster, beginning with the
    // first, until every one has been shown.
    for (const ViewedMonster& monster : lineUp.monsters) {
        drag({440, 500}, {200, 500});
        runSeconds(0.5f);
        EXPECT_THAT(textIn(window), HasSubstr(nameOf(monster)));
    }
    screenshot("line-up-last");
}

TEST_F(VeteranBagTest, ALineUpOfLevelZeroHasNoTrainerPageAndNoRunes) {
    ViewedLineUp lineUp = rival(0);
    // Gives the first monster and one of its items other ids, so the window has to open on a
    // record that differs from the player's own.
    lineUp.monsters[0].ger.typeID = 9;
    lineUp.monsters[0].items[1].itemID = 9;
    const auto* window = scene()->addChild(make<Zan_LayerEqCompare>(lineUp, 1), 10);
    runFrames(2);
    // There is no trainer page at level 0, and the tap leads to the second monster instead.
    tapButton("m_pTrainerIconNode");
    EXPECT_THAT(textIn(window), HasSubstr(nameOf(lineUp.monsters[1])));
    // Dragging to the right goes back a page. The runes are then refused with a message about the
    // level the opponent has to reach.
    drag({200, 500}, {440, 500});
    tapButton("onStoneChangeClick");
    EXPECT_THAT(toastText(), HasSubstr("对手达到"));

    // A line-up with no monsters at all must still open and run its frames.
    scene()->addChild(make<Zan_LayerEqCompare>(ViewedLineUp{}, 0), 11);
    runFrames(2);
}

}  // namespace
