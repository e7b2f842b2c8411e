#include <gmock/gmock.h>

#include "Game/player/Vey_FunctionManager.h"
#include "Game/shop/Vey_MonthCardData.h"
#include "engine/core/Clock.h"
#include "tests/support/game/GameTest.h"

namespace {

class MonthCardTest : public testing::Test {
protected:
    MonthCardTest() { engine::setTimeZone(8 * 3600); }
    ~MonthCardTest() override { engine::setTimeZone(std::nullopt); }

    static int64_t at(int year, int month, int day, int hour, int minute) {
        std::tm time{};
        time.tm_year = year - 1900;
        time.tm_mon = month - 1;
        time.tm_mday = day;
        time.tm_hour = hour;
        time.tm_min = minute;
        return engine::fromLocalTime(time);
    }
};

// By the date and not the day of the year: New Year's Day is a new day, and a year later is no longer today.
TEST_F(MonthCardTest, AClaimCountsForItsOwnLocalDateOnly) {
    EXPECT_TRUE(isSameLocalDay(at(2026, 3, 1, 0, 1), at(2026, 3, 1, 23, 59)));
    EXPECT_FALSE(isSameLocalDay(at(2026, 3, 1, 23, 59), at(2026, 3, 2, 0, 0)));
    EXPECT_FALSE(isSameLocalDay(at(2026, 12, 31, 23, 59), at(2027, 1, 1, 0, 1)));
    EXPECT_FALSE(isSameLocalDay(at(2026, 5, 20, 12, 0), at(2027, 5, 20, 12, 0)));
}

class MonthCardPushTest : public GameTest {
protected:
    Vey_MonthCardData& cards_ = *findEntrance<Vey_MonthCardData>();
};

// The card's type, its days, then the granted record: five amounts (coins, trainer and monster
// experience, diamonds, reputation), the items and the monsters.
TEST_F(MonthCardPushTest, ACreditedCardNamesDiamondsFirstAndTheCurrenciesLast) {
    receiveHex(14703, "02 0005 00000000 00000000 00000000 00000000 00000000 0000 0000");
    EXPECT_EQ(cards_.getRestDays(MonthCard::little), 5);
    EXPECT_EQ(toastText(), "");

    receiveHex(14703, "01 001E 00000064 00000000 00000000 000003D4 00000000 0001 4E21 0001 00 0003 0000");
    EXPECT_EQ(cards_.getRestDays(MonthCard::big), 30);
    EXPECT_EQ(toastText(), "月卡到账：钻石980,精灵召唤券*3,金币100");
}

// A refusal is filed under the card of the last request: 4 offers the recharge page for that card, 5 has
// its own text, and the rest are numbered from a base, a base for buys and one for claims.
TEST_F(MonthCardPushTest, RefusalsAreToldForTheCardAskedFor) {
    const struct {
        MonthCard card;
        uint8_t result;
        std::string_view toast, box;
    } buys[] = {{MonthCard::little, 4, "", "钻石不足，无法购买月卡，是否充值？"},
                {MonthCard::big, 4, "", "钻石不足，无法购买至尊月卡，是否充值？"},
                {MonthCard::big, 5, "月卡还有剩余天数，暂时不能购买", ""},
                {MonthCard::little, 3, "月卡不存在", ""}};
    for (const auto& [card, result, toast, box] : buys) {
        cards_.cs_monthVip_buy(card);
        receive(MonthVipBuyResult{result});
        EXPECT_EQ(toastText(), toast) << int{result};
        EXPECT_THAT(boxText(), testing::HasSubstr(box)) << int{result};
        EXPECT_EQ(boxText().empty(), box.empty()) << int{result};
        EXPECT_FALSE(isWaiting());
        if (!box.empty()) tapButton("onBackClicked");
    }
    cards_.cs_monthVip_get_reward(MonthCard::big);
    receive(MonthVipGetRewardResult{2});
    EXPECT_EQ(toastText(), "今天已经领取过了");
    EXPECT_EQ(cards_.getLastGetTime(MonthCard::big), 0);
}

}  // namespace
