/*
 * Checks the shop rules of the role data without a server: what is refused on the client, which
 * bytes a purchase sends and how each reply changes the counters. A test sets the role's state
 * with become, calls a purchase method, then reads the message box, the toast or the sent bytes.
 * Replies are fed in by hand, either as structures or as hex. Message 10106 answers a single
 * purchase and 10140 a multiple one.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/Button.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// At VIP 0 the sample tables allow one purchase of each refill and five of coins, at 10 diamonds each.
class PurchasesTest : public GameTest {
protected:
    // Replaces the whole record, so a field not named in the argument falls back to its default.
    // Receiving a record makes the client send a request of its own, and the call to sentIds takes
    // that out, leaving only what the purchase sends to be checked.
    void become(const RoleRecord& record) {
        receive(RoleInfoReply{record});
        receive(RoleBaseConfig{.energyMax = 120});
        sentIds();
    }

    Zan_RoleData& role = *Zan_RoleData::getInstance();
};

// Runs through three states per refill: one diamond short, rich but at the limit, and exactly
// enough. Nothing may be sent in the first two.
TEST_F(PurchasesTest, ARefillNeedsDiamondsAndThenAPurchaseLeft) {
    const std::tuple<void (Zan_RoleData::*)(), uint8_t, int, std::string, std::string> refills[] = {
        {&Zan_RoleData::goBuyEnergy, 1, 20, "购买体力", "体力恢复的次数已经使用完毕"},
        {&Zan_RoleData::goBuyDiscoveryTimes, 2, 30, "购买探险次数", "探险次数已经购买完毕"},
        {&Zan_RoleData::goBuyPvpTimes, 3, 25, "购买精灵榜次数", "精灵榜次数已经达到上限"},
        {&Zan_RoleData::goBuyPlunderTimes, 4, 15, "购买夺宝次数", "夺宝次数已经达到上限"},
    };
    for (const auto& [buy, kind, price, title, limitText] : refills) {
        become({.gold = price - 1});
        (role.*buy)();
        EXPECT_THAT(boxText(), AllOf(HasSubstr(title), HasSubstr("您的钻石不足")));
        EXPECT_THAT(sentIds(), IsEmpty());

        RoleRecord atLimit{.gold = 1000};
        // One purchase made is already the limit at VIP 0, so 1000 diamonds do not help.
        atLimit.setBuyTimes(kBuyTimesType{kind}, 1);
        become(atLimit);
        (role.*buy)();
        EXPECT_THAT(boxText(), HasSubstr(limitText));
        EXPECT_THAT(sentIds(), IsEmpty());

        // Bonus diamonds count like bought ones: for energy, 19 + 1 pays the price of 20.
        become({.gold = price - 1, .goldBonus = 1});
        (role.*buy)();
        // Message 10105 is 2779 in hex and carries one byte for the kind. The leading 0 works
        // because the kinds here have a single digit.
        EXPECT_EQ(sentHex(), "2779 0" + std::to_string(kind));
        EXPECT_TRUE(isWaiting());
    }
}

TEST_F(PurchasesTest, EnergyIsOfferedUnlessItIsFull) {
    become({.gold = 100, .energy = {.left = 120}});
    role.buyEenergy();
    EXPECT_THAT(boxText(), HasSubstr("体力已满无需购买"));

    // One missing point is enough for the offer, even though the 60 points would go far over the
    // maximum.
    become({.gold = 100, .energy = {.left = 119}});
    role.buyEenergy();
    EXPECT_THAT(boxText(), HasSubstr("花费20钻石恢复60点体力"));
    tapButton("确定");
    EXPECT_EQ(sentHex(), "2779 01");
    EXPECT_TRUE(isWaiting());
}

TEST_F(PurchasesTest, CoinPurchasesAreCutToThoseLeft) {
    const Ref<Button> button = make<Button>();
    // Three of five are made, so a request for 10 is cut to 2, which cost 20. With 19 diamonds the
    // purchase fails as a whole; it is not cut further to the one that could be paid.
    become({.gold = 19, .coinBuyTimes = 3});
    role.goBuyCoin(button.get(), 10);
    EXPECT_THAT(boxText(), HasSubstr("购买失败"));

    // Seven made with a limit of five must count as none left, not as a negative number. The
    // button stays usable, since no request went out.
    become({.coinBuyTimes = 7});
    role.goBuyCoin(button.get(), 10);
    EXPECT_THAT(boxText(), HasSubstr("招财次数达到上限"));
    EXPECT_TRUE(button->isEnabled());

    become({.gold = 20, .coinBuyTimes = 3});
    role.goBuyCoin(button.get(), 10);
    // Kind 5 and the cut count of 2 go out, and the button is disabled while the purchase is under
    // way.
    EXPECT_EQ(sentHex(), "279A 05 0002");
    EXPECT_FALSE(button->isEnabled());

    // The 0005 becomes the number of purchases made. The 0002 after it opens a list of value and
    // crit pairs, 10000 with 1 and 20000 with 2.
    receiveHex(10140, "01 05 0000 0005 0002 00002710 0001 00004E20 0002");
    EXPECT_EQ(role.getCoinBuyTimes(), 5);
    ASSERT_EQ(role.getMultiBuyCoinArray().size(), 2u);
    EXPECT_EQ(role.getMultiBuyCoinArray()[1].value, 20000);
    EXPECT_EQ(role.getMultiBuyCoinArray()[1].crit, 2);
}

TEST_F(PurchasesTest, EveryFailedCoinPurchaseEndsTheWait) {
    // Results 2 to 5 map to the texts 50000061 to 50000064. For 6 only the end of the wait is
    // checked.
    for (uint8_t result = 2; result <= 6; ++result) {
        role.cs_role_multi_buy_energy(kBuyTimesType::coin, 1);
        receive(RoleMultiBuyEnergyResult{result, kBuyTimesType::coin});
        EXPECT_FALSE(isWaiting()) << +result;
        if (result <= 5) EXPECT_EQ(toastText(), getText(std::to_string(50000059 + result)));
    }
}

TEST_F(PurchasesTest, PricesFollowTodaysPurchases) {
    become({.energy = {.buyTimes = 2}, .teamPk = {.buyTimes = 2}, .coinBuyTimes = 10});
    EXPECT_EQ(role.getNeedGoldByTime(kBuyTimesType::energy, 9), 40);
    // For coins a count of 0 means the purchases already made today, here ten, which gives 20. An
    // explicit 3 gives the lower price of 10.
    EXPECT_EQ(role.getNeedGoldByTime(kBuyTimesType::coin, 0), 20);
    EXPECT_EQ(role.getNeedGoldByTime(kBuyTimesType::coin, 3), 10);
    // The team price is 0 until the server has sent its price list.
    EXPECT_EQ(role.getNeedGoldByTime(kBuyTimesType::teamPk), 0);

    // The list holds 20, 30 and 40. Two purchases are made, so the third price applies; after the
    // next reply three are made, the list is used up and the cost is 0.
    receiveHex(10162, "03 000A 0003 0014 001E 0028");
    EXPECT_EQ(role.getTeamPkTimesCost(), 40);
    receiveHex(10106, "01 08 0009 0003");
    EXPECT_EQ(role.getTeamPkTimesCost(), 0);
}

TEST_F(PurchasesTest, ASuccessRefillsItsOwnCounter) {
    // Kinds 5, 7 and 6 succeed without a toast. The 99 (0063) must not end up as a purchase count,
    // for which the number after it is taken.
    receiveHex(10106, "01 05 0063 0002 01");
    receiveHex(10106, "01 07 0063 0003");
    receiveHex(10106, "01 06 0063 0063");
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(std::pair(+role.getCoinBuyTimes(), +role.getTalentstudyBuyTimes()), std::pair(2, 3));

    // The fields are result, kind, new amount and purchases made: 0050 sets the energy to 80 and
    // 0004 its purchases to 4.
    receiveHex(10106, "01 01 0050 0004");
    EXPECT_EQ(toastText(), "训练师，您的体力恢复了。");
    receiveHex(10106, "01 03 0007 0005");
    EXPECT_EQ(toastText(), "购买成功。");
    EXPECT_EQ(
        std::tuple(role.getEnergy(), role.getEnergyBuyTimes(), role.getPVPTimes(), role.getPvpBuyTimes()),
        std::tuple(80, 4, 7, 5));
}

TEST_F(PurchasesTest, AReachedLimitOffersARechargeBelowVip12) {
    become({.vipLevel = 12});
    receiveHex(10106, "03 08");
    EXPECT_EQ(shownText(), "");
    // The row moves on once per kind, in the last check. Kind 6 is absent, so kind 7 is row 5 and
    // reads 20000287 below VIP 12 and 20000293 from there.
    for (int row = 0; const uint8_t kind : {1, 2, 3, 4, 5, 7}) {
        become({.vipLevel = 11});
        receive(RoleBuyEnergyResult{3, kBuyTimesType{kind}});
        EXPECT_THAT(boxText(), HasSubstr(getText(std::to_string(20000282 + row))));
        become({.vipLevel = 12});
        receive(RoleBuyEnergyResult{3, kBuyTimesType{kind}});
        EXPECT_EQ(boxText(), "");
        EXPECT_EQ(toastText(), getText(std::to_string(20000288 + row++)));
    }
    // Results 2 and 4 have one text each: the first opens a box, the second only a toast.
    receiveHex(10106, "02 01");
    EXPECT_THAT(boxText(), HasSubstr(getText("20000281")));
    receiveHex(10106, "04 01");
    EXPECT_EQ(toastText(), getText("20000294"));
}

TEST_F(PurchasesTest, UnlocksExplorationPositions) {
    become({.gold = 99, .encounterFreeNum = 2});
    EXPECT_FALSE(role.cs_explore_free());
    EXPECT_THAT(boxText(), HasSubstr("您的钻石不足"));

    // With nothing left to unlock the price is -1, which does not stop the request even without
    // diamonds. The refusal comes with the server's reply.
    become({.encounterFreeNum = 8});
    EXPECT_EQ(role.getExplorFreeNeedMonney(), -1);
    EXPECT_TRUE(role.cs_explore_free());
    EXPECT_EQ(sentHex(), "2922");
    receiveHex(10531, "03");
    EXPECT_EQ(toastText(), "不能再激活了");
}

}  // namespace
