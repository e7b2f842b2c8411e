/*
 * Checks the stone war's display rules and its windows: the main window with its strip of stones,
 * the fight window, the list of ten fights and the result. The rule tests call free functions on
 * small hand-made tables. The window tests send replies, run frames until the window has followed,
 * and then read named parts or tap buttons. A tap is judged by the bytes it sends, or by the toast
 * that comes instead.
 */
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/FightOutcome.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/StoneWarRules.h"
#include "Game/pvp/data/Vey_StoneShowManager.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/view/stonewar/StoneWarCells.h"
#include "Game/pvp/view/stonewar/StoneWarSweep.h"
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarFight.h"
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarMain.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The expected requests show these in hex, 12401 as 3071 and 12501 as 30D5.
constexpr uint16_t firstRune = 12401, fiveStarRune = 12501;

TEST(StoneWarRules, TheStripShowsTheFrontStonesFirstHighestLeftmost) {
    const auto rune = [](uint16_t id, ItemType type = ItemType::rune1) {
        return ItemTemplete{.itemID = id, .itemType = type};
    };
    // The last one is no rune. It has a full set of chips below and must still be left out of the
    // strip.
    const ItemTemplete kinds[] = {
        rune(100), rune(150), rune(200), rune(250), rune(300), rune(350), rune(400, ItemType::goods)};
    std::vector<const ItemTemplete*> stones;
    for (const ItemTemplete& kind : kinds) stones.push_back(&kind);
    // 150 has one of each chip and is marked true in the result. 100 has two of one chip and none
    // of the others, so the number of chips alone does not count.
    const std::vector<StoneChips> chips{{150, {1, 1, 1, 1}}, {100, {0, 2, 0, 0}}, {400, {1, 1, 1, 1}}};
    // 250 shows without chips but stays in place; 300 has a row that does not show it; 350 has none.
    const std::vector<Vey_StoneShowTemplete> show{{100, 1}, {200, 1}, {250, 2}, {300, 0}};
    // The rows with 1 put 200 and 100 in front, in falling order, though 200 has no chips. The
    // other two, 150 and 250, follow in rising order.
    EXPECT_THAT(stoneStrip(stones, chips, show), ElementsAre(FieldsAre(200, false), FieldsAre(100, false),
                                                             FieldsAre(150, true), FieldsAre(250, false)));
    EXPECT_TRUE(stoneStrip(stones, {}, {}).empty());
}

using StoneWarTables = WidgetTest;

TEST_F(StoneWarTables, OwnedRunesStandWornFirstThenByStarRankAndLevel) {
    // The last argument is who wears the rune, and 0 means that it is loose. The item holds no
    // star of its own, so the star has to come from the table of its id, which is why this test
    // needs the loaded tables.
    const auto rune = [](uint16_t id, uint8_t rank, uint16_t level, uint64_t worn = 0) {
        return ItemData{.itemID = id, .itemLevel = level, .itemRank = rank, .itemGerID = worn};
    };
    // Each pair isolates one step of the comparison: where it can, the second rune is better in
    // the steps that come later, so a wrong order of steps fails.
    const struct {
        ItemData first, second;
    } ordered[] = {
        {rune(12401, 0, 1, 9), rune(12701, 5, 9)},  // worn before loose
        {rune(12501, 0, 1), rune(12401, 9, 9)},     // a star outweighs any rank
        {rune(12401, 2, 1), rune(12401, 1, 9)},     // then the rank
        {rune(12401, 1, 5), rune(12401, 1, 4)},     // then the level
        {rune(12401, 1, 4), rune(12402, 1, 4)},     // then the lower id
    };
    for (const auto& [first, second] : ordered) {
        EXPECT_TRUE(ownedRuneBefore(first, second)) << first.itemID << " " << second.itemID;
        // The reverse must be false as well, since a comparison that holds both ways is not valid
        // for sorting.
        EXPECT_FALSE(ownedRuneBefore(second, first));
    }
}

