/*
 * Plays the forge's windows the way a player does, against a sandboxed game. A test puts cards in
 * the bag with give, shows a window with open and taps its buttons with press; it then reads the
 * texts on the scene, the messages sent and the item data behind them. The three helpers finish
 * with settle, so the checks that follow can look at the outcome directly. A few tests feed in a
 * server message with receive, or change or remove an item beneath an open window, to reach states
 * that tapping alone would not give.
 */
#include "Game/events/data/RebateMessages.h"
#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemData.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/items/view/forge/Vey_LayerAllItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemUpdate.h"
#include "Game/items/view/forge/Zan_LayerStoneLevelUp.h"
#include "Game/items/view/forge/Zan_LayerTreasureEnhance.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/Button.h"
#include "sandbox/Player.h"
#include "sandbox/items/Items.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint16_t sword = 10401, treasure = 11404, rune = 12401, trainerGear = 13404;

class Forge : public SandboxTest {
protected:
    Forge() : player_(startAs(Profile::veteran)) {}

    // Two calls for the same kind give two cards with different uids, which is how a test owns a
    // main piece and its material separately.
    uint64_t give(uint16_t kind, uint16_t level = 1, uint8_t rank = 0) {
        const uint64_t uid = sandbox::giveItem(player_, kind, 1, level, rank);
        settle();
        return uid;
    }
    // The handle made here is dropped on return, so the pointer does not own the window: it is
    // good only while the scene keeps that window as its sub-layer.
    template <class Window, class... Args>
    Window* open(Args... args) {
        const auto window = make<Window>(args...);
        MainSceneLayer::running()->replaceSubLayer(window, false);
        settle();
        return window.get();
    }
    // The button goes by its handler's name, such as onUpdateClick, or by its caption, such as 精炼.
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }
    // The uid must be of an item the manager holds, as the pointer is dereferenced unchecked. The
    // reference reads the manager's own record; copy it where the old values must outlast a
    // change.
    static const ItemData& item(uint64_t uid) { return *ItemManager::getInstance()->getItemDataByUID(uid); }

    sandbox::Player& player_;
};

// The ranks add up with one on top, and the level is the higher of the two, within the limit
// passed as the last argument. With a piece of level 5 and rank 3, a material of level 9 and rank
// 4 gives 3 + 4 + 1 = 8 at level 9. One of level 70 and rank 7 would give rank 11 at level 70, but
// stops at rank 10 and level 40.
TEST_F(Forge, ARefineAddsTheRanksAndTakesTheHigherLevel) {
    const ItemData piece = item(give(sword, 5, 3));
    const auto preview = [&](uint16_t level, uint8_t rank) {
        return previewRefine(piece, &item(give(sword, level, rank)), 40);
    };
    EXPECT_THAT(preview(1, 0), testing::FieldsAre(4, 5, testing::Gt(0)));
    EXPECT_THAT(preview(9, 4), testing::FieldsAre(8, 9, testing::Ge(0)));
    EXPECT_THAT(preview(70, 7), testing::FieldsAre(10, 40, testing::Ge(0)));
    EXPECT_EQ(preview(1, 10).cost, 0);
    EXPECT_EQ(refinedName(piece, 10), "[完美]" + piece.getTemplete()->name);
}

// Starting from 10, the levels 11, 14 and 21 are gains of 1, 3 and 7, shown one after another. The
// badge of the third reads 等级+5 although the level written beside it is 21.
TEST_F(Forge, GainsShowStepByStepAndLockTheButtonsMeanwhile) {
    const uint64_t uid = give(sword, 10);
    open<Zan_LayerItemUpdate>(uid);
    screenshot("forge-level");
    receive(ItemMaxReinforceResult{itemResultOk, uid, {11, 14, 21}});
    for (const auto& [badge, level] :
         {std::pair{"等级+1", "\n11\n"}, {"等级+3", "\n14\n"}, {"等级+5", "\n21\n"}}) {
        ASSERT_TRUE(runUntil([&] { return shownText().find(badge) != std::string::npos; })) << badge;
        runFrames(2);
        EXPECT_THAT(shownText(), HasSubstr(level));
        // A bare tap, because press would also settle while gains are still waiting to be shown.
        // These taps must send nothing; only the one made a second after the loop may.
        tapButton("onUpdateClick");
    }
    EXPECT_EQ(sentHex(), "");
    runSeconds(1);
    press("onUpdateClick");
    // The coins spent move the gift money's rebates, which the game then asks for again.
    EXPECT_THAT(sentIds(), ElementsAre(ItemReinforce::id, ActivityRebateInfo::id));
}

