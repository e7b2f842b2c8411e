/*
 * Checks the talent manager without a window: requests are compared as hex, replies are fed in as
 * hex or as structs, and the outcome is read from the manager, the role and the toast. The clock
 * is pinned to a fixed time, because a study counts as finished by comparing its end time with the
 * server's.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "engine/platform/Files.h"
#include "tests/support/game/GameTest.h"

namespace {

constexpr int32_t now = 1'000'000;

// In the sample tree, talent 3 opens with talent 1 at level 2 and 20 points spent.
class TalentsTest : public GameTest {
protected:
    TalentsTest() { setServerTime(now); }

    const Zan_NatureTemplete& talent(int id) { return *talents.getTempleteByNature(id); }
    int32_t cooldownOf(int pointID) { return talents.getTempleteByPointID(pointID)->cooldownTime; }

    Zan_RoleData& role = *Zan_RoleData::getInstance();
    Zan_RoleTalentManager& talents = *Zan_RoleTalentManager::getInstance();
};

TEST_F(TalentsTest, RequestsAndTheProgressMatchTheWire) {
    talents.cs_talent_get_info();
    talents.cs_talnet_study(1);
    talents.cs_talent_undo(2);
    talents.cs_talent_cooldown(3);
    EXPECT_EQ(sentHex(), "3909 | 390C 00000001 | 390E 00000002 | 3910 00000003");

    // Three entries: 102 ending at 9, the unknown 39321 (0x9999), and 101 ending at 8. The unknown
    // one is skipped, level 2 wins although it comes before level 1, and 103, which is not listed,
    // keeps -1. Then follow 20 points left and level 60.
    receiveHex(14602, "0003 00000066 00000009 00009999 00000001 00000065 00000008 0014 0000003C");
    EXPECT_EQ(std::tuple(talent(1).nowActive, cooldownOf(102), cooldownOf(103)), std::tuple(2, 9, -1));
    EXPECT_EQ(std::pair(talents.getRestPoint(), talents.getUnLockLevel()), std::pair(20, 60));
}

TEST_F(TalentsTest, ATalentOpensWithFinishedStudiesAndSpentPoints) {
    receive(RoleUpdateLevel{61});
    EXPECT_EQ(talents.getMaxPoint(), 40);
    receive(TalentGetInfoReply{.points = {{102, now + 60}}, .restPoint = 20});
    EXPECT_FALSE(talent(3).checkIsUnlock());
    // Reaching the end time exactly already counts as finished.
    setServerTime(now + 60);
    EXPECT_TRUE(talent(3).checkIsUnlock());
    // Level 3 is now running, but the finished level 2 still meets the condition.
    receive(TalentStudyResult{1, {103, now + 600}});
    EXPECT_TRUE(talent(3).checkIsUnlock());
    receiveHex(10137, "0015");
    EXPECT_FALSE(talent(3).checkIsUnlock());

    EXPECT_FALSE((Zan_NatureLockData{.needID = 99}.isUnlock()));
    EXPECT_TRUE((Zan_NatureLockData{.needID = 2, .needPoint = 0}.isUnlock()));
}

TEST_F(TalentsTest, FinishingAndTakingBackActOnTheRequestedTalent) {
    receive(TalentGetInfoReply{.points = {{101, 5}, {102, now + 60}}});
    talents.cs_talent_cooldown(1);
    // The reply holds just a result code, so the talent has to come from the request before it.
    // Code 02 leaves the end time alone; 01 moves it 10 seconds into the past.
    receiveHex(14609, "02");
    EXPECT_EQ(cooldownOf(102), now + 60);
    receiveHex(14609, "01");
    EXPECT_EQ(cooldownOf(102), now - 10);
    EXPECT_EQ(role.getTalentstudyBuyTimes(), 1);

    talents.cs_talent_undo(1);
    receiveHex(14607, "02");
    receiveHex(14607, "01");
    EXPECT_EQ(std::pair(talent(1).nowActive, cooldownOf(101)), std::pair(1, now - 10));
    // The first surplus reply takes level 1 to 0; the second finds nothing left to take, and the
    // level must not go below 0.
    for (int surplus = 0; surplus < 2; ++surplus) receiveHex(14607, "01");
    EXPECT_EQ(talent(1).nowActive, 0);
    receiveHex(14609, "01");
}

TEST_F(TalentsTest, ARefusedStudyStillTellsThePriceOfFinishing) {
    for (const auto& [code, text] : {std::pair{"02", "20000295"}, {"03", "20000296"}, {"06", "20000312"}}) {
        // Behind the code come point 101, a 1, the price of 20 and the 5 purchases left. The last
        // two are stored even though the study is refused.
        receiveHex(14605, code + std::string("00000065 00000001 00000014 0005"));
        EXPECT_EQ(toastText(), getText(text));
    }
    EXPECT_EQ(std::tuple(talent(1).nowActive, talents.getNeedGold(), talents.getCanBuyTimes()),
              std::tuple(0, 20, 5));
}

TEST_F(TalentsTest, TheSampleTreeRefersOnlyToWhatExists) {
    EXPECT_EQ(talents.getNaturTempMap().size(), 12u);
    for (const auto& [id, listed] : talents.getNaturTempMap()) {
        EXPECT_EQ(std::ssize(listed.points), listed.max) << id;
        EXPECT_TRUE(engine::files().exists(listed.icon)) << id;
        for (const auto& lock : listed.preNature)
            EXPECT_TRUE(talent(lock.needID).getPointByPoint(lock.needPoint)) << id;
    }
}

}  // namespace
