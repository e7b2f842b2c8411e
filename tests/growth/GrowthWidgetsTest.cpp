/*
 * Builds small widgets on a test sheet, drives them with setters and taps, and compares the
 * pictures, words, colours and reports that come out. Whatever a widget should find among the
 * player's possessions goes in first through receive, before the widget is made. Widgets that
 * report upwards are moved under an Owner, whose list of strings then holds their reports in
 * order. Each test also takes a screenshot of what it has placed.
 */
#include "Common/text/Format.h"
#include "Game/growth/view/Vey_NodeButtonTrSpecial.h"
#include "Game/growth/view/Vey_NodeEnchantConsume.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/view/Vey_NodeEnchantIcon.h"
#include "Game/monsters/data/TrainerTables.h"
#include "Game/monsters/view/Vey_NodeRoleCard.h"
#include "Game/monsters/view/pickers/Vey_NodeSelect.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/controls/Button.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre, testing::StartsWith;
using GrowthWidgetsTest = WidgetTest;

/// Stands for the windows around the widgets.
struct Owner : Node, Vey_NodeSelectDelegate, EnchantIconListener {
    // Reports in order of arrival. Tests compare the whole list, so one report too many fails as
    // surely as one too few.
    std::vector<std::string> heard;

    // The kind is written as its number. Monster is 1, so a tap on the row of monster 1 is heard
    // as "pick 1 of 1".
    void onNodeSelected(uint64_t uid, ComposeKind kind) override {
        heard.push_back(format("pick %d of %d", uid, kind));
    }
    void onInputedNodeSelected(uint64_t uid, ComposeKind) override {
        heard.push_back(format("take %d", uid));
    }
    // Leaves out the flag: the list tells how often an icon reported, not which value it passed.
    void setIsClickEnchantIcon(bool) override { heard.push_back("enchant"); }

    /// Takes the widget's cell on the sheet as its child.
    template <class T>
    T* around(T* widget) {
        // The Ref keeps the cell alive between leaving its old parent and joining this one.
        // Standing above the widget is the whole link to the Owner, as nothing here registers it
        // as a listener.
        const Ref<Node> cell = widget->getParent();
        cell->removeFromParent(engine::Cleanup::no);
        addChild(cell);
        return widget;
    }
};

TEST_F(GrowthWidgetsTest, ATrainerWearsTheSkinOrElseTheImageOfTheSex) {
    // The last number asks for a skin. 9011 has a picture of its own and replaces the figure,
    // while 777 has none and falls back to the figure, just as 0 does. Among the figures, the
    // "_special" ones belong to rows whose second number, the specialization, is not zero.
    const std::pair<TrainerLook, std::string_view> cases[] = {
        {{0, 0, 1, 0}, "trainer/figure_2.png"},
        {{0, 1001, 2, 0}, "trainer/figure_1_special.png"},
        {{2, 1002, 0, 0}, "trainer/figure_2_special.png"},
        {{0, 1003, 1, 9011}, "trainer/skin_9011.png"},
        {{0, 1004, 0, 777}, "trainer/figure_1_special.png"},
    };
    for (const auto& [look, figure] : cases) {
        const auto* card = place(make<Vey_NodeRoleCard>(look, "云游的小岚"));
        EXPECT_EQ(pictureOf(card, "m_pCard"), figure);
        // The description depends on the specialization alone, so it stays visible in the 9011
        // row, where the skin hides the special figure.
        EXPECT_EQ(part(card, "m_pNodeDes")->isVisible(), look.specialization != 0);
    }
    // Each plate gets a fresh card, and both plate nodes are checked, because showing one has to
    // hide the other.
    for (const auto plate : {Vey_NodeRoleCard::Plate::red, Vey_NodeRoleCard::Plate::blue}) {
        auto* card = place(make<Vey_NodeRoleCard>(TrainerLook::ofPlayer(), "阿澈"));
        const bool isRed = plate == Vey_NodeRoleCard::Plate::red;
        card->setRedOrBluePlate(plate);
        card->setKingVisible(isRed);
        card->setDiZuoVisible(false);
        EXPECT_EQ(part(card, "m_pRedPlate")->isVisible(), isRed);
        EXPECT_EQ(part(card, "m_pBluePlate")->isVisible(), !isRed);
    }
    runSeconds(2);
    screenshot("trainer-cards");
}

TEST_F(GrowthWidgetsTest, SpecializationButtonsCallBack) {
    using Knack = Vey_NodeButtonTrSpecial;
    const SpecializationTable table = SpecializationTable::load();
    std::vector<int> tapped;
    // Four ids cover every pairing: below 100 makes a title button, the rest detail buttons, and
    // odd ids are selected. So 1 is a selected title and 102 a normal detail.
    for (const int id : {1, 2, 101, 102}) {
        const Vey_TRDes& description = table.descriptions.at(id);
        Knack* button = place(make<Knack>(id < 100 ? Knack::Kind::title : Knack::Kind::detail));
        // A tap before any callback is set must pass without effect. Had it counted, the list of
        // taps below would not hold each id exactly once.
        tap(button);
        button->setCallBack([&, id] { tapped.push_back(id); });
        button->setData(description, id % 2 ? Knack::Look::selected : Knack::Look::normal);
        button->setIsSelect(id % 2);
        tap(button);
        EXPECT_EQ(pictureOf(button, "m_pSprite"), id % 2 ? description.select : description.normal);
    }
    EXPECT_THAT(tapped, ElementsAre(1, 2, 101, 102));
    screenshot("specialization-buttons");
}

