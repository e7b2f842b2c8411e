/*
 * Checks the rules behind the activity, energy, coin, sign-in and reward bar pages, then some of
 * the windows that use them. The rules are plain functions, tested with hand-made values and no
 * running game. The window tests follow the whole path instead: a reply reaches the manager, the
 * window is shown and given a few frames to build, and then its text, its layout or the bytes sent
 * by a tap are compared. Windows shown in a loop are removed before the next one.
 */
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/ActivityRules.h"
#include "Game/events/data/DailyOffers.h"
#include "Game/events/data/GrowthFundMessages.h"
#include "Game/events/data/RewardBarRules.h"
#include "Game/events/data/SignInRules.h"
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/events/view/daily/Zan_LayerEventChangeCoin.h"
#include "Game/events/view/fund/Vey_LayerFoundation.h"
#include "Game/events/view/signIn/Vey_DailyRewardMainLayer.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/TableView.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::FieldsAre;
using Cost = Zan_EventReward;

// Sets just the fields the row rules read; a limit of -1 stands for no limit on draws.
Zan_MoneyEevntUnit exchange(int16_t limit, uint16_t drawn, std::vector<Cost> costs) {
    return {.maxDrawTimes = limit, .alreadyDrawTimes = drawn, .costs = std::move(costs)};
}

// The player owns seven of item 20035 and 1000 of everything else, so the apples are the tightest
// cost in these tests.
const OwnedCount sevenApples = [](const Cost& cost) -> int64_t { return cost.typeID == 20035 ? 7 : 1000; };

// The result is the smaller of the draws left and what each cost allows. With neither to bound it,
// the answer is 100000 rather than endless.
TEST(ActivityRows, AnExchangeIsLimitedByWhatThePlayerOwns) {
    // Five left, but seven apples make only two exchanges of three.
    EXPECT_EQ(exchangeLimit(exchange(8, 3, {{Cost::Kind::item, 3, 20035}}), sevenApples), 2);
    // Without a draw limit the 40 draws already made do not count, and seven apples at one each
    // give 7.
    EXPECT_EQ(exchangeLimit(exchange(-1, 40, {{Cost::Kind::item, 1, 20035}}), sevenApples), 7);
    // A cost of nothing sets no limit, where it would divide by zero.
    EXPECT_EQ(exchangeLimit(exchange(-1, 0, {{Cost::Kind::item, 0, 20035}}), sevenApples), 100000);
    EXPECT_TRUE(canAfford({Cost::Kind::item, 0, 20035}, sevenApples));
    EXPECT_FALSE(canAfford({Cost::Kind::item, 8, 20035}, sevenApples));
}

TEST(ActivityRows, DrawsLeftAndTotals) {
    EXPECT_EQ(drawsLeftText(exchange(-1, 4, {})), "无限");
    EXPECT_EQ(drawsLeftText(exchange(5, 2, {})), "3/5");
    // The recharge total arrives in tenths and is cut, not rounded: 1285 shows as 128. The other
    // totals are shown as they come.
    EXPECT_EQ(activityTotalText(ActivityPage::rechargeTotal, 1285), "活动期间，已经累计充值128元");
    EXPECT_EQ(activityTotalText(ActivityPage::diamondsSpent, 300), "活动期间，已经累计消费300钻石");
    EXPECT_EQ(activityTotalText(ActivityPage::rechargeCount, 4), "活动期间已经累计充值4次");
    EXPECT_FALSE(activityTotalText(ActivityPage::exchange, 4));
    EXPECT_EQ(activityRowLayout(ActivityPage::itemExchange), "ccbfiles/obj_event_unit_1_2.ccbi");
    EXPECT_EQ(activityRowLayout(ActivityPage::diamondsSpent), "ccbfiles/obj_event_unit_7.ccbi");
    // A page value without a name still gets a layout, as the path is built from its number.
    EXPECT_EQ(activityRowLayout(ActivityPage{9}), "ccbfiles/obj_event_unit_9.ccbi");
}

