/*
 * Covers what may be resolved, how the automatic fill chooses, and when the request leaves. The
 * selection and the star filters live in the item manager and not in the window, so tests set them
 * before opening it and read them after it is gone. The request goes out some time after the
 * button is pressed, once an effect has run, so tests let two seconds pass before looking at it.
 */
#include "Game/growth/view/resolve/Vey_LayerResolveMain.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class ResolveTest : public WidgetTest {
protected:
    static constexpr uint16_t wolf = 5010, sunSword = 10501, rune = 12301, trainerWeapon = 13304;

    ResolveTest() {
        Vey_ComposeMgr::getInstance();
        setScreen({640, 960});
    }

    // Returns the choice that stands for the new monster: true marks a monster, false an item.
    // Both kinds draw on one counter, so their uids differ as well.
    ResolveChoice addMonster(uint16_t typeId) {
        receive(GerNew{{.gerID = ++lastUid_, .typeID = typeId, .level = 1}});
        return {true, lastUid_};
    }
    ResolveChoice addItem(uint16_t typeId) {
        receive(ItemNew{{{{++lastUid_, typeId, 1, 0, 1}}}});
        return {false, lastUid_};
    }
    // A reference to the manager's own list, so an assignment replaces what the window works with.
    static ResolveChoices& selection() { return ItemManager::getInstance()->resolveSelection(); }
    // Indexed by kind, then by star less one: [1][4] is equipment of 5 stars and [2][3] runes of
    // 4.
    static auto& filters() { return ItemManager::getInstance()->resolveAutoSelect(); }
    Vey_LayerResolveMain* open() {
        auto* window = show(make<Vey_LayerResolveMain>());
        runSeconds(0.1f);
        return window;
    }

    uint64_t lastUid_ = 100;
};

// The bars differ by kind. Monsters and equipment resolve at 5 and 6 stars and are asked about at
// 7, as 10719 shows. Runes already resolve at 3 and are asked about at 4, but 12505 does not
// resolve at all. The drink never does.
TEST_F(ResolveTest, StarsDecideWhatResolvesAndWhatIsAskedAbout) {
    const struct {
        ResolveChoice choice;
        bool resolves, isHigh;
    } cases[] = {
        {addMonster(ram), false, false},      {addMonster(wolf), true, false},
        {addMonster(6010), true, false},      {addMonster(7120), true, true},
        {addMonster(6), false, false},        {addItem(10401), false, false},
        {addItem(10601), true, false},        {addItem(10719), true, true},
        {addItem(rune), true, false},         {addItem(12401), true, true},
        {addItem(12400), false, false},       {addItem(12505), false, false},
        {addItem(trainerWeapon), true, true}, {addItem(energyDrink), false, false},
    };
    // The rows get uids from 101 in the order written, so the uid in a failure message tells the
    // row: 104 is the fourth.
    for (const auto& [choice, resolves, isHigh] : cases) {
        EXPECT_EQ(canResolve(choice), resolves) << choice.uid;
        EXPECT_EQ(isHighStarMaterial(choice), isHigh) << choice.uid;
    }
}

TEST_F(ResolveTest, WhatIsPutToUseIsNeitherPickedNorKept) {
    const auto wear = [](uint64_t uid) { ItemManager::getInstance()->setOwner(uid, 7, 1); };
    const std::tuple<std::string_view, uint16_t, std::function<void(uint64_t)>> cases[] = {
        {"lined up", wolf, [&](uint64_t uid) { receive(GerPosListReply{{{uid, 1}}}); }},
        {"a partner", wolf, [&](uint64_t uid) { receive(GerLieuPosListReply{{{uid, 1}}, 1}); }},
        {"at work", wolf, [](uint64_t uid) { Zan_GerManager::getInstance()->setGerInHomeLand(uid, true); }},
        {"worn", sunSword, wear},
        {"worn rune", rune, wear},
        {"worn by the trainer", trainerWeapon, wear},
        {"sold", sunSword, [](uint64_t uid) { ItemManager::getInstance()->removeItemByUID(uid); }},
        {"in the mirror", wolf, [&](uint64_t uid) { receive(GerMirrorInfoReply{uid, wolf}); }},
    };
    for (const auto& [name, typeId, putToUse] : cases) {
        SCOPED_TRACE(name);
        const ResolveChoice choice = typeId == wolf ? addMonster(typeId) : addItem(typeId);
        // Each earlier round's piece is still in use or gone, so the fill finds this one alone.
        // That makes every round depend on the ones before it.
        selection() = automaticResolveChoices();
        ASSERT_THAT(selection(), ElementsAre(choice));
        putToUse(choice.uid);
        EXPECT_THAT(automaticResolveChoices(), IsEmpty());
        // Putting a piece to use does not clean the stored selection by itself. This call does,
        // and it has to agree with the fill about what is free.
        dropUnresolvableChoices();
        EXPECT_THAT(selection(), IsEmpty());
    }
}

