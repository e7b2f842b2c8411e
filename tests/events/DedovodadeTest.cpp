/*
 * Plays the card event from server reply to page: receiveTable() fills the manager with cards and
 * prices, and the tests then read the manager, the hub's entries or the page's text. The number of
 * won cards drives the price and the ending text. Replies go through the normal message path,
 * except for the shuffle, whose handler is called directly so that its return value can be
 * checked.
 */
#include "Game/events/Vey_DedovodadeManager.h"
#include "Game/events/view/dedovodade/Vey_LayerDedovodade.h"
#include "Game/events/view/hub/ActivityEntries.h"
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::HasSubstr, testing::Not;

struct CardEvent : GameTest {
    Vey_DedovodadeManager& cards = *findEntrance<Vey_DedovodadeManager>();

    static Vey_TvCard_Info card(Zan_RewardData reward, bool won = false) {
        return {static_cast<int8_t>(won ? 1 : 0), std::move(reward)};
    }
    /// Nine cards of coins, of which the first `won` are won; a price of 10 × n diamonds after n.
    void receiveTable(int won, size_t prices = 9, size_t cardCount = 9) {
        TvCardInfoReply reply{7, 5000};
        // Card amounts run 100, 200 up to 900, so a text such as "500" tells which card is shown.
        for (size_t index = 0; index < cardCount; ++index)
            reply.cards.push_back(
                card({.coin = static_cast<uint32_t>(100 * (index + 1))}, std::cmp_less(index, won)));
        // The first price is 0, which makes the first pick free, and the list may be longer or
        // shorter than the table.
        for (uint32_t n = 0; n < prices; ++n) reply.prices.push_back({.gold = 10 * n});
        receive(reply);
    }
};

// Looks through the whole tree below the node, as the entry may sit at any depth inside the hub.
bool holdsCardEntry(const Node& node) {
    if (dynamic_cast<const Vey_NodeDedovodadeEntry*>(&node)) return true;
    return std::ranges::any_of(node.getChildren(),
                               [](const Ref<Node>& child) { return holdsCardEntry(*child); });
}

TEST_F(CardEvent, TheHubGainsTheEntryWhenTheEventOpensWhileItShows) {
    // Well before the 5000 that receiveTable() sends, so the event counts as running.
    setServerTime(1000);
    const auto* hub = show(make<Vey_ActivatyMainLayer>(FunctionType::coinExchange));
    runFrames(2);
    EXPECT_FALSE(holdsCardEntry(*hub));
    // The hub asks for the card table on its own when shown; the entry then appears with the
    // reply, without the hub being opened again.
    EXPECT_THAT(sentIds(), testing::Contains(TvCardInfo::id));
    receiveTable(0);
    runFrames(2);
    EXPECT_TRUE(holdsCardEntry(*hub));
}

TEST_F(CardEvent, APrizeIsTheFirstThingItsRewardHolds) {
    struct Case {
        Zan_RewardData reward;
        std::optional<std::tuple<RewardKind, uint16_t, uint32_t>> prize;
    };
    const auto item = RewardKind::item;
    for (const auto& [reward, expected] : {
             Case{{.coin = 5, .gold = 9}, std::tuple{item, CurrencyItem::coins, 5U}},
             // Monster experience comes before diamonds, and trainer experience last of the amounts.
             Case{{.roleExp = 4, .gerExp = 3, .gold = 9}, std::tuple{item, CurrencyItem::gerExp, 3U}},
             Case{{.roleExp = 4, .reputation = 2}, std::tuple{item, CurrencyItem::reputation, 2U}},
             Case{{.roleExp = 4}, std::tuple{item, CurrencyItem::roleExp, 4U}},
             Case{{.items = {{.typeID = 20011, .count = 6}, {.typeID = 10101}}},
                  std::tuple{item, uint16_t{20011}, 6U}},
             Case{{.gers = {{.typeID = 4010}}}, std::tuple{RewardKind::monster, uint16_t{4010}, 1U}},
             Case{{}, std::nullopt},
         }) {
        // An empty reward has no prize at all. Otherwise an item brings its own count, 6 here, and
        // a monster counts as one.
        const std::optional<CardPrize> prize = prizeOf(reward);
        ASSERT_EQ(prize.has_value(), expected.has_value());
        if (prize) EXPECT_EQ(std::tuple(prize->kind, prize->typeID, prize->count), *expected);
    }
}

