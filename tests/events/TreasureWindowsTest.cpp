#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/view/treasure/Vey_LayerTurnTable.h"
#include "Game/events/view/treasure/Zan_LayerEventKingTreasure.h"
#include "Game/events/view/treasure/Zan_LayerKingStoreHouseRank.h"
#include "Game/rewards/view/Vey_Layermultiboxshow.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/scene/Director.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::HasSubstr, testing::Not;
using Card = p_treaHouse_card;
using Kind = Card::Kind;

constexpr Card coins(uint8_t pos, uint32_t amount) {
    return {.pos = pos, .kind = Kind::coins, .value = amount};
}

struct TreasureWindows : GameTest {
    Zan_KingTreasuresEventManager& hunt = *Zan_KingTreasuresEventManager::getInstance();
    Vey_TurnTableManager& wheel = *Vey_TurnTableManager::getInstance();

    TreasureWindows() { setServerTime(1000); }

    template <class Window>
    static size_t count() {
        size_t found = 0;
        for (const Ref<Node>& child : engine::runningScene()->getChildren())
            found += dynamic_cast<Window*>(child.get()) != nullptr;
        return found;
    }
};

TEST_F(TreasureWindows, ARefusedExploreOffersRechargeAndLeavesTheBoardAsItWas) {
    receive(TreaHouseListReply{.state = TreaHouseListReply::State::open,
                               .terms = {.stopTime = 5000, .endTime = 6000},
                               .cards = {coins(4, 100)}});
    const auto window = show(make<Zan_LayerEventKingTreasure>());
    runFrame();
    tapButton("onSearchOneTimeClicked");
    receive(TreaHouseExploreOneResult{{.result = 3, .mark = 40}});
    EXPECT_THAT(textIn(engine::runningScene()->getChildByTag(TreasureWindow::rechargeBoxTag)),
                HasSubstr("钻石不足，是否充值？"));
    // The toasts that come after it leave the box to be answered.
    Zan_Message::showMessage("探宝值+40");
    EXPECT_THAT(textIn(engine::runningScene()->getChildByTag(TreasureWindow::rechargeBoxTag)),
                HasSubstr("钻石不足，是否充值？"));
    EXPECT_FALSE(window->isBusy());
    EXPECT_EQ(hunt.getSearchTentimesListSize(), 0u);
    EXPECT_EQ(hunt.queryCardByPos(4)->value, 100u);
}

TEST_F(TreasureWindows, ASkippedTenExploreShowsTheRestAtOnceAndRestsOnTheLastHit) {
    receive(TreaHouseListReply{.state = TreaHouseListReply::State::open,
                               .terms = {.stopTime = 5000, .endTime = 6000},
                               .multiplier = 1});
    const auto window = show(make<Zan_LayerEventKingTreasure>());
    runFrame();
    tapButton("onSearchTenTimesClicked");
    TreaHouseExploreTenResult ten{{.result = 1}};
    ten.explores = {{{coins(2, 10)}, {coins(2, 11)}},
                    {{{.pos = 5, .type = Card::Type::nextDouble}}, {coins(5, 12)}},
                    {{coins(9, 30)}, {coins(9, 13)}}};
    receive(ten);
    runSeconds(0.5f);
    ASSERT_TRUE(window->isBusy());
    tapButton("onPassAnimationClick");
    EXPECT_FALSE(window->isBusy());
    EXPECT_EQ(window->getLastStop(), 8);
    EXPECT_EQ(hunt.getSearchTentimesListSize(), 0u);
    EXPECT_EQ(hunt.queryCardByPos(9)->value, 13u);
    ASSERT_EQ(count<Vey_Layermultiboxshow>(), 1u);
    // The double made the last prize count twice.
    EXPECT_THAT(shownText(), HasSubstr("金币*60"));
}

// The first run starts before the first cell, so that the light comes to rest on the cell hit.
TEST_F(TreasureWindows, TheLightStopsOnTheCellHit) {
    receive(TreaHouseListReply{.state = TreaHouseListReply::State::open,
                               .terms = {.stopTime = 5000, .endTime = 6000},
                               .multiplier = 1});
    const auto window = show(make<Zan_LayerEventKingTreasure>());
    runFrame();
    for (const uint8_t pos : {4, 11}) {
        TreaHouseExploreOneResult one{{.result = 1}};
        one.explores = {{{coins(pos, 10)}, {coins(pos, 11)}}};
        hunt.awaitExplore(*window);
        receive(one);
        ASSERT_TRUE(runUntil([&] { return !window->isBusy(); }, 120));
        EXPECT_EQ(window->getLastStop(), pos - 1);
        EXPECT_EQ(window->getLitCell(), pos - 1);
    }
}

