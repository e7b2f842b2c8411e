/*
 * Plays the shop against the sandbox's server: requests go out, settle() lets the answers come in,
 * and the managers' state is compared before and after. load() connects a profile and asks for the
 * data that the shop's managers need, so each test begins with it. Time moves by passTime(), which
 * lets the tests cross rolls, ends of activities and days. Many checks hold references into the
 * managers and read them again after a reply.
 */
#include <gmock/gmock.h>

#include "Game/items/data/ItemManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/shop/Vey_MonthCardData.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "tests/support/game/SandboxTest.h"

using namespace testing;

namespace {

class ShopSandboxTest : public SandboxTest {
protected:
    // The explorer manager is fetched before the connection so that it exists when the first
    // messages arrive. The requests follow the connection, and one settle() at the end answers
    // them together; before it the managers hold no data of this profile.
    void load(Profile profile) {
        Zan_ExplorerManager::getInstance();
        connectAs(profile);
        role_.cs_role_info();
        items_.cs_item_bag();
        shop_.cs_shop_encounter();
        shop_.cs_shop_buy_num();
        shop_.cs_box_shop_info();
        shop_.cs_box_free_info();
        egg_.cs_goldenegg_open();
        discounts_.on_LoadingScene();
        settle();
    }

    Zan_RoleData& role_ = *Zan_RoleData::getInstance();
    ItemManager& items_ = *ItemManager::getInstance();
    Zan_ShopManager& shop_ = *Zan_ShopManager::getInstance();
    Vey_GoldenEggInterface& egg_ = *Vey_GoldenEggInterface::getInstance();
    Vey_DiscountManager& discounts_ = *Vey_DiscountManager::getInstance();
};

TEST_F(ShopSandboxTest, ANewcomerHasOneFreeDrawAndNoTickets) {
    load(Profile::newcomer);
    EXPECT_FALSE(shop_.hasBall());
    EXPECT_TRUE(egg_.allowShow());
    EXPECT_THAT(discounts_.getPanicOffers(), Not(IsEmpty()));
    for (int i = 0; i < 2; ++i) {
        shop_.cs_box_free_open(FreeDrawKind::equipment);
        settle();
    }
    EXPECT_THAT(shop_.getRewardArray(), SizeIs(2));
    EXPECT_FALSE(shop_.isFreeDrawReady(SummonBox::equipment));
}

// Each refusal says what is wrong: no card yet, or today's reward taken.
TEST_F(ShopSandboxTest, AMonthCardPaysOnceADayAndOnlyOnceBought) {
    load(Profile::veteran);
    Vey_MonthCardData& cards = *findEntrance<Vey_MonthCardData>();
    // Settles before it reads the toast, so the text returned belongs to this claim and not to an
    // earlier step.
    const auto claim = [&] {
        cards.cs_monthVip_get_reward(MonthCard::little);
        settle();
        return toastText();
    };
    EXPECT_EQ(claim(), "还没有这张月卡");
    cards.cs_monthVip_buy(MonthCard::little);
    settle();
    EXPECT_EQ(cards.getRestDays(MonthCard::little), 30);
    EXPECT_EQ(claim(), "领取成功，获得50钻石");
    EXPECT_EQ(claim(), "今天已经领取过了");
}

// Per box, ten draws are paid in diamonds and one with a ticket. The rewards are taken after each
// draw, so the sizes 10 and 1 belong to one draw each. Diamonds fall by cost10 alone and tickets
// by one, which shows that neither draw touches the other's currency.
TEST_F(ShopSandboxTest, SummonsAndBoxesCostAndDeliver) {
    load(Profile::veteran);
    EXPECT_TRUE(shop_.hasBall() && shop_.hasStone() && shop_.hasTrainerCoin());
    for (const SummonBox kind : {SummonBox::monster, SummonBox::equipment, SummonBox::trainerEquipment}) {
        const Zan_ShopBoxTemplete& box = shop_.getBoxTemplete(kind);
        const int64_t diamonds = role_.getDiamonds();
        const uint32_t tickets = items_.getItemEntityCount(box.itemID);
        shop_.cs_box_shop(box.ID, DrawKind::tenByDiamonds);
        settle();
        EXPECT_THAT(shop_.takeRewardArray(), SizeIs(10));
        shop_.cs_box_shop(box.ID, DrawKind::oneByTicket);
        settle();
        EXPECT_THAT(shop_.takeRewardArray(), SizeIs(1));
        EXPECT_EQ(role_.getDiamonds(), diamonds - box.cost10);
        EXPECT_EQ(items_.getItemEntityCount(box.itemID), tickets - 1);
        EXPECT_EQ(box.needCallTimes, 9);
    }
    const uint32_t boxes = items_.getItemEntityCount(22003);
    shop_.cs_box_item(22003);
    shop_.cs_box_item_multi(22003, 10);
    settle();
    // One box from the single opening and ten from the multiple one make 11; the array checked
    // next holds the ten of the latter.
    EXPECT_EQ(items_.getItemEntityCount(22003), boxes - 11);
    EXPECT_THAT(shop_.getMultiRewardArray(), SizeIs(10));
}

// A purchase outlives a refresh asked for Zan_ExplorerShop::itemShopId and is forgotten when the
// mystery shop's own time comes.
TEST_F(ShopSandboxTest, APurchaseLastsUntilTheNextRoll) {
    load(Profile::veteran);
    const uint32_t vouchers = items_.getItemEntityCount(20031);
    shop_.buyResolveGoods();
    settle();
    EXPECT_EQ(items_.getItemEntityCount(20031), vouchers + 1);

    // A reference, so that the goods and refreshsec read below are those of the latest list.
    const Zan_MysterShopInfo& mystery = shop_.getMysteryShop();
    ASSERT_THAT(mystery.goods, SizeIs(8));
    shop_.cs_shop_buy(ShopId::mystery, mystery.goods[0]->goodsID, 1);
    settle();
    shop_.cs_shop_refresh(Zan_ExplorerShop::itemShopId);
    settle();
    settle();
    ASSERT_THAT(mystery.goods, SizeIs(8));
    EXPECT_TRUE(mystery.goods[0]->isSoldOut());

    const uint32_t due = mystery.refreshsec;
    // Goes one second past the roll: if it is due in 3600 seconds, 3601 pass.
    sandbox_.server().passTime(due - serverTime() + 1);
    settle();
    EXPECT_GT(mystery.refreshsec, due);
    EXPECT_FALSE(mystery.goods[0]->isSoldOut());
}

TEST_F(ShopSandboxTest, ASmashTakesTheToolsThatAreSwitchedOnAndHeld) {
    load(Profile::veteran);
    egg_.setItemTypeID(EggTool::goldenHammer);
    // Pushing a tool switches it on or off. The potion is pushed three times and ends on, but
    // behind the charm, because switching it off gave up its first place. Item 1 is not taken up.
    for (const uint32_t item : {EggTool::potion, 1u, EggTool::luckyCharm, EggTool::potion, EggTool::potion})
        egg_.pushUseItem(item);
    EXPECT_FALSE(egg_.isUsed(1));
    // Drops the requests of load(), so that the smash is the one message compared.
    sentIds();
    egg_.cs_goldenegg_smash();
    settle();
    // The hammer, 0x7D15, then two tools in the order in which they were last switched on: the
    // charm, then the potion.
    EXPECT_EQ(sentHex(), "526F 00007D15 0002 00007D17 00007D16");

    egg_.cs_goldenegg_shop();
    settle();
    const int32_t score = egg_.getScore();
    const Zan_ShopGoodsItem& goods = egg_.getScoreShopArray().at(0);
    shop_.cs_shop_buy(ShopId::eggScore, goods.goodsID, 2);
    settle();
    EXPECT_EQ(goods.realBuyNum, 2);
    // Enough for exactly the rest but not for one point more, so together the two checks pin the
    // remaining score to score - 2 * price.
    EXPECT_TRUE(Zan_ShopManager::isEngouCost(Currency::eggPoints, score - 2 * goods.price));
    EXPECT_FALSE(Zan_ShopManager::isEngouCost(Currency::eggPoints, score - 2 * goods.price + 1));
}

// A list asked for later does not move the activities' ends, and an activity that has ended pays nothing.
TEST_F(ShopSandboxTest, DiscountActivitiesEndWhenTheySaidAndThenRefuse) {
    load(Profile::veteran);
    sandbox_.push("discounts");
    settle();
    // Copies the end times out, since the manager's list is replaced when it is asked for again.
    const auto ends = [&] {
        std::vector<uint64_t> times;
        for (const p_activity_unit& activity : discounts_.getActivities()) times.push_back(activity.endTime);
        return times;
    };
    const std::vector<uint64_t> promised = ends();
    ASSERT_THAT(promised, SizeIs(2));
    sandbox_.server().passTime(2 * 3600);
    discounts_.cs_discount_activity_list();
    settle();
    EXPECT_EQ(ends(), promised);
    // Stops exactly at the last end listed: from that second on the activity refuses, not one
    // second later.
    sandbox_.server().passTime(static_cast<int64_t>(promised.back()) - sandbox_.server().now());
    discounts_.cs_discount_exchange(discounts_.getExchangeConfig().offers.front().ID);
    settle();
    EXPECT_EQ(toastText(), "活动暂时无法参加，请稍后再试");
}

// Two days of smashing, a day to spend the points, a day closed; each phase is pushed as it begins, and the
// point shops' daily refresh says nothing while the egg is closed.
TEST_F(ShopSandboxTest, TheGoldenEggPassesThroughItsPhasesAndTellsEachAsItBegins) {
    load(Profile::veteran);
    // Moves to the next midnight at UTC+8. At 10:00 there, 36,000 seconds of the day are gone and
    // 50,400 pass. At midnight itself the remainder is 0 and a whole day passes, so each call
    // moves on by one day.
    const auto toNextDay = [&] {
        constexpr int64_t day = 24 * 3600, hoursAhead = 8 * 3600;
        const int64_t now = sandbox_.server().now();
        sandbox_.server().passTime(day - (now + hoursAhead) % day);
        settle();
    };
    ASSERT_EQ(egg_.getStatus(), GoldenEggStatus::smashing);
    toNextDay();
    EXPECT_EQ(egg_.getStatus(), GoldenEggStatus::smashing);
    toNextDay();
    EXPECT_EQ(egg_.getStatus(), GoldenEggStatus::exchanging);
    // The points won are still there to be spent in this phase and fall to 0 when the egg closes.
    // Their end and the activity's are the same moment now.
    EXPECT_EQ(egg_.getScore(), 360u);
    EXPECT_EQ(static_cast<int64_t>(egg_.getScoreEndTime()), egg_.getActivityEndTime());
    toNextDay();
    EXPECT_EQ(egg_.getStatus(), GoldenEggStatus::closed);
    EXPECT_EQ(egg_.getScore(), 0u);
    EXPECT_FALSE(egg_.allowShow());
    // Covers the whole walk up to here, including the daily refresh that came while the egg was
    // closed.
    EXPECT_EQ(toastText(), "");
    toNextDay();
    EXPECT_EQ(egg_.getStatus(), GoldenEggStatus::smashing);
    EXPECT_TRUE(egg_.allowShow());
}

}  // namespace
