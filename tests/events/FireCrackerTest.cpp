#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/data/FireCrackerRules.h"
#include "Game/events/view/fireCracker/Zan_LayerBlessTenTimes.h"
#include "Game/events/view/fireCracker/Zan_MainLayerFireCracker.h"
#include "Game/player/Vey_FunctionManager.h"
#include "engine/controls/Button.h"
#include "engine/nodes/ProgressTimer.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::IsEmpty;

const std::vector<p_discount> tiers{{300, 9}, {1000, 8}, {3000, 7}};

TEST(FireCrackerRules, TiersReachedAndNext) {
    EXPECT_FALSE(reachedDiscount(tiers, 299));
    EXPECT_EQ(nextDiscount(tiers, 299), 0u);
    EXPECT_EQ(reachedDiscount(tiers, 1000), 1u);
    EXPECT_EQ(nextDiscount(tiers, 1000), 2u);
    EXPECT_EQ(reachedDiscount(tiers, 5000), 2u);
    EXPECT_EQ(nextDiscount(tiers, 5000), 2u);
    EXPECT_FALSE(nextDiscount({}, 5));
}

TEST(FireCrackerRules, BarsFillAsTheServerSetsOff) {
    // The page: a third per tier reached, a share of the next; below the first, part of the first third.
    EXPECT_FLOAT_EQ(fireCrackerBarShare(tiers, 150), 1.f / 6);
    EXPECT_FLOAT_EQ(fireCrackerBarShare(tiers, 650), 0.5f);
    EXPECT_FLOAT_EQ(fireCrackerBarShare(tiers, 3000), 1);
    EXPECT_FLOAT_EQ(fireCrackerBarShare({}, 10), 1);
    // Two tiers at one count would divide by nothing.
    EXPECT_FLOAT_EQ(fireCrackerBarShare(std::vector<p_discount>{{300, 9}, {300, 8}, {900, 7}}, 100), 1.f / 9);
    // The temple: a count at a threshold fills that segment and no more.
    const std::array<float, 3> segments{160, 160, 160};
    EXPECT_FLOAT_EQ(prayBarLength(tiers, 300, segments), 160);
    EXPECT_FLOAT_EQ(prayBarLength(tiers, 650, segments), 240);
    EXPECT_FLOAT_EQ(prayBarLength(tiers, 9000, segments), 480);
    EXPECT_FLOAT_EQ(prayBarLength(std::vector<p_discount>{{300, 9}}, 400, segments), 160);
}

struct FireCracker : GameTest {
    Ref<Zan_FireCrackerManager> manager = make<Zan_FireCrackerManager>();

    void open() {
        receive(FireCrackerOpenReply{.isOpen = 1,
                                     .startTime = 100,
                                     .rewardTime = 200,
                                     .closeTime = 300,
                                     .markedPrice = 20,
                                     .currentTradedPrice = 18,
                                     .discounts = tiers,
                                     .limitLevel = 0,
                                     .limitVip = 0});
    }
};

TEST_F(FireCracker, TheOpenReplyAndTheRankListAreReadInTheirOrder) {
    receiveHex(13102,
               "01 0001 41 0001 42 0001 43"               // open; name, description, icon
               " 00000064 000000C8 0000012C"              // start 100, rewards from 200, close 300
               " 000001A4 14 12 0000001E 05 01 00000007"  // 420 on the server, 20 and 18 a time, 30 own, 5th
               " 0002 0000012C 09 000003E8 08"            // 9折 from 300, 8折 from 1000
               " 000A 0003");                             // level 10, VIP 3
    EXPECT_EQ(manager->getActivityName() + manager->getActivityDescription() + manager->getActivityIcon(),
              "ABC");
    EXPECT_EQ(manager->getRewardTime(), 200u);
    EXPECT_EQ(manager->getCloseTime(), 300u);
    EXPECT_EQ(manager->getServerSetoffNumber(), 420u);
    EXPECT_EQ(manager->getMarkedPrice(), 20);
    EXPECT_EQ(manager->getCurrentTradedPrice(), 18);
    EXPECT_EQ(manager->getSetOffNumber(), 30u);
    EXPECT_EQ(manager->getRank(), 5);
    EXPECT_TRUE(manager->getCouldGetReward());
    EXPECT_EQ(manager->getReturnGold(), 7u);
    ASSERT_EQ(manager->getDiscountList().size(), 2u);
    EXPECT_EQ(manager->getDiscountList()[1].setoffNumber, 1000u);
    EXPECT_EQ(manager->getDiscountList()[1].discount, 8);
    EXPECT_EQ(manager->getLimitLevel(), 10);
    EXPECT_EQ(manager->getLimitVip(), 3);
    EXPECT_TRUE(takeReplyFaults().empty());

    // The first with a reward of 50 diamonds, the second, nameless, with none; each ends with a word kept.
    receiveHex(13109,
               "0002"
               " 01 0001 58 0000020E 0001 00000000 00000000 00000000 00000032 00000000 0000 0000 0007"
               " 02 0000 00000001 0000 0000");
    ASSERT_EQ(manager->getRankCount(), 2u);
    const p_firecracker_rank& first = *manager->getRankArrayItem(0);
    EXPECT_EQ(first.name, "X");
    EXPECT_EQ(first.mark, 526u);
    ASSERT_TRUE(first.reward);
    EXPECT_EQ(first.reward->gold, 50u);
    EXPECT_EQ(first.reserved, 7);
    EXPECT_EQ(manager->getRankArrayItem(1)->rank, 2);
    EXPECT_FALSE(manager->getRankArrayItem(1)->reward);
    EXPECT_FALSE(manager->getRankArrayItem(2));
    EXPECT_TRUE(takeReplyFaults().empty());
}