TEST(ActivityRows, SlotsOfAnExchangeHoldItsCostsAndThenOneGain) {
    Zan_MoneyEevntUnit unit = exchange(1, 0, {{Cost::Kind::coins, 500}, {Cost::Kind::item, 2, 20035}});
    unit.costs.push_back({Cost::Kind::diamonds, 0});  // Not shown.
    unit.reward = {.coin = 10, .gold = 5, .items = {{20011}}};
    // Stands in for the template lookup: entries it refuses are left out.
    const auto known = [](const ActivityEntry& entry) { return entry.typeID != 20035; };
    const auto slots = activitySlots(ActivityPage::exchange, unit, known);
    // The item without a template takes no slot, so the coins' gain is the one that shows.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_THAT(slots[0].entry, FieldsAre(CurrencyItem::coins, 500, false, 0, 0));
    // The gain keeps its fixed place, slot 3, although a single cost is left to show before it.
    EXPECT_EQ(slots[1].slot, 3);
    EXPECT_THAT(slots[1].entry, FieldsAre(CurrencyItem::coins, 10, false, 0, 0));
    // An exchange of items shows what it gives from the second slot, and the rewards pages from the first.
    const auto all = [](const ActivityEntry&) { return true; };
    EXPECT_EQ(activitySlots(ActivityPage::itemExchange, unit, all)[2].slot, 1);
    // No costs here, but all three gains: the coins, the diamonds and the item.
    EXPECT_EQ(activitySlots(ActivityPage::rewards, unit, all).size(), 3u);
}

TEST(ActivityRows, GainTexts) {
    EXPECT_EQ(activityGainText({CurrencyItem::diamonds, 30}, ""), "兑换成功，获得钻石 * 30");
    // A count of 0 is told as 1, while a monster, marked by the true below, is named without a
    // count.
    EXPECT_EQ(activityGainText({20011, 0}, "体力药水"), "兑换成功，获得体力药水 * 1");
    EXPECT_EQ(activityGainText({4020, 0, true}, "火狐"), "兑换成功，获得火狐");
}

// Takes whole hours of the day and turns them into seconds; every window gives 20 energy.
Zan_MoneyEventEnergy window(int fromHour, int toHour, Zan_MoneyEventEnergy::Claim claim) {
    constexpr int hour = 3600;
    return {fromHour * hour, toHour * hour, 20, claim};
}

TEST(EnergySpring, TheBoardTellsTheNextWindow) {
    using enum Zan_MoneyEventEnergy::Claim;
    const std::array windows{window(12, 14, open), window(18, 20, open), window(21, 22, claimed),
                             window(23, 24, open)};
    // Fractions of an hour are allowed, so 12.5 is 45000 seconds.
    const auto at = [&](double hour) { return energyBoard(windows, static_cast<int64_t>(hour * 3600)); };
    // The three values are whether energy can be claimed now, the window shown, and the window the
    // time falls in, if there is one.
    EXPECT_THAT(at(11), FieldsAre(false, 0, std::nullopt));
    EXPECT_THAT(at(12.5), FieldsAre(true, 0, 0));
    EXPECT_THAT(at(15), FieldsAre(false, 1, std::nullopt));
    // Claimed already: the board shows the window after it.
    EXPECT_THAT(at(21.5), FieldsAre(false, 3, 2));
    // After the last, tomorrow's first.
    EXPECT_THAT(at(24.5), FieldsAre(false, 0, std::nullopt));
}

TEST(CoinCat, MultiModeTakesWhatIsLeft) {
    const CoinCatTerms terms{.limit = 10,
                             .boughtToday = 8,
                             .multiSize = 5,
                             .coinsPerPurchase = 1000,
                             .priceAfter = [](int bought) { return 10 * (bought + 1); }};
    // Two left: the prices that follow eight and nine purchases.
    EXPECT_THAT(coinCatView(terms, true), FieldsAre(2, 2, 2000, 90 + 100, true));
    // A single purchase: coins and price are for one, 1000 and 90, though the multi size stays at
    // 5 instead of shrinking to the two left.
    EXPECT_THAT(coinCatView(terms, false), FieldsAre(2, 5, 1000, 90, false));
    CoinCatTerms spent = terms;
    spent.boughtToday = 10;
    // With all ten bought nothing is left to bundle, so multi mode is off even when asked for.
    EXPECT_FALSE(coinCatView(spent, true).multi);
}

}  // namespace

