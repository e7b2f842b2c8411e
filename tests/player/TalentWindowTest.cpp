/*
 * Opens the talent window in a sandbox session on the veteran profile and plays it through its
 * buttons, and checks the refusal rule underneath by calling studyRefusal directly. The fixture's
 * constructor selects the half-learned talent, so a test begins there unless it selects another.
 * Taps and selections settle before the window's text or the sent messages are read.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/TalentRules.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/data/showRewards.h"
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class TalentWindow : public SandboxTest {
protected:
    /// The veteran's talents: at its top, at level 3 of 5, and behind two conditions.
    static constexpr int32_t mastered = 1, halfLearned = 2, locked = 9;

    TalentWindow() {
        startAs(Profile::veteran);
        window_ = make<Zan_LayerRoleTalent>();
        pushOverMainScene(*window_);
        select(halfLearned);
    }

    static const Zan_NatureTemplete& talent(int32_t natureID) {
        return *Zan_RoleTalentManager::getInstance()->getTempleteByNature(natureID);
    }
    void select(int32_t natureID) {
        window_->setNowNode(natureID);
        settle();
    }
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }

    Ref<Zan_LayerRoleTalent> window_;
};

TEST_F(TalentWindow, TheClientRefusesWhatCannotBePaidFor) {
    const auto refusal = [](int32_t natureID, int points, int items) {
        const auto text = studyRefusal(talent(natureID), points, items, serverTime());
        return text ? std::string(text->id) : "";
    };
    // The talent is at level 3, so the price is that of level 4. The points must exceed needPoint:
    // needPoint + 1 passes with 4 items, while exactly needPoint is refused although the items
    // suffice.
    const int needPoint = talent(halfLearned).getPointByPoint(4)->needPoint;
    EXPECT_EQ(refusal(halfLearned, needPoint + 1, 4), "");
    EXPECT_EQ(refusal(halfLearned, needPoint + 1, 3), "20000295");
    EXPECT_EQ(refusal(halfLearned, needPoint, 4), "20000341");
    EXPECT_EQ(refusal(mastered, 99, 99), "20000296");
    EXPECT_EQ(refusal(locked, 0, 99), "20000341");
}

TEST_F(TalentWindow, ALockedTalentNamesItsConditionsAndCannotBeStudied) {
    select(locked);
    EXPECT_THAT(textIn(window_), AllOf(HasSubstr("达到3级"), HasSubstr("达到1级")));
    screenshot("talents-locked");
    EXPECT_FALSE(talentOutlook(talent(locked), false, serverTime()).canStudy());
}

TEST_F(TalentWindow, DiamondsFinishARunningStudy) {
    const auto diamonds = Zan_RoleData::getInstance()->getDiamonds();
    press("onStudyClick");
    EXPECT_THAT(textIn(window_), AllOf(HasSubstr("立即完成"), HasSubstr("当前效果：\n全队生命+3000")));
    screenshot("talents-running");

    // The first press left a study running, so the same button now asks to finish it; confirming
    // below takes the 20 diamonds.
    press("onStudyClick");
    EXPECT_THAT(boxText(), HasSubstr("花费20钻石立即完成学习吗？（今日第1次，共10次）"));
    press(getText("10000014"));
    EXPECT_EQ(Zan_RoleData::getInstance()->getDiamonds(), diamonds - 20);
    EXPECT_THAT(textIn(window_), HasSubstr("当前效果：\n全队生命+4000"));
}

TEST_F(TalentWindow, AStudyThatEndsBehindTheQuestionIsNotTakenBack) {
    // The study ends in 3 seconds and the question opens while it still runs. After 4 seconds the
    // effect has risen to 4000 behind the open box, so confirming must give a toast and send no
    // TalentUndo.
    receive(TalentStudyResult{1, {204, static_cast<int32_t>(serverTime()) + 3}});
    settle();
    press("onBackPointClick");
    runSeconds(4);
    EXPECT_THAT(textIn(window_), HasSubstr("当前效果：\n全队生命+4000"));

    press(getText("10000014"));
    EXPECT_EQ(toastText(), getText("20000346"));
    EXPECT_THAT(sentIds(), testing::Not(Contains(TalentUndo::id)));
}

}  // namespace