/// Fewer results than ten spins, a multiplier that the ring lacks, and a result without hits play what came.
TEST_F(TreasureWindows, TheWheelPlaysWhatCame) {
    receive(LuckyRollListReply{.cards = std::vector<LuckyRollCard>(12),
                               .terms = {.stopTime = 5000, .endTime = 6000}});
    const auto window = show(Vey_LayerTurnTable::create());
    runFrame();
    tapButton("onSearchTenCliecked");
    LuckyRollSpins spins{.result = 1, .mark = 70};
    spins.spins = {
        {{{coins(3, 100)}}, {{coins(3, 5)}}, 7}, {{}, {}, 2}, {{{coins(6, 50)}}, {{coins(6, 9)}}, 5}};
    receive(LuckyRollExploreTenResult{spins});
    EXPECT_EQ(window->getPlayIndex(), 3u);
    ASSERT_TRUE(runUntil([&] { return !window->isBusy(); }, 20));
    EXPECT_EQ(wheel.getMark(), 70u);
    EXPECT_EQ(count<Vey_Layermultiboxshow>(), 0u);
}

TEST_F(TreasureWindows, ARefusedSpinStopsTheWheel) {
    receive(LuckyRollListReply{.cards = std::vector<LuckyRollCard>(12),
                               .terms = {.stopTime = 5000, .endTime = 6000}});
    const auto window = show(Vey_LayerTurnTable::create());
    runFrame();
    tapButton("onSearchClick");
    EXPECT_TRUE(window->isBusy());
    receive(LuckyRollExploreOneResult{{.result = 2}});
    EXPECT_EQ(toastText(), "活动未开启");
    EXPECT_FALSE(window->isBusy());
    EXPECT_FALSE(window->getChildByTag(TreasureWindow::shieldTag));
    runSeconds(3);
    EXPECT_FALSE(window->isBusy());
}

}  // namespace

namespace {

// No window opens this page, so it is tried here: the list and the player's own row under it.
// The hunt ranks by its explore value, the turn table by its luck, as each window's own header calls it.
TEST_F(TreasureWindows, EachTopListNamesTheValueThatRanksIt) {
    const TreasureRanking ranking{1, {.rank = 0, .mark = 7, .name = "我"}, {{1, 1, 90, "甲", {.coin = 5}}}};
    receive(TreaHouseRankInfoReply{ranking});
    receive(LuckyRollRankInfoReply{ranking});
    const auto huntList = show(Zan_LayerKingHouseRankList::create());
    const auto wheelList = show(Zan_LayerKingHouseRankList::create2());
    runFrame();
    EXPECT_THAT(textIn(huntList), AllOf(HasSubstr("探宝值"), Not(HasSubstr("幸运值"))));
    EXPECT_THAT(textIn(wheelList), AllOf(HasSubstr("幸运值"), Not(HasSubstr("探宝值"))));
    // And each reward of a place says how much of it the place brings.
    EXPECT_THAT(textIn(huntList), HasSubstr("x5"));
}

// An amount of coins reads as the claim box of the same reward writes it, in units of ten thousand
// above six digits.
TEST_F(TreasureWindows, ATopListWritesCoinsAsTheClaimBoxDoes) {
    const TreasureRanking ranking{
        1, {.rank = 0, .mark = 7, .name = "我"}, {{1, 1, 90, "甲", {.coin = 2'400'000, .gold = 1050}}}};
    receive(TreaHouseRankInfoReply{ranking});
    const auto list = show(Zan_LayerKingHouseRankList::create());
    runFrame();
    EXPECT_THAT(textIn(list), AllOf(HasSubstr("x240万"), Not(HasSubstr("2400000")), HasSubstr("x1050")));
}

TEST_F(TreasureWindows, TheOlderRankPageShowsTheListAndTheOwnRow) {
    receive(
        TreaHouseRankInfoReply{{1, {.rank = 0, .mark = 7, .name = "我"}, {{1, 1, 90, "甲", {.coin = 5}}}}});
    const auto page = show(make<Zan_LayerKingStoreHouseRank>());
    runFrame();
    EXPECT_THAT(textIn(page), HasSubstr("甲"));
    EXPECT_THAT(textIn(page), HasSubstr("我"));
}

}  // namespace

namespace {

// A show played to its end leaves behind no node of its own: lights, flights, gains rows and shields go.
// The first one also fills the caches of pictures, so the second is measured.
TEST_F(TreasureWindows, TenExploresPlayedToTheEndLeaveNothingBehind) {
    receive(TreaHouseListReply{.state = TreaHouseListReply::State::open,
                               .terms = {.stopTime = 5000, .endTime = 6000},
                               .multiplier = 1});
    const auto window = show(make<Zan_LayerEventKingTreasure>());
    TreaHouseExploreTenResult ten{{.result = 1}};
    for (uint8_t pos = 1; pos <= 10; ++pos)
        ten.explores.push_back({{coins(pos, pos)}, {coins(pos, 100u + pos)}});
    const auto playTen = [&] {
        receive(ten);
        EXPECT_TRUE(runUntil([&] { return !window->isBusy(); }, 120));
        runSeconds(8);
    };
    playTen();
    const int before = engine::Object::liveCount();
    playTen();
    EXPECT_EQ(engine::Object::liveCount(), before);
    EXPECT_EQ(hunt.queryCardByPos(10)->value, 110u);
}

}  // namespace