// A trainer of level 60 would be tried with pieces of level 59 and 60: only the second greys the
// buttons. Grey is a look and not a lock, since the button must still take the tap that explains
// the refusal.
TEST_F(Forge, AtTheTrainersLevelBothButtonsAreGreyedAndSaySo) {
    const uint16_t trainer = Zan_RoleData::getInstance()->getLevel();
    for (const auto& [level, capped] : {std::pair{trainer - 1, false}, {trainer, true}}) {
        SCOPED_TRACE(level);
        Zan_LayerItemUpdate* window = open<Zan_LayerItemUpdate>(give(sword, static_cast<uint16_t>(level)));
        for (const char* name : {"Enhance", "AutoEnhance"}) {
            const auto* button = part<Button>(window, name);
            EXPECT_EQ(button->isGreyed(), capped) << name;
            EXPECT_TRUE(button->isEnabled()) << name;
        }
        if (!capped) continue;
        screenshot("forge-at-trainers-level");
        press("onUpdateClick");
        EXPECT_EQ(toastText(), "装备的等级已经达到当前训练师等级。");
        EXPECT_EQ(sentHex(), "");
    }
}

TEST_F(Forge, TheTrainersEquipmentIsLevelledAndRefinedForBadges) {
    const uint64_t uid = give(trainerGear);
    const int32_t badges = Zan_RoleData::getInstance()->getReputation();
    open<Vey_LayerRoleItemUpdate>(uid);
    screenshot("forge-trainer-level");
    press("onUpdateClick");
    EXPECT_GT(item(uid).itemLevel, 1);
    EXPECT_LT(Zan_RoleData::getInstance()->getReputation(), badges);

    // The second card is the material: a trainer's piece is refined only by eating another of
    // exactly the same kind.
    give(trainerGear);
    open<Vey_LayerRoleItemEnhance>(uid);
    screenshot("forge-trainer-refine");
    press("onChangeCostClicked");
    screenshot("forge-trainer-materials");
    press("onCloseClick");
    press("精炼");
    EXPECT_EQ(item(uid).itemRank, 1);
}

TEST_F(Forge, TheTrainersRefineWantsAnExactTwinAndStopsAtTheLastRank) {
    // The veteran's only master's staff: the staves and gloves of four stars are no twins of it.
    constexpr uint16_t masterStaff = 13504;
    const uint64_t uid = ItemManager::getInstance()->getItemEntityUID(masterStaff, 1);
    // Set on the client's record alone, so that the window previews the step from rank 3 to 4
    // without a refine having taken place.
    ItemManager::getInstance()->setItemRank(uid, 3);
    open<Vey_LayerRoleItemEnhance>(uid);
    const std::string name = item(uid).getTemplete()->name;
    EXPECT_THAT(shownText(), HasSubstr("5星" + name + "不足"));
    // No weapon's outline stands for the staff that it lacks.
    EXPECT_FALSE(part(scene(), "m_pSpriteCostgerBG")->isVisible());
    EXPECT_THAT(shownText(), HasSubstr("品阶：4"));
    press("精炼");
    EXPECT_EQ(toastText(), "训练师装备精炼需要吞噬一张完全相同的装备卡。");
    EXPECT_EQ(sentHex(), "");

    const uint64_t perfect = give(trainerGear, 1, 10);
    open<Vey_LayerRoleItemEnhance>(perfect);
    EXPECT_THAT(shownText(), HasSubstr("[完美]" + item(perfect).getTemplete()->name + "\n"));
    EXPECT_THAT(shownText(), testing::Not(HasSubstr("徽章:")));
    // The line breaks on both sides make this look for the button's caption standing alone, so
    // longer texts that contain the word do not count.
    EXPECT_THAT(shownText(), testing::Not(HasSubstr("\n精炼\n")));
}

