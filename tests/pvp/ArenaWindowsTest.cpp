/*
 * Covers the arena's calculations and its windows. The rules for rewards, dates and the ladder's
 * opening row are called with plain numbers, while the window tests log a player in, build rows or
 * lists and read what they show. Role data and the server clock are shared, so a test that changes
 * the role sends a new role reply before it looks again. The time zone is shared as well and is
 * put back by the test that sets it.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/ArenaRules.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "Game/pvp/view/arena/ArenaRanking.h"
#include "Game/pvp/view/arena/ArenaReports.h"
#include "Game/pvp/view/arena/ArenaWindows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/core/Clock.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t self = 7;

TEST(ArenaRules, EachRankHasTheRewardOfItsBand) {
    const struct {
        uint16_t rank;
        // The pairs 10 and 11 and 1000 and 1001 sit on either side of a band's edge. Rank 0 gets
        // the reward of the lowest band.
        int points, reputation, coin;
    } cases[] = {{1, 2300, 4000, 400000}, {10, 1400, 1300, 130000}, {11, 1290, 1100, 110000},
                 {1000, 190, 250, 25000}, {1001, 80, 200, 20000},   {0, 80, 200, 20000}};
    for (const auto& [rank, points, reputation, coin] : cases) {
        const ArenaRankReward reward = arenaRankReward(rank);
        EXPECT_EQ(std::tie(reward.points, reward.reputation, reward.coin), std::tie(points, reputation, coin))
            << rank;
    }
}

TEST(ArenaRules, TheRewardComesAtTheNextMidnightOfTheLocalZone) {
    // At eight hours ahead, the UTC midnight called day is 08:00 local time, so the next local
    // midnight is 16 hours after it.
    engine::setTimeZone(8 * 3600);
    const int64_t day = 20000 * int64_t{86400};
    // UTC midnight read as local time is 16:00 UTC of the day before; a day later is still ahead.
    EXPECT_EQ(nextArenaRewardTime(day + 3600), day + 16 * 3600);
    // Exactly at midnight the reward is the following day's, 24 hours on, and never the moment
    // itself.
    EXPECT_EQ(nextArenaRewardTime(day + 16 * 3600), day + 40 * 3600);
    // The zone outlives the test, so it is reset for those that follow.
    engine::setTimeZone(std::nullopt);
}

TEST(ArenaRules, AReportDatedAheadOfTheClockIsFromToday) {
    // Only full days count: 86399 seconds, one short of a day, is still today.
    EXPECT_EQ(NSGameHelper::daysAgoText(1000, 1000 + 86399), "今日");
    EXPECT_EQ(NSGameHelper::daysAgoText(1000, 1000 + 3 * 86400), "3天前");
    EXPECT_EQ(NSGameHelper::daysAgoText(5000, 1000), "今日");
}

TEST(ArenaRules, TheLadderOpensAtTheFirstRowThatMayBeChallenged) {
    std::vector<Zan_DataPVPRank> list(8);
    for (uint16_t index = 0; index < list.size(); ++index)
        list[index] = {.roleID = 100u + index, .roleRank = uint16_t(index + 1)};
    // Rows 0 to 5 cannot be challenged, so the ladder opens with six rows skipped.
    list[6].canFight = list[7].canFight = true;
    EXPECT_EQ(ladderStartRows(list, self), 6);
    list[0].roleID = self;
    EXPECT_EQ(ladderStartRows(list, self), 5) << "one row less above the player's own first place";
    // The single row may be challenged and is already the first, so nothing is skipped.
    EXPECT_EQ(ladderStartRows({list[7]}, self), 0);
}

class ArenaWindowsTest : public WidgetTest {
protected:
    ArenaWindowsTest() {
        Zan_RoleData::getInstance();
        Zan_FriendManager::getInstance();
        Zan_DataPVPManager::getInstance();
        // The VIP level is part of the login because the purchase limit depends on it.
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .sex = 1, .level = 80, .vipLevel = 16}});
        setServerTime(100000);
        sentIds();
    }
};

TEST_F(ArenaWindowsTest, ARowTakesTheLayoutOfItsBand) {
    EXPECT_EQ(Zan_NodePVPInfo::layoutOf(1), "ccbfiles/obj_role_unit_top1.ccbi");
    EXPECT_EQ(Zan_NodePVPInfo::layoutOf(4), "ccbfiles/obj_role_unit_top4.ccbi");
    // Rank 0 shares the layout of rank 4, whereas the reward rule puts it in the lowest band. Rank
    // 11 has the ordinary row.
    EXPECT_EQ(Zan_NodePVPInfo::layoutOf(0), "ccbfiles/obj_role_unit_top4.ccbi");
    EXPECT_EQ(Zan_NodePVPInfo::layoutOf(11), "ccbfiles/obj_role_unitpvp.ccbi");
}

TEST_F(ArenaWindowsTest, TheOwnRowOffersNeitherFightNorCheck) {
    auto* own = place(
        Zan_NodePVPInfo::create({.roleID = self, .name = "云雀", .roleRank = 12, .canFight = false}, false));
    // Title 99 is not in the table. The row must still be built, with the reputation left blank.
    auto* other =
        place(Zan_NodePVPInfo::create({.roleID = 9, .roleTitle = 99, .name = "石磊", .roleRank = 11}, false));
    EXPECT_FALSE(part(own, "nodeBattle")->isVisible());
    EXPECT_FALSE(part(own, "nodeCheck")->isVisible());
    EXPECT_TRUE(part(other, "nodeCheck")->isVisible());
    EXPECT_EQ(textIn(part(other, "roleReputation")), "") << "an unknown title has no reward";
    screenshot("ladder-rows");
}

TEST_F(ArenaWindowsTest, AtTheTopVipNoPurchaseLeftIsOnlyToldOf) {
    RoleRecord role{.uid = self, .name = "云雀", .sex = 1, .level = 80, .vipLevel = 16};
    // One purchase is already made, so the box offers the second.
    role.pvp.buyTimes = 1;
    receive(RoleInfoReply{role});
    offerChallengePurchase(nullptr);
    EXPECT_THAT(boxText(), HasSubstr("这是今日的第2次购买"));
    // The first box is cleared, so the empty box text at the end proves that no new one opened.
    Zan_Message::removeALLMessage();
    // The limit is read from the role data for the current VIP level instead of being written out,
    // so the test follows the table.
    role.pvp.buyTimes =
        static_cast<uint16_t>(Zan_RoleData::getInstance()->getNowBuyLimit(kBuyTimesType::pvp));
    receive(RoleInfoReply{role});
    offerChallengePurchase(nullptr);
    EXPECT_EQ(toastText(), "今日的精灵榜次数已经达到上限");
    EXPECT_EQ(boxText(), "");
}

TEST_F(ArenaWindowsTest, TheTopEightShowsAtMostTenReplays) {
    // Twelve replays go in and ten rows come out. The name in angle brackets checks that such text
    // can be shown, and the date equals the fixture's clock, hence 今日.
    std::vector<p_pvp_replay_info> replays(12);
    for (uint64_t index = 0; index < replays.size(); ++index)
        replays[index] = {"<甲>", "乙", 1, 2, index + 1, 100000};
    auto* list = show(Zan_LyaerReportTop8::create());
    list->setData(replays);
    EXPECT_EQ(list->getCount(), 10u);
    EXPECT_THAT(textIn(list), HasSubstr("今日"));
    // New data replaces the old rows instead of adding to them, so an empty list clears the
    // window.
    list->setData({});
    EXPECT_EQ(list->getCount(), 0u);
}

// Asked for again, the fight is awaited where the result was, which goes with its battle or by itself.
TEST_F(ArenaWindowsTest, TheFreeFightResultLeavesOnceAndAsksAgainOnce) {
    // Holding a reference keeps the window alive after it has left the scene; without it the check
    // of its parent would touch a destroyed object.
    const Ref<Vey_LayerResultPVPFree> result = make<Vey_LayerResultPVPFree>(true, 9);
    show(result);
    runFrames(2);
    tapButton("onFightClicked");
    runFrames(1);
    EXPECT_EQ(result->getParent(), nullptr);
    // Exactly one request must have gone out, although the window disappears on the same tap.
    EXPECT_THAT(sentIds(), ElementsAre(PvpFreeFight::id));
    EXPECT_TRUE(isWaiting());
}

}  // namespace