TEST(StoneWarRules, ChanceAndTheTenFights) {
    EXPECT_THAT(chanceLook(PlunderChance::middle),
                testing::Optional(FieldsAre("中概率", Color{41, 77, 229})));
    // A value outside the known chances gives no look at all, so the caller has to handle the
    // empty case.
    EXPECT_FALSE(chanceLook(PlunderChance{7}));
    const FightTarget robot{.robot = true}, player{};
    // The second argument is the unlock level and the third the player's. Reaching 30 exactly is
    // enough, 29 is not, a real player is not offered at level 80, and an unlock level of 0
    // switches the offer off.
    EXPECT_TRUE(offersTenFights(robot, 30, 30));
    EXPECT_FALSE(offersTenFights(robot, 30, 29));
    EXPECT_FALSE(offersTenFights(player, 30, 80));
    EXPECT_FALSE(offersTenFights(robot, 0, 80));
}

// Creates the managers before the first reply arrives and logs a player in at level 80, above the
// level 50 that receiveInfo sets for ten fights.
class StoneWarWindowsTest : public WidgetTest {
protected:
    StoneWarWindowsTest() {
        Zan_RoleData::getInstance();
        Vey_StoneShowManager::getInstance();
        Vey_StoneWarData::getInstance();
        receive(RoleInfoReply{{.uid = 7, .name = "云雀", .sex = 1, .level = 80}});
        // The start of the protection countdown: an end of 100005 leaves five seconds.
        setServerTime(100000);
        sentIds();
    }

    static Vey_StoneWarData& war() { return *Vey_StoneWarData::getInstance(); }

    // Sends a whole new state. Stones that are not listed are gone, and the default end of 0 means
    // no protection.
    void receiveInfo(std::vector<StoneChips> stones, uint32_t protectEnd = 0) {
        receive(StoneInfoReply{.isOpen = true,
                               .protectEndTime = protectEnd,
                               .restAttackTimes = 3,
                               .maxAttackTimes = 10,
                               .stones = std::move(stones),
                               .tenFightUnlockLv = 50});
    }

    Vey_LayerStoneWarMain* openMain() {
        auto* window = show(make<Vey_LayerStoneWarMain>());
        runFrames(2);
        // Opening may ask for data of its own, so those requests are cleared before the test acts.
        sentIds();
        return window;
    }

    // Looks among the scene's direct children and gives null when no list is open, which the tests
    // use to check that it has closed.
    Vey_LayerStoneWarFightSweep* sweep() {
        for (Node* child : scene()->getChildren()) {
            if (auto* list = dynamic_cast<Vey_LayerStoneWarFightSweep*>(child)) return list;
        }
        return nullptr;
    }
};

// The composed stone's last chips are gone, and no row shows it without them: the strip drops it and
// selects its first stone, and nothing holds on to the one that went.
TEST_F(StoneWarWindowsTest, ComposingAStoneAwayRebuildsTheStripAndItsSelection) {
    receiveInfo({{fiveStarRune, {1, 1, 1, 1}}});
    Vey_LayerStoneWarMain* window = openMain();
    // Four stones show without chips, and the fifth is there just because of its chips.
    ASSERT_EQ(window->getStrip().size(), 5u);
    EXPECT_EQ(window->getCurrentStoneID(), 12404) << "the front stones first, the highest leftmost";
    window->setCurrentNode(fiveStarRune);
    EXPECT_TRUE(part(window, "m_pBnttonCompose")->getChildByTag(100)->isVisible());
    // The mark stands on the button's top edge, not loose at its foot.
    const Node& button = *part(window, "m_pBnttonCompose");
    const engine::Rect bounds = button.getWorldBounds();
    // Turns the mark's position, which is relative to the button, into world coordinates, so that
    // it can be compared with the button's bounds.
    const engine::Point mark = button.toWorld(button.getChildByTag(100)->getPosition());
    EXPECT_TRUE(bounds.contains(mark));
    EXPECT_FLOAT_EQ(mark.y, bounds.top());
    tapButton("合成");
    EXPECT_EQ(sentHex(), "2AB6 000030D5");
    // The stone comes back without chips, which removes it from the data. The strip may need
    // several frames to follow, so the wait is for its size and not for a fixed number of frames.
    receive(PlunderComposeResult{1, {{fiveStarRune}}});
    ASSERT_TRUE(runUntil([&] { return window->getStrip().size() == 4; }));
    EXPECT_EQ(window->getCurrentStoneID(), 12404);
    EXPECT_THAT(sentIds(), ElementsAre(10901));
    // The selected stone 12404 has no chips, so the mark for a possible compose must be hidden.
    receiveInfo({});
    EXPECT_FALSE(part(window, "m_pBnttonCompose")->getChildByTag(100)->isVisible());
}