TEST_F(CardEvent, PricesAreLookedUpWithinTheListAndAHundredAtMost) {
    // Of 120 prices the first hundred can be reached: 99 is the last valid index, and 100 gives
    // null although the list goes on.
    receiveTable(0, 120);
    EXPECT_NE(cards.getCost(99), nullptr);
    EXPECT_EQ(cards.getCost(100), nullptr);
    EXPECT_EQ(cards.getCost(-1), nullptr);
    receiveTable(0, 3);
    EXPECT_EQ(cards.getCost(3), nullptr);
    EXPECT_EQ(cards.getCost(2)->gold, 20U);
}

TEST_F(CardEvent, ThePriceShownFollowsTheWonCards) {
    // The price is the one at the number of won cards: 0 is free, and two won cost 20. With nine
    // won the list has no tenth price, so the last, 80, stays on show.
    for (const auto& [won, text] : {std::pair{0, "本次翻牌免费"}, std::pair{2, "20"}, std::pair{9, "80"}}) {
        receiveTable(won);
        auto* page = scene()->addChild(make<Vey_LayerDedovodade>());
        runFrame();
        EXPECT_THAT(textIn(page), HasSubstr(text)) << won << " won";
        EXPECT_EQ(textIn(page).find("本次活动已结束") != std::string::npos, won == 9);
        page->removeFromParent();
    }
    // With fewer than nine cards the table leaves their places empty, and nothing reads past them.
    receiveTable(1, 9, 4);
    auto* page = scene()->addChild(make<Vey_LayerDedovodade>());
    runFrame();
    EXPECT_THAT(textIn(page), AllOf(HasSubstr("400"), Not(HasSubstr("500"))));
}

TEST_F(CardEvent, ARefusedPickSaysWhyAndAWonOneSaysWhat) {
    receiveTable(0);
    cards.cs_tvcard_select(3);
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(sentHex(), "3B00 03");
    receiveHex(15105, "03 0009");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(toastText(), "钻石不足，无法翻牌");
    // A refusal must not clear the table, so the nine cards are still there.
    EXPECT_EQ(cards.getCards().size(), 9U);
    // Lets the first toast run out; otherwise its text would still be found after the next reply.
    runSeconds(3);
    receiveHex(15105, "06 0000");  // A code without a text shows nothing.
    EXPECT_EQ(toastText(), "");

    // The prize shown comes from the separate `won` card with 520 diamonds, not from the 100 coins
    // on the turned card at index 2.
    TvCardSelectReply won{1};
    for (int index = 0; index < 9; ++index) won.cards.push_back(card({.coin = 100}, index == 2));
    won.won = card({.gold = 520}, true);
    receive(won);
    runFrame();
    EXPECT_TRUE(cards.getCards()[2].getIsTurnOver());
    EXPECT_THAT(shownText(), HasSubstr("获得钻石*520"));
}

TEST_F(CardEvent, AShuffleAsksNothingAndItsWholeTableReplacesTheCards) {
    receiveTable(0);
    // Reading the sent ids also empties them, so the check below sees just what the shuffle sends.
    sentIds();
    EXPECT_TRUE(cards.cs_tvcard_rand());
    EXPECT_TRUE(sentIds().empty());

    SerBuffer table;
    writeFields(table, TvCardRandReply{{card({.gold = 3}, true), card({.coin = 8})}});
    const std::span<const uint8_t> whole = table.bytes();
    // One byte short: the handler has to refuse the message and keep the nine old cards, so the
    // reply must be read to its end before anything is replaced.
    SerBuffer shortTable(std::vector<uint8_t>(whole.begin(), whole.end() - 1));
    EXPECT_FALSE(cards.sc_tvcard_rand(shortTable));
    EXPECT_EQ(cards.getCards().size(), 9U);

    EXPECT_TRUE(cards.sc_tvcard_rand(table));
    // The new table is not merged into the old one: nine cards become two.
    ASSERT_EQ(cards.getCards().size(), 2U);
    EXPECT_TRUE(cards.getCards()[0].getIsTurnOver());
    EXPECT_EQ(cards.getCards()[1].reward.coin, 8U);
}

}  // namespace
