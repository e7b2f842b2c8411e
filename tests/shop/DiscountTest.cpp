#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/DiscountRules.h"
#include "Game/shop/view/discount/Vey_LayerDiscount.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre, testing::Field;

constexpr uint32_t now = 100'000;
constexpr auto pay = DiscountType::pay, exchange = DiscountType::exchange;

p_activity_unit activity(uint32_t id, DiscountType type, uint64_t end, uint32_t paid = 0) {
    return {id, id + 100, now - 10, end, type, paid};
}

class DiscountTest : public WidgetTest {
protected:
    DiscountTest() {
        setScreen({640, 960});
        setServerTime(now);
        Zan_RoleData::getInstance();
        Vey_DiscountManager::getInstance();
        receive(RoleInfoReply{{.uid = 7}});
    }
    void offer(uint32_t paysLeft, uint32_t exchangesLeft, p_sell_reward_unit gains = {.coinNum = 5}) {
        receive(DiscountPayActivityInfoReply{1, {"充值有礼", {{1, 300, gains, 1 - paysLeft, 1}}, 31}});
        receive(DiscountExchangeInfoReply{
            1, {"限时兑换", {{2, {.goldNum = 50}, gains, 3 - exchangesLeft, 3}}, 32}});
    }
    void list(std::vector<p_activity_unit> activities) {
        receive(DiscountActivityListReply{1, std::move(activities)});
        sentIds();
    }
    static const p_activity_unit* choose() {
        return chooseDiscount(*Vey_DiscountManager::getInstance(), now);
    }
    Vey_LayerDiscount* open(const p_activity_unit& chosen) {
        auto* window = show(Vey_LayerDiscount::create(chosen));
        runFrames(2);
        return window;
    }
};

TEST_F(DiscountTest, TheButtonPicksTheFirstToEndOfThoseWithSomethingLeft) {
    const struct {
        uint32_t paysLeft, exchangesLeft;
        std::vector<p_activity_unit> activities;
        uint32_t chosen;  // 0 for none
    } cases[] = {
        {1, 1, {activity(1, pay, now + 50), activity(2, exchange, now + 90)}, 1},
        {1, 1, {activity(1, pay, now + 90), activity(2, exchange, now + 90)}, 2},
        {0, 1, {activity(1, pay, now + 50), activity(2, exchange, now + 90)}, 2},
        {1, 0, {activity(1, pay, now + 50), activity(2, exchange, now + 90)}, 0},
        {1, 1, {activity(1, exchange, now + 50), activity(2, exchange, now + 20)}, 0},
        {1, 1, {activity(1, pay, now - 5), activity(2, pay, now + 90)}, 2},
        {1, 1, {activity(1, pay, now)}, 0},
    };
    for (const auto& [paysLeft, exchangesLeft, activities, chosen] : cases) {
        list(activities);
        offer(paysLeft, exchangesLeft);
        const p_activity_unit* picked = choose();
        EXPECT_EQ(picked ? picked->activityID : 0, chosen) << "case of " << chosen;
    }
}

TEST_F(DiscountTest, APriceListsCurrenciesThenMonstersThenItems) {
    const p_sell_reward_unit unit{
        .goldNum = 2, .coinNum = 1, .items = {{20011, 3}}, .gers = {{5040, 1, 2, 0}}};
    EXPECT_THAT(saleEntries(unit),
                ElementsAre(Field(&ActivityEntry::typeID, 20007), Field(&ActivityEntry::typeID, 20008),
                            Field(&ActivityEntry::typeID, 5040), Field(&ActivityEntry::typeID, 20011)));
}

TEST_F(DiscountTest, APayPageTellsWhetherTheTargetIsReached) {
    offer(1, 1);
    Vey_LayerDiscount* below = open(activity(1, pay, now + 90061, 120));
    screenshot("discount-pay");
    EXPECT_EQ(words(part(below, "number")), "120/300");
    EXPECT_EQ(part<Button>(below, "PayBtn")->getTitle(), "充值");
    EXPECT_FALSE(part(below, "ActivityTimeNode")->isVisible());
    EXPECT_EQ(words(part(below, "time")), "01天01时01分01秒");
    below->removeFromParent();

    Vey_LayerDiscount* reached = open(activity(1, pay, now + 2, 300));
    EXPECT_EQ(part<Button>(reached, "PayBtn")->getTitle(), "兑换");
    EXPECT_EQ(words(part(reached, "activitytimes")), "1/1");
    runSeconds(2.5f);
    EXPECT_EQ(words(part(reached, "time")), "活动已结束");
    EXPECT_FALSE(part<Button>(reached, "PayBtn")->isEnabled());
}

TEST_F(DiscountTest, TheNoTipBoxIsKeptPerRoleAndActivity) {
    offer(1, 1);
    Vey_LayerDiscount* window = open(activity(4, exchange, now + 60));
    tapButton("onNoTipClick");
    EXPECT_TRUE(part<MenuItem>(window, "notshowcheck")->isSelected());
    EXPECT_TRUE(engine::settings().getBool("7104"));
    EXPECT_FALSE(engine::settings().getBool("7105"));
    EXPECT_FALSE(engine::settings().getBool("8104"));
}

TEST_F(DiscountTest, AShortExchangeOffersARechargeInstead) {
    offer(1, 1);
    receive(RoleInfoReply{{.uid = 7, .gold = 49}});
    sentIds();
    open(activity(4, exchange, now + 60));
    tapButton("onExchangeClicked");
    EXPECT_THAT(boxText(), testing::HasSubstr("钻石不足"));
    EXPECT_TRUE(sentIds().empty());
}

}  // namespace