TEST_F(Forge, ARefineWarnsOfAGrownMaterialAndSurvivesItsPieceVanishing) {
    // The material is of level 5, and anything above level 1 brings up the warning before a refine
    // is sent.
    const uint64_t uid = give(sword), grown = give(sword, 5, 2);
    open<Zan_LayerItemEnhance>(uid)->resetCostItemUID(grown);
    settle();
    screenshot("forge-refine");
    press("精炼");
    EXPECT_THAT(boxText(), HasSubstr("等级大于1级"));
    // The piece goes while the warning is still open, so the confirmation that follows refers to a
    // uid no longer held and must send nothing.
    sandbox::removeItems(player_, {uid});
    settle();
    press("继续");
    EXPECT_EQ(sentHex(), "");
    screenshot("forge-refine-empty");
}

TEST_F(Forge, AllPiecesAreLevelledInTurnWhateverOneAnswers) {
    open<Vey_LayerAllItemEnhance>(Zan_TeamData::getInstance()->getTeam().front().gerID);
    // One levelling request is refused with code 2, too few coins. The reason has to appear in the
    // window's own text, because a box would interrupt the run; the other pieces still go on to
    // 强化成功 and the closing 强化完成.
    sandbox_.refuseNext(2, ItemMaxReinforce::id);
    press("onEnhanceClick");
    EXPECT_THAT(shownText(), HasSubstr("金币不足"));
    EXPECT_EQ(boxText(), "");
    ASSERT_TRUE(runUntil([] { return shownText().find("强化完成") != std::string::npos; }));
    EXPECT_THAT(shownText(), HasSubstr("强化成功"));
    screenshot("forge-all");
}

TEST_F(Forge, ATreasureEatsOnlySpareUnrefinedCards) {
    const uint64_t uid = give(treasure), refined = give(treasure, 1, 2);
    give(treasure);
    std::vector<uint64_t> food;
    addTreasureFood(item(uid), food);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(food.empty());
    for (const uint64_t card : food) EXPECT_FALSE(card == uid || card == refined || item(card).getUsed());

    open<Zan_LayerTreasureEnhance>(uid);
    press("onUpdateClick");
    EXPECT_EQ(toastText(), "炼化至少需要一张宝物卡。");
    press("onAutoUpdateClick");
    screenshot("forge-treasure");
    press("onListClick");
    screenshot("forge-treasure-list");
    press("onCloseClick");
    press("onUpdateClick");
    // The window's automatic choice must match addTreasureFood card for card and in the same
    // order, and opening and closing the list in between must not disturb it.
    EXPECT_EQ(sent<ItemEat>().materials, food);
    EXPECT_GT(item(uid).exp, 0);
    EXPECT_FALSE(isWaiting());
}

TEST_F(Forge, ARuneIsNeverItsOwnFood) {
    const uint64_t first = give(rune), second = give(rune), third = give(rune);
    auto* window = open<Zan_LayerStoneLevelUp>(first);
    // The same rune is put in two places and another in a third. Once third becomes the main rune
    // it has to leave the food, and second must be sent once, not twice.
    window->setSmallItemId(4, second);
    window->setSmallItemId(2, second);
    window->setSmallItemId(1, third);
    settle();
    screenshot("forge-rune");
    press("onStoneMenu1");
    screenshot("forge-rune-list");
    press("onCloseClick");
    window->setItemId(third);
    settle();
    press("onLevelUp");
    press("继续");
    EXPECT_THAT(sent<StoneEat>().materials, ElementsAre(second));
    EXPECT_GT(item(third).exp, 0);
}

TEST_F(Forge, AutomaticFoodShrinksToWhatTheNewMainRuneNeeds) {
    const uint64_t young = give(rune), nearlyDone = give(rune);
    const uint32_t goal = Zan_StoneData::getInstance()->getExpByLevelAndStar(StoneTables::maxLevel, 4);
    ItemData grown = item(nearlyDone);
    grown.itemLevel = StoneTables::maxLevel - 1;
    // One point short of the last level, so a single rune is enough. The food was picked for the
    // young rune, and without a new count after the switch the surplus would be eaten for nothing.
    grown.exp = static_cast<uint16_t>(goal - 1);
    // The record keeps its uid, so it replaces the fresh rune in the bag instead of adding
    // another.
    receive(ItemNew{{{grown}}});

    auto* window = open<Zan_LayerStoneLevelUp>(young);
    press("onAutoAdd");
    window->setItemId(nearlyDone);
    settle();
    press("onLevelUp");
    EXPECT_EQ(sent<StoneEat>().materials.size(), 1u);
}

}  // namespace
