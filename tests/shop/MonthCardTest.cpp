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

}  // namespace