TEST_F(FireCracker, ALimitNeverSetHidesTheEntrance) {
    setServerTime(150);
    EXPECT_FALSE(manager->allowShow());
    receive(FireCrackerOpenReply{.isOpen = 0});
    EXPECT_FALSE(manager->allowShow() || manager->getIsOpen());
    open();
    EXPECT_TRUE(manager->allowShow() && manager->getIsOpen() && !manager->getIsRewardTime());
    setServerTime(250);
    EXPECT_TRUE(manager->getIsRewardTime());
    setServerTime(301);
    EXPECT_TRUE(manager->getIsClose());
}

TEST_F(FireCracker, ASetOffWithoutRewardsShowsNoneOfTheLastOnes) {
    open();
    receive(FireCrackerSetOffResult{.result = 1, .setOffNumber = 1, .rewards = {{.coin = 5}}});
    EXPECT_EQ(manager->getSetoffRewards().size(), 1u);
    receive(FireCrackerSetOffResult{.result = 1, .setOffNumber = 2});
    EXPECT_THAT(manager->getSetoffRewards(), IsEmpty());
    EXPECT_EQ(manager->getSetOffNumber(), 2u);
    receive(FireCrackerSetOffResult{.result = 3});
    EXPECT_THAT(boxText(), testing::HasSubstr("钻石不足"));
}

TEST_F(FireCracker, AClaimThatFailsKeepsTheRightToClaim) {
    open();
    receive(FireCrackerSetOffResult{.result = 1, .couldGetReward = true});
    receive(FireCrackerGetRewardResult{.result = 4});
    EXPECT_TRUE(manager->getCouldGetReward());
    EXPECT_FALSE(manager->getHasGotReward());
    receive(FireCrackerGetRewardResult{.result = 1, .rewards = {{.gold = 9}}});
    EXPECT_FALSE(manager->getCouldGetReward());
    EXPECT_TRUE(manager->getHasGotReward());
    EXPECT_EQ(manager->getClaimRewards().size(), 1u);
}

TEST_F(FireCracker, TheCloseWaitsForNothing) {
    manager->cs_firecracker_close();
    EXPECT_EQ(sentHex(), "3331");
    EXPECT_FALSE(isWaiting());
    manager->cs_firecracker_setoff(SetOffKind::tenTimes);
    EXPECT_EQ(sentHex(), "3332 02");
    EXPECT_TRUE(isWaiting());
}

const Node* partNamed(const Node* root, std::string_view name) {
    for (const Node* child : root->getChildren()) {
        if (child->getLayoutName() == name) return child;
        if (const Node* found = partNamed(child, name)) return found;
    }
    return nullptr;
}

// The page's bar fills a third for each tier reached: each tier's mark must stand where the fill ends once
// the server has set off as many as the tier asks, or the bar would pass a mark that still reads closed.
TEST_F(FireCracker, EachTierMarkStandsWhereTheBarReachesAtItsCount) {
    // The page shows the entrance's copy of the event.
    ASSERT_TRUE(Zan_FireCrackerManager::getInstance());
    setServerTime(150);
    open();
    const auto* page = show(make<Zan_MainLayerFireCracker>());
    runFrame();
    const auto* bar = dynamic_cast<const engine::ProgressTimer*>(partNamed(page, "progress_bar"));
    ASSERT_TRUE(bar);
    const Rect track = bar->getWorldBounds();
    for (size_t n = 0; n < tiers.size(); ++n) {
        receive(FireCrackerPrice{.serverSetoffNumber = tiers[n].setoffNumber, .currentTradedPrice = 18});
        runFrame();
        const float fillEnd = track.left() + track.size.width * bar->getPercentage() / 100;
        const Node* mark = partNamed(page, fmt::format("open{}", n + 1));
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_NEAR(mark->getWorldBounds().center().x, fillEnd, 1) << "tier " << n + 1;
    }
}

// The fire cracker's list ranks by set-offs, as its page counts them.
TEST_F(FireCracker, TheTopListCountsSetOffs) {
    ASSERT_TRUE(Zan_FireCrackerManager::getInstance());
    receive(
        FireCrackerRankReply{{{.rank = 1, .name = "甲", .mark = 526, .reward = Zan_RewardData{.gold = 5}}}});
    const auto dialog = show(make<Zan_LayerFireCrackerRank>());
    runFrame();
    EXPECT_THAT(textIn(dialog), AllOf(testing::HasSubstr("已放"), testing::HasSubstr("526"),
                                      testing::Not(testing::HasSubstr("探宝值"))));
}

// With fewer than ten results the OK button comes all the same, once the last row has landed.
TEST_F(FireCracker, TheBlessingsEndWithOkHoweverManyCame) {
    const auto bless = show(make<Zan_LayerBlessTenTimes>());
    bless->setRewardContainer({{.coin = 1}, {.coin = 2}, {.coin = 3}});
    runSeconds(1);
    EXPECT_EQ(textIn(bless).find("确定"), std::string::npos);
    runSeconds(2.5f);
    EXPECT_NE(textIn(bless).find("确定"), std::string::npos);
}

}  // namespace