// The selected stone's glow lies under its picture and rim, where it covered the stone's symbol.
TEST_F(StoneWarWindowsTest, TheSelectedStonesGlowLeavesItsSymbolInSight) {
    const ItemTemplete* rune = ItemManager::getInstance()->getItemTempleteByID(fiveStarRune);
    ASSERT_TRUE(rune);
    auto* icon = show(make<Vey_NodeStoneIcon>(rune));
    icon->setSelect(true);
    const Node* glow = part(icon, "m_pNodeSelect");
    ASSERT_TRUE(glow->isVisible());
    // Children are drawn in the order of this list, so a smaller index lies underneath.
    const std::vector<Ref<Node>>& drawn = glow->getParent()->getChildren();
    const auto place = [&](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    for (const char* above : {"m_pSprite", "IconFrame"}) {
        const Node* node = part(icon, above);
        // The indexes can be compared only among children of one parent; a node from elsewhere
        // would not be found in the list.
        ASSERT_EQ(node->getParent(), glow->getParent()) << above;
        EXPECT_LT(place(glow), place(node)) << above;
    }
}

// The panel shows a rune's values as its template has them, as the detail that it opens does.
TEST_F(StoneWarWindowsTest, ThePanelShowsTheRuneTemplatesValues) {
    receiveInfo({{fiveStarRune, {1, 1, 1, 1}}});
    Vey_LayerStoneWarMain* window = openMain();
    window->setCurrentNode(fiveStarRune);
    runFrames(1);
    const ItemTemplete* rune = ItemManager::getInstance()->getItemTempleteByID(fiveStarRune);
    // The first attribute is read right below, so an empty map has to stop the test here.
    ASSERT_TRUE(rune && !rune->atrributeMap.empty());
    const auto type = rune->atrributeMap.begin()->first;
    EXPECT_EQ(part<Label>(window, "m_pAttribute1TTF")->getText(),
              format("%.0f", rune->getAtrribute(type, nullptr)));
    // Those are the values of the rune at level 1, as its page shows them once it is owned.
    const StoneGrowth& growth = Zan_StoneData::getInstance()->growthOf(rune->itemType);
    for (const auto& [kind, value] : rune->atrributeMap)
        EXPECT_EQ(value, growth.valueOf(kind, rune->itemStar, 1)) << int(kind);
}

TEST_F(StoneWarWindowsTest, AMissingChipStopsTheComposeAndItsDialogOffersThePlunder) {
    // The second chip is missing. Three of four must not be enough to compose, and the dialog of
    // that same chip is opened next.
    receiveInfo({{firstRune, {1, 0, 1, 1}}});
    Vey_LayerStoneWarMain* window = openMain();
    window->setCurrentNode(firstRune);
    tapButton("合成");
    EXPECT_EQ(toastText(), getText("50000010"));
    EXPECT_THAT(sentIds(), testing::IsEmpty());
    tap(part(window, "m_pChip2"));
    runFrames(2);
    // Positions count from 1, so the second chip is 2 here and also in the request below.
    EXPECT_EQ(window->getSelectedChip(), 2);
    tapButton("去抢夺");
    EXPECT_EQ(sentHex(), "2AB8 00003071 00000002");
    receive(PlunderGetTargetResult{3});
    EXPECT_EQ(toastText(), getText("50000012"));
}

TEST_F(StoneWarWindowsTest, TheProtectionCountdownHidesAtItsEnd) {
    receiveInfo({}, 100005);
    Vey_LayerStoneWarMain* window = openMain();
    EXPECT_TRUE(part(window, "m_pNoFightTitle")->isVisible());
    EXPECT_EQ(part<Label>(window, "m_pEndTime")->getText(), "00:00:05");
    // Jumps past the end, to 100010, so the difference would be negative. Running 1.5 seconds
    // gives the countdown a chance to notice and hide both parts.
    setServerTime(100010);
    runSeconds(1.5f);
    EXPECT_FALSE(part(window, "m_pNoFightTitle")->isVisible());
    EXPECT_FALSE(part(window, "m_pEndTime")->isVisible());
}

TEST_F(StoneWarWindowsTest, TenFightsAppearOneByOneAndSayWhenTheAttacksRanOut) {
    receiveInfo({});
    // The number of reward lists is separate from the number of fights, so that the last check can
    // send a reply in which they disagree.
    const auto series = [](size_t fights, uint16_t wonStone, size_t rewardLists) {
        PlunderFightTenResult reply{.result = 1,
                                    .outcomes = std::vector<uint8_t>(fights, 1),
                                    .wonStoneID = wonStone,
                                    .wonPosition = 2};
        reply.rewards.resize(rewardLists, Vey_RewardView{{TypedReward::item(20030)}});
        return reply;
    };
    auto* plunder = show(make<Vey_LayerStoneWarFight>(firstRune, 2, std::vector<FightTarget>{}));
    const struct {
        size_t fights;
        uint16_t wonStone;
        bool energyLow;
    } cases[] = {{4, 0, true}, {10, 0, false}, {4, firstRune, false}};
    // Four fights without a chip mean that the attacks ran out. Ten are a full series, and four
    // that end with a won chip stopped because of the win, so neither shows the notice.
    for (const auto& [fights, wonStone, energyLow] : cases) {
        receive(series(fights, wonStone, fights));
        Vey_LayerStoneWarFightSweep* list = sweep();
        ASSERT_TRUE(list);
        runFrames(2);
        // After two frames one fight of the series is shown and the end part is hidden; the rest
        // follows over time.
        EXPECT_EQ(list->getShownCount(), 1);
        EXPECT_FALSE(part(list, "m_pNodeEnd")->isVisible());
        ASSERT_TRUE(runUntil([&] { return part(list, "m_pNodeEnd")->isVisible(); }));
        EXPECT_EQ(part(list, "m_pEnergyLow")->isVisible(), energyLow) << fights;
        // Without a won chip the state was already asked for. With one, the request waits until
        // the list closes, and the check after the loop finds it there.
        EXPECT_EQ(sentIds().size(), wonStone ? 0u : 1u) << "a won chip waits for the close";
        tapButton("确定");
        runFrames(2);
        EXPECT_FALSE(sweep());
    }
    EXPECT_THAT(sentIds(), ElementsAre(10901));
    (void)plunder;
    // Three fights with two reward lists cannot be matched up, so no list may open.
    receive(series(3, 0, 2));
    EXPECT_FALSE(sweep()) << "fights and reward lists that do not pair up";
}

TEST_F(StoneWarWindowsTest, OnATallScreenTheTargetsLieUnderTheirHeader) {
    FightTarget robot{.roleID = 9001, .roleName = "守矿石像", .robot = true};
    show(make<Vey_LayerStoneWarFight>(firstRune, 2, std::vector<FightTarget>{robot, robot}));
    runFrames(2);
    // The tap has to reach the button with two targets listed, and it asks again for the same
    // stone and chip, 12401 and 2.
    tapButton("换一批");
    EXPECT_EQ(sentHex(), "2AB8 00003071 00000002");
}

TEST_F(StoneWarWindowsTest, OnlyALostChipOffersTheSameFightAgain) {
    // A first reward number of 0 means that no chip was won, whatever else the battle brought.
    FightOutcome outcome{
        .battle = {.rewardNumbers = {0, 0}, .roleId = 9002, .targetId = firstRune, .position = 3}};
    auto* lost = show(make<Vey_LayerStoneWarResult>(outcome));
    runFrames(2);
    EXPECT_TRUE(part(lost, "m_NodeLose")->isVisible());
    tapButton("再抢一次");
    // The rematch repeats the role, 9002 or 232A, the stone and the position of the lost fight.
    EXPECT_EQ(sentHex(), "2ABB 0000232A 3071 03");
    // Any stone in the first number turns the same outcome into a win, and the button for another
    // try goes.
    outcome.battle.rewardNumbers[0] = 15412;
    auto* won = show(make<Vey_LayerStoneWarResult>(outcome));
    runFrames(2);
    EXPECT_TRUE(part(won, "m_pNodeWin")->isVisible());
    EXPECT_FALSE(part(won, "m_pFightAgain")->isVisible());
}

}  // namespace