// The fill takes a monster, an equipment and a rune in turn until ten are chosen, giving 4, 3 and
// 3 here. The slots then gather each kind, with runes last. Pieces are added in another order, so
// the turns cannot come from arrival.
TEST_F(ResolveTest, TheFillAlternatesKindsAndTheSlotsGroupThem) {
    for (int each = 0; each < 8; ++each) {
        addItem(rune);
        addMonster(wolf);
        addItem(sunSword);
    }
    const auto kindsOf = [](const ResolveChoices& choices) {
        std::string kinds;
        for (const auto& [isMonster, uid] : choices)
            kinds += isMonster                                                           ? 'm'
                     : ItemManager::getInstance()->getItemDataByUID(uid)->itemID == rune ? 'r'
                                                                                         : 'e';
        return kinds;
    };
    EXPECT_EQ(kindsOf(automaticResolveChoices()), "mermermerm");
    EXPECT_EQ(kindsOf(inSlotOrder(automaticResolveChoices())), "mmmmeeerrr");
    // Switches off 5-star equipment, the star of the sword, so the ten places alternate between
    // monsters and runes.
    filters()[1][4] = false;
    selection() = automaticResolveChoices();
    EXPECT_EQ(kindsOf(selection()), "mrmrmrmrmr");

    // The filter holds for the automatic fill, not for a choice by hand. With ten chosen, the new
    // piece replaces the last rune, and toggling it again leaves nine because the rune does not
    // return.
    const ResolveChoice eleventh = addItem(sunSword);
    toggleResolveChoice(eleventh);
    EXPECT_EQ(kindsOf(selection()), "mrmrmrmrme");
    toggleResolveChoice(eleventh);
    EXPECT_EQ(kindsOf(selection()), "mrmrmrmrm");
}

TEST_F(ResolveTest, OnlyConfirmedFiltersOutlastTheScreen) {
    Node* window = open();
    // The first pass through the panel is confirmed, the second is closed without confirming.
    for (const char* button : {"onAutoSelectClicked", "onEquip1", "onCommitClicked", "onAutoSelectClicked",
                               "onRuen4", "onCloseClicked"})
        tapButton(button);
    // An unconfirmed change already shows in the shared filters. What it lacks is the stored
    // setting, so it is lost when the screen opens again.
    EXPECT_FALSE(filters()[2][3]);
    EXPECT_FALSE(engine::settings().getBool("0resolveautoselect10", true));
    window->removeFromParent();
    open();
    EXPECT_FALSE(filters()[1][0]);
    EXPECT_TRUE(filters()[2][3]);

    tapButton("onAutoInsertClicked");
    EXPECT_EQ(toastText(), "没有符合条件的材料");
    // With no star ticked the message asks for one, instead of saying that no material fits.
    filters() = {};
    tapButton("onAutoInsertClicked");
    EXPECT_THAT(toastText(), HasSubstr("勾选星级"));
}

TEST_F(ResolveTest, TheRequestWaitsForTheEffectAndLeavesOutWhatChangedMeanwhile) {
    const ResolveChoice monster = addMonster(wolf), piece = addItem(sunSword);
    selection() = {piece, monster};
    Node* window = open();
    tapButton("onResolveClicked");
    EXPECT_THAT(sentIds(), IsEmpty());
    // The piece is put on while the effect runs. The request must check the selection again when
    // it is sent.
    ItemManager::getInstance()->setOwner(piece.uid, 7, 1);
    runSeconds(2);
    // After the message id come a count of 1, the monster flag 01 and uid 101 (0x65). The piece,
    // 102, is left out.
    EXPECT_EQ(sentHex(), "2994 0001 01 0000000000000065");

    receive(ItemDecomposeResult{{2}});
    selection() = {monster};
    tapButton("onResolveClicked");
    // Closing the window during the effect cancels the request, and the monster is not spent.
    window->removeFromParent();
    runSeconds(2);
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(ResolveTest, AGradeBeginsAtItsMinimum) {
    // Each grade includes its minimum, so 49 is still grade 0 and 50 is grade 1. A value of 0 lies
    // below the first and gives -1.
    for (const auto& [value, grade] : {std::pair{0, -1}, {1, 0}, {49, 0}, {50, 1}, {3000, 4}})
        EXPECT_EQ(ItemManager::getInstance()->getResolveGrade(value), grade) << value;
}

TEST_F(ResolveTest, ResolvingForDiamondsNeedsThem) {
    Vey_LayerResolveMain* window = open();
    // Before a price has arrived, the request is sent. Once the reply names 50 diamonds, which
    // this trainer lacks, the same call opens a box and sends nothing.
    window->ConmmitBuyMaterial();
    runSeconds(2);
    EXPECT_THAT(sentIds(), ElementsAre(ItemDecomposeByMoney::id));
    receive(ItemDecomposeByMoneyCostReply{itemResultOk, 50});
    window->ConmmitBuyMaterial();
    runSeconds(2);
    EXPECT_THAT(boxText(), HasSubstr("钻石不足"));
    EXPECT_THAT(sentIds(), IsEmpty());
}

}  // namespace
