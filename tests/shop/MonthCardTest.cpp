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
    EXPECT_EQ(toastText(), "月卡到账：钻石980,精灵球*3,金币100");
}

// Both needs, the days left, the last buys and claims, the activity's times, the days of a card, the open
// level, both daily amounts, both reward records and the two payment flags. A need above 32767 is kept as
// the signed number that it reads as.
TEST_F(MonthCardPushTest, TheCardsAreReadFieldByField) {
    receiveHex(14702,
               "FC18 012C 0000001E 00000000 00000010 00000020 00000030 00000040 00000050 00000060 1E 1F 000A"
               "0078 0032"
               "00000000 00000000 00000000 00000078 00000000 0000 0000"
               "00000000 00000000 00000000 00000032 00000000 0001 4E21 0001 00 0002 0000"
               "01 00");
    const MonthVipInfoReply& info = cards_.getInfo();
    EXPECT_EQ(info.bigNeedGold, -1000);
    EXPECT_EQ(info.littleNeedGold, 300);
    EXPECT_EQ(cards_.getRestDays(MonthCard::big), 30);
    EXPECT_EQ(cards_.getRestDays(MonthCard::little), 0);
    EXPECT_EQ(info.lastBuyBigTime, 0x10);
    EXPECT_EQ(info.lastBuyLittleTime, 0x20);
    EXPECT_EQ(cards_.getLastGetTime(MonthCard::big), 0x30);
    EXPECT_EQ(cards_.getLastGetTime(MonthCard::little), 0x40);
    EXPECT_EQ(info.startTime, 0x50);
    EXPECT_EQ(info.endTime, 0x60);
    EXPECT_EQ(info.onceBigDay, 30);
    EXPECT_EQ(info.onceLittleDay, 31);
    EXPECT_EQ(info.openLevel, 10);
    EXPECT_EQ(info.everyDayBigGold, 120);
    EXPECT_EQ(info.everyDayLittleGold, 50);
    EXPECT_EQ(info.bigRewardInfo.gold, 120);
    EXPECT_EQ(info.littleRewardInfo.gold, 50);
    ASSERT_EQ(info.littleRewardInfo.itemArray.size(), 1u);
    EXPECT_EQ(info.littleRewardInfo.itemArray[0].itemTypeID, 20001);
    EXPECT_EQ(info.isPayBig, 1);
    EXPECT_EQ(info.isPayLit, 0);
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