TEST_F(GrowthWidgetsTest, OneEnchantIconIsLitAtATime) {
    using enum Vey_NodeEnchantIcon::Use;
    Owner* window = show(make<Owner>());
    std::vector<Vey_NodeEnchantIcon*> icons;
    for (int type = 1; type <= 8; ++type)
        icons.push_back(window->around(place(make<Vey_NodeEnchantIcon>(type, type < 8 ? choice : mark))));
    // Lighting an icon from code is silent. The single "enchant" heard below comes from a tap.
    icons[4]->setSelected(true);
    // The first tap on icon 2 lights it, puts out icon 4 and reports. The second finds it lit
    // already and reports nothing, and icon 7, made as a mark and not a choice, ignores its tap.
    for (const int index : {2, 2, 7}) tap(icons[index]);

    for (int index = 0; index < 8; ++index) EXPECT_EQ(icons[index]->isSelected(), index == 2) << index;
    EXPECT_THAT(window->heard, ElementsAre("enchant"));
    screenshot("enchant-icons");
}

TEST_F(GrowthWidgetsTest, CostCellsSetWhatIsOwnedAgainstTheLevelsPrice) {
    using enum Vey_NodeEnchantConsume::Cost;
    receive(ItemNew{{{{.itemUID = 5, .itemID = energyDrink, .itemNumber = 12'345}}}});
    const Vey_EnchantConsumeData& price = Vey_EnchantManage::getInstance()->getConsumeDataMap().at(1).front();
    // Makes a new cell per call and returns the label inside it, which the sheet keeps alive.
    const auto counts = [&](uint16_t typeId, int level, auto cost) {
        return part<Label>(place(make<Vey_NodeEnchantConsume>(typeId, level, cost)), "neednum");
    };
    const Label* lacking = counts(price.enchantConsumeID, 1, material);
    EXPECT_EQ(lacking->getText(), "0/" + NSGameHelper::FormatNumber(price.num));
    EXPECT_EQ(lacking->getColor(), Color(231, 27, 14));
    // The cell counts whichever type it is given, so the drink can play the part of the stones.
    // Only the second number comes from the price table.
    EXPECT_EQ(counts(energyDrink, 1, stones)->getText(), format("12345/%d", price.consumeStoneNum));
    // At level 200 the price comes out as 0, which counts as covered and turns the label green.
    const Label* free = counts(energyDrink, 200, stones);
    EXPECT_EQ(free->getText(), "12345/0");
    EXPECT_EQ(free->getColor(), Color(0, 250, 124));
    EXPECT_TRUE(tapOpensSomething(free->findAncestor<CostCell>()));

    const auto* empty = place(make<Vey_NodeEnchantConsume>(unknownType, 1, material));
    EXPECT_EQ(words(empty), "");
    EXPECT_FALSE(tapOpensSomething(empty));
    screenshot("cost-cells");
}

TEST_F(GrowthWidgetsTest, SelectionRowsShowTheirObjectAndTellTheirList) {
    using enum ComposeKind;
    constexpr uint16_t fineArmour = 10503;
    receive(GerNewList{{{1, ram, 3, 40, 1520, 98'000}}});
    receive(ItemNew{
        {{{.itemUID = 11, .itemID = sword, .itemLevel = 9, .enchantType = 1, .enchantLevel = 19}},
         {{.itemUID = 12, .itemID = fineArmour, .itemLevel = 70, .enchantType = 2, .enchantLevel = 20}}}});
    Owner* list = show(make<Owner>());
    const auto row = [&](ComposeKind kind, uint64_t uid) {
        return list->around(place(Vey_NodeSelect::create(kind, uid)));
    };

    Vey_NodeSelect* pet = row(monster, 1);
    Vey_NodeSelect* blade = row(equipment, 11);
    Vey_NodeSelect* armour = row(equipment, 12);
    EXPECT_EQ(words(pet), "40|+3|岩角羊+3|1520|98000|选择");
    // An unknown uid still gives a row, with blank text and its button. An unknown kind, at the
    // end of this test, gives none.
    EXPECT_EQ(words(row(monster, 99)), "  |选择");
    // Level 19 is written as a number, while level 20 on the armour becomes "Max".
    EXPECT_THAT(words(blade), StartsWith("9|[水 Lv.19]"));
    EXPECT_THAT(words(armour), StartsWith("70|[火 Max]"));
    EXPECT_FALSE(part(blade, "EffetType4")->isVisible());

    // The flag changes which delegate method a tap reaches: "take" instead of "pick". The disabled
    // armour button reports nothing, so three taps leave two entries.
    blade->setIsInputed(true);
    armour->setButtonEnableByTag(false, Vey_NodeSelect::buttonTag);
    for (const Vey_NodeSelect* each : {pet, blade, armour}) tap(each->getButton());
    EXPECT_THAT(list->heard, ElementsAre("pick 1 of 1", "take 11"));
    screenshot("selection-rows");

    pet->setButtonVisable(false);
    EXPECT_FALSE(pet->getButton()->isVisible());
    // The list's cells take the size of a row, which grows with the screen.
    EXPECT_EQ(Vey_NodeSelect::getUintSize(equipment), blade->getNodeSize());
    // Holds for the screen this fixture sets up. Another screen size would give another height.
    EXPECT_EQ(blade->getNodeSize().height, 124);
    EXPECT_FALSE(Vey_NodeSelect::create(unknown, 1));
}

}  // namespace