namespace {

TEST(SignInWindow, TheMonthDecidesTheBoxesAndTheBar) {
    EXPECT_THAT(signBoxRow(30), FieldsAre(1, 6));
    EXPECT_THAT(signBoxRow(28), FieldsAre(7, 5));
    EXPECT_EQ(signRows(28), 6);
    EXPECT_EQ(signPercent(21, 30), 70);
    // A month without days gives 0 where the division would fail.
    EXPECT_EQ(signPercent(3, 0), 0);
    const Vey_SingleSignReward tenDays{.signCount = 10};
    EXPECT_EQ(signBoxLook(tenDays, 9), SignBoxLook::unreached);
    // The box opens on the very day its count is reached, 10 of 10, not the day after.
    EXPECT_EQ(signBoxLook(tenDays, 10), SignBoxLook::claimable);
    EXPECT_EQ(signBoxLook({.signCount = 10, .isGet = true}, 10), SignBoxLook::taken);
    EXPECT_EQ(signBoxFrame(3, SignBoxLook::claimable), "pic_box_21.png");
    EXPECT_EQ(signBoxFrame(6, SignBoxLook::taken), "pic_box_42.png");
    // Counts are written out in full, even in the millions, with no shortening.
    EXPECT_EQ(signCountText(20007, 25000), "x25000");
    EXPECT_EQ(signCountText(20007, 999'999), "x999999");
    EXPECT_EQ(signCountText(20006, 2'500'000), "x2500000");
}

}  // namespace

namespace {

// Templates with nothing but an id. In the level table the id is also the level the trainer has to
// reach.
std::vector<RewardTemplete> steps(std::initializer_list<uint8_t> ids) {
    std::vector<RewardTemplete> table;
    for (const uint8_t id : ids) table.push_back({id});
    return table;
}

TEST(RewardBar, TheLevelRewardMovesOnWithTheTrainer) {
    using enum DailyRewardState;
    const auto levels = steps({5, 10, 15, 20});
    const std::vector<DailyRewardValue> states{{DailyRewardKind::level, 10, claimed}};
    // Level 10 is claimed, so the reward moves on to 15. A trainer at 16 can claim it; one at 12,
    // below, still has to grow.
    EXPECT_THAT(advanceLevelReward(dueReward(states, DailyRewardKind::level, levels), levels, 16),
                FieldsAre(15, claimable));
    EXPECT_THAT(advanceLevelReward(dueReward(states, DailyRewardKind::level, levels), levels, 12),
                FieldsAre(15, notReached));
    // 5 and 10 are behind the player, which leaves 15 and 20.
    EXPECT_EQ(siftLevelRewards(states, levels).size(), 2u);
    // No state yet: the first template, not reached.
    EXPECT_THAT(dueReward({}, DailyRewardKind::daily, steps({1, 2})), FieldsAre(1, notReached));
    EXPECT_EQ(shownTemplate({}, 3, DailyRewardKind::title), nullptr);
    // An id that the table lacks falls back to the last template; an empty table, above, has none
    // to give and yields null.
    EXPECT_EQ(shownTemplate(steps({1, 2}), 9, DailyRewardKind::daily)->id, 2);
}

TEST(RewardBar, TheDailyListRunsOnOrEnds) {
    const auto long37 = dailyRewardPositions(37, 20);
    // Positions 20 to 36 make 17 entries. Then the last seven, 30 to 36, repeat: entries 17 and 24
    // are both 30, and entry 28 is 34.
    ASSERT_EQ(long37.size(), 29u);
    EXPECT_EQ(long37[16], 36u);
    EXPECT_EQ(long37[17], 30u);
    EXPECT_EQ(long37[24], 30u);
    EXPECT_EQ(long37[28], 34u);
    // Thirty or fewer: the list ends with the table, where it once ran for ever.
    EXPECT_EQ(dailyRewardPositions(30, 20).size(), 10u);
    EXPECT_TRUE(dailyRewardPositions(0, 0).empty());
}

TEST(RewardBar, RedDots) {
    using enum DailyRewardState;
    const auto levels = steps({5, 10, 15});
    // Without any state the first level reward, 5, decides: no dot at level 4, a dot at 5.
    EXPECT_FALSE(rewardBarDots({}, levels, 4).any());
    EXPECT_TRUE(rewardBarDots({}, levels, 5).level);
    const std::vector<DailyRewardValue> claimedTen{{DailyRewardKind::level, 10, claimed}};
    // With 10 claimed the dot depends on 15, so level 15 lights it and level 14 does not.
    EXPECT_TRUE(rewardBarDots(claimedTen, levels, 15).level);
    EXPECT_FALSE(rewardBarDots(claimedTen, levels, 14).level);
    EXPECT_TRUE(rewardBarDots({{DailyRewardKind::daily, 1, claimable}}, levels, 1).daily);
    // An empty table has no reward to reach, whatever the level.
    EXPECT_FALSE(rewardBarDots({}, {}, 50).any());
}

TEST(SignInRules, TheDaysWorkTowardsTheFirstBoxNotTaken) {
    const auto slot = [](uint8_t days, bool taken) { return Vey_SingleSignReward{days, {}, taken}; };
    // The slots come unsorted, so it is the days that count, not the place in the list: 7 is the
    // lowest not taken. With all taken the highest is kept, though it stands first.
    EXPECT_EQ(nextCumulativeSlot({slot(15, false), slot(3, true), slot(7, false)})->signCount, 7);
    EXPECT_EQ(nextCumulativeSlot({slot(7, true), slot(3, true)})->signCount, 7)
        << "the last, once all are taken";
    EXPECT_FALSE(nextCumulativeSlot({}));
}

using CoinCatPage = GameTest;

TEST_F(CoinCatPage, AToggleWithoutMultiModeLooksDisabledButStillSaysWhy) {
    // The toast below says 0 purchases, which holds just for a player without multi mode, so the
    // test stops here if that changes.
    ASSERT_EQ(Zan_RoleData::getInstance()->getMutiBuyCoinTimes(), 0);
    show(make<Zan_LayerEventChangeCoin>());
    runFrames(2);
    tapButton("onMultiTimesClicked");
    EXPECT_EQ(toastText(), format(getText("50000059"), Zan_RoleData::getInstance()->getVipLevel(), 0));
}

using GrowthFundWindow = GameTest;

// Searches depth first, the node itself included, and returns the first table found or null.
const TableView* tableIn(const Node& node) {
    if (const auto* table = dynamic_cast<const TableView*>(&node)) return table;
    for (const Ref<Node>& child : node.getChildren()) {
        if (const TableView* table = tableIn(*child)) return table;
    }
    return nullptr;
}

TEST_F(GrowthFundWindow, ScrollsOnlyToAClaimableLevelBeyondTheFirstScreenful) {
    using State = p_growth_fund_state::State;
    // How far from its top the list opens, and how far it should by the row's place.
    const auto opened = [&](uint32_t claimable) {
        GrowthFundInfoReply reply{.bought = 1};
        // Forty levels, 10 to 400, are more than one screen holds; exactly one of them can be
        // claimed.
        for (uint32_t index = 0; index < 40; ++index)
            reply.levels.push_back(
                {(index + 1) * 10, index == claimable ? State::claimable : State::unreached});
        receive(reply);
        auto* window = show(make<Vey_LayerFoundation>());
        runFrames(2);
        const TableView& table = *tableIn(*window);
        const float rowHeight = table.getCellSize().height;
        // The offset that puts the claimable row at the lower edge of the view: its bottom edge,
        // counted from the top of the list, less the visible height.
        const float lastInView =
            (static_cast<float>(claimable) + 1) * rowHeight - table.getContentSize().height;
        // The table's least offset is its top position, so the difference is how far it has
        // scrolled down.
        const float scrolled = table.getOffset().y - table.minOffset().y;
        window->removeFromParent();
        return std::pair(scrolled, lastInView);
    };
    EXPECT_EQ(opened(1).first, 0) << "within the first screenful";
    const auto [scrolled, lastInView] = opened(30);
    EXPECT_GT(scrolled, 0);
    EXPECT_FLOAT_EQ(scrolled, lastInView);
}

using SumUnit = GameTest;

TEST_F(SumUnit, ShowsTheNextBoxAndClaimsItOnceTheDaysReachIt) {
    Vey_DailyRewardDataManager::getInstance();
    const auto reply = [](uint8_t signedDays) {
        return SignRewardInfoReply{
            .result = 1,
            .sumSigns = {{3, {{TypedReward::item(20030)}}, true},
                         {7, {{TypedReward::item(20030), TypedReward::monster(4010)}}, false}},
            .sumSignCount = signedDays};
    };
    receive(reply(5));
    auto* unit = scene()->addChild(make<Vey_NodeSumDailyRewardUnit>());
    runFrames(2);
    EXPECT_THAT(textIn(unit), testing::HasSubstr("5/7"));
    tapButton("onCommitClicked");
    EXPECT_THAT(sentIds(), testing::IsEmpty()) << "not yet reached";
    // The unit on screen is not built again; it has to follow the manager's new count, 7 of 7, by
    // itself.
    receive(reply(7));
    runFrames(2);
    tapButton("onCommitClicked");
    // Kind 02 is the cumulative reward, and the 07 names the box by its days.
    EXPECT_EQ(sentHex(), "50E0 02 07");
}

}  // namespace

namespace {

using SignInWindowLooks = GameTest;

const Node* nodeNamed(const Node& node, std::string_view name) {
    if (node.getLayoutName() == name) return &node;
    for (const Ref<Node>& child : node.getChildren()) {
        if (const Node* found = nodeNamed(*child, name)) return found;
    }
    return nullptr;
}

// Gives null when the name is missing and also when the node that bears it is no menu item.
const MenuItem* itemNamed(const Node& node, std::string_view name) {
    return dynamic_cast<const MenuItem*>(nodeNamed(node, name));
}

TEST_F(SignInWindowLooks, EachBoxKeepsItsRoomAndTheDaysTakeTheClaimRowsRoom) {
    Vey_DailyRewardDataManager::getInstance();
    SignRewardInfoReply reply{.result = 1, .sumSignCount = 9};
    for (uint8_t day = 1; day <= 30; ++day) reply.monthSigns.push_back({day, {{TypedReward::item(20030)}}});
    // Six boxes, as a month of 30 days has; the first is already taken.
    for (const uint8_t days : {3, 7, 14, 21, 25, 30}) reply.sumSigns.push_back({days, {}, days == 3});
    receive(reply);
    for (const Size screen : {Size{640, 960}, Size{768, 1024}}) {
        // The size has to be set before the window is made, since the window lays itself out for
        // it.
        setScreen(screen);
        auto* window = show(make<Vey_DailyRewardMainLayer>());
        runFrames(2);
        // Compares each box with its right neighbour, so the last pair is 5 and 6.
        for (int box = 1; box < 6; ++box) {
            const Rect left = itemNamed(*window, format("m_pMenuItemImage%d", box))->getWorldBounds();
            const Rect right = itemNamed(*window, format("m_pMenuItemImage%d", box + 1))->getWorldBounds();
            EXPECT_LE(left.right(), right.left()) << box << " at " << screen.width;
        }
        // The daily reward's claim row is hidden, and the days take its room: four rows show whole.
        const Node* grid = nodeNamed(*window, "m_pContainer");
        const Node* claimRow = nodeNamed(*window, "getRow");
        ASSERT_TRUE(grid && claimRow);
        EXPECT_FLOAT_EQ(grid->getWorldBounds().bottom(), claimRow->getWorldBounds().bottom()) << screen.width;
        // A day node made on the spot gives the height of one row, so the check follows the layout
        // if that changes.
        EXPECT_GE(grid->getContentSize().height,
                  4 * Vey_NodeDailyReward({}, DailyRewardStatus::later).getContentSize().height);
        window->removeFromParent();
    }
}

}  // namespace
