/*
 * Drives battle result windows through whole scenes in the sandbox: a battle is started and jumped
 * to its end, then its window is checked by shown text, node positions, sent ids and button
 * presses. Most tests go through play, which starts the battle and calls finish; finish needs the
 * battle scene to be up before it can end it. Leaving a window has to bring back the scene the
 * fixture remembered, and loops over several battles leave each one before starting the next.
 */
#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/data/FightReward.h"
#include "Game/battle/data/startBattle.h"
#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/CampaignMessages.h"
#include "Game/pve/view/huarong/Zan_LayerResultHuaRong.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "Game/pvp/view/match3v3/Match3v3Cells.h"
#include "Game/pvp/view/match3v3/Vey_Layer3v3MatchResult.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ResultWindows : public SandboxTest {
protected:
    // Members are initialised in the order they are declared, so player_ must stay above home_:
    // startAs has to run before scene() is asked for the scene to come back to.
    ResultWindows() : player_(startAs(Profile::veteran)), home_(scene()) {}

    sc_fight fight(bool won) {
        return sandbox::makeFight(sandbox::ownSide(player_), sandbox::sideOf({2010, 0, 3020}), won);
    }
    Vey_LayerFightScene* battle() {
        // The battle is looked for as the scene's first child. The cast gives null when that child
        // is something else, but front() needs at least one child to be there.
        return dynamic_cast<Vey_LayerFightScene*>(scene()->getChildren().front().get());
    }
    /// Skips to the result, and lets its timeline play.
    void finish(std::string_view shot = {}) {
        runFrames(2);
        // A failed ASSERT returns from finish alone; the calling test carries on with its next
        // line.
        ASSERT_TRUE(battle());
        battle()->onMainOver();
        runSeconds(2);
        if (!shot.empty()) screenshot(fmt::format("result-{}", shot));
    }
    void play(FightKind kind, BattleSetup setup, std::string_view shot = {}) {
        startBattle(kind, std::move(setup));
        finish(shot);
    }
    void press(const std::string& button) {
        tapButton(button);
        runFrames(2);
    }
    bool isHome() { return scene() == home_; }

    sandbox::Player& player_;
    Weak<Scene> home_;
};

TEST_F(ResultWindows, AVictoryShowsItsPanelsInOrderAndPassesOverWhatDoesNotExist) {
    p_reward reward{
        .coin = 900, .roleExp = 70, .extraExp = 20, .stars = 3, .levelBefore = 79, .energyBefore = 41};
    reward.gerExpList = {{0, 5, 1}, {1, 900'000, 1}, {2, 5, 0}, {100, 5, 1}};
    reward.itemDrops = {
        {9, 1, 0, 1}, {10401, 1, 0, 1}, {20011, 1, 0, 3}, {22001, 1, 0, 1}, {20044, 1, 0, 12}};
    reward.gerDrops = {{0, 1, 4010}, {0, 1, 3020}};
    play(FightKind::campaign, {.fight = fight(true), .reward = reward, .repeatable = true}, "role-level");
    // The panels come one after another, so the +900 of the reward must not be on show while the
    // level panel is still up.
    EXPECT_THAT(shownText(), AllOf(HasSubstr("升级啦"), HasSubstr("\n40\n"), Not(HasSubstr("+900"))));
    press("onConfirmClicked");
    screenshot("result-monster-levels");
    press("onConfirmClicked2");
    screenshot("result-victory");
    // roleExp already includes the extra, so the two are shown apart: 70 - 20 gives +50, with
    // (+20) as its own text.
    EXPECT_THAT(shownText(),
                AllOf(HasSubstr("+900"), HasSubstr("+50"), HasSubstr("(+20)"), HasSubstr("岩角羊")));
    press("onBackClick");
    EXPECT_TRUE(isHome());
}

TEST_F(ResultWindows, ADefeatPaysNoCoinsAndOnlyADungeonIsFoughtAgain) {
    play(FightKind::campaign, {.fight = fight(false), .reward = p_reward{.coin = 900}});
    EXPECT_THAT(shownText(),
                AllOf(HasSubstr("召唤精灵"), Not(HasSubstr("+900")), Not(HasSubstr("再次挑战"))));
    EXPECT_NEAR(part(scene(), "m_pNodeBack")->getWorldBounds().center().x, engine::windowSize().width / 2, 1)
        << "返回 stands alone in the middle";
    press("onBackClick");

    sandbox_.setSilent(true);
    play(FightKind::campaign, {.fight = fight(false), .reward = p_reward{}, .repeatable = true}, "defeat");
    // Reading the ids also clears them, so the count below covers the press alone.
    sentIds();
    press("onFightClick");
    EXPECT_EQ(std::ranges::count(sentIds(), BattleChallenge::id), 1);
}

TEST_F(ResultWindows, OnlyTheArenaIsChallengedAgain) {
    sandbox_.setSilent(true);
    const p_result_ranking lost{.target = {.roleID = 7, .name = "对手", .level = 70, .roleRank = 87},
                                .oldRank = 120};
    play(FightKind::arena, {.fight = fight(false), .ranking = lost, .rewardNumbers = {350, 40}}, "arena");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("不变"), HasSubstr("+350"), HasSubstr("+40")));
    press("onFightClicked");
    EXPECT_THAT(sentIds(), testing::Contains(10804));

    play(FightKind::worldKing, {.fight = fight(false), .ranking = lost});
    press("onFightClicked");
    EXPECT_THAT(sentIds(), Not(testing::Contains(10804)));
    EXPECT_TRUE(isHome());
}

TEST_F(ResultWindows, OnlyARankingsResultIsLeftByATapBesideItsButtons) {
    for (const auto& [kind, leaves] : {std::pair{FightKind::arena, true},
                                       {FightKind::worldKing, true},
                                       {FightKind::campaign, false},
                                       {FightKind::winOrLose, false}}) {
        play(kind, {.fight = fight(false), .reward = p_reward{}, .ranking = p_result_ranking{}});
        tap(Point{320, 900});
        runFrames(2);
        EXPECT_EQ(isHome(), leaves) << static_cast<int>(kind);
        if (!isHome()) leaveBattle();
        runFrames(2);
    }
}

TEST_F(ResultWindows, AStreakTitleIsWonOnlyByLandingOnIt) {
    // The leading newline ties the number to the start of its text: a longer number that merely
    // ends in 10000 does not match.
    const std::tuple<uint16_t, uint16_t, const char*> cases[] = {
        {3, 0, "\n10000"}, {4, 6, "\n15000"}, {10, 3, "\n85000"}};
    const Vey_WorldKingConfigure& titles = *Vey_WorldKingConfigure::getInstance();
    for (const auto& [streak, ended, coins] : cases) {
        const p_result_ranking won{
            .result = 1, .newRank = 8, .oldRank = 12, .streak = streak, .endedStreak = ended};
        play(FightKind::worldKing, {.fight = fight(true), .ranking = won}, "world-king");
        EXPECT_THAT(shownText(), HasSubstr(coins));
        const Vey_WorldKingTitle* below = titles.queryTitleByNumber(streak);
        const Vey_WorldKingTitle* broken = titles.queryTitleByNumber(ended);
        ASSERT_TRUE(below) << streak;
        // The window can name the title of the ended streak as well as the one reached. When both
        // share a name, finding it proves nothing about the streak, so that case is passed over.
        // Otherwise the name must show exactly when the streak equals the title's own number, and
        // not when it lies beyond it.
        if (!broken || broken->title != below->title) {
            EXPECT_EQ(shownText().find(below->title) != std::string::npos, below->number == streak)
                << "streak " << streak << ", title " << below->title;
        }
        press("onBackClicked");
    }
}

TEST_F(ResultWindows, AnAutomaticBossAttackLeavesByItselfUnlessTheBossFell) {
    engine::settings().setBool(SettingKey::autoNanMan, true);
    play(FightKind::nanMan, {.fight = fight(true), .rewardNumbers = {1200, 35}}, "boss");
    // finish has already run two seconds; two more show that the window of a won boss fight stays
    // even with the automatic setting on.
    runSeconds(2);
    EXPECT_THAT(shownText(), AllOf(HasSubstr("+1200"), HasSubstr("\n2000\n")));
    press("onCallGerClick");
    // Only nanMan's setting was switched on above, so after a defeat its window goes by itself
    // while huLao's stays.
    for (const auto& [kind, leaves] : {std::pair{FightKind::nanMan, true}, {FightKind::huLao, false}}) {
        play(kind, {.fight = fight(false)});
        runSeconds(2);
        EXPECT_EQ(isHome(), leaves);
    }
}

TEST_F(ResultWindows, AHuaRongRunsLastFightIsReplayedAnyNumberOfTimesAndLeftOnce) {
    play(FightKind::huaRong, {.fight = fight(true), .reward = p_reward{.coin = 12}}, "huarong");
    EXPECT_THAT(shownText(), HasSubstr("+12"));
    press("onCallGerClick");

    engine::settings().setBool(SettingKey::autoHuaRong(Zan_RoleData::getInstance()->getUID()), true);
    // The window is shown directly, with no battle before it. Each pass presses replay and needs
    // finish to find a battle again. After two passes a single press must still reach home, so the
    // replays may not leave windows stacked behind them.
    show(make<Zan_LayerResultHuaRong>(BattleSetup{.fight = fight(false)}, false));
    for (int replay = 0; replay < 2; ++replay) {
        press("onReplayClick");
        runSeconds(0.5f);
        finish("huarong-run");
    }
    press("onCallGerClick");
    EXPECT_TRUE(isHome());
}

TEST_F(ResultWindows, AReplayIsAskedForAgainAndAUnionWarIsLeft) {
    int asked = 0;
    sc_fight record = fight(false);
    // The handler holds asked by reference, so asked has to outlive any window that may still call
    // it; here it lasts until the test ends.
    record.replayHandler = [&] { ++asked; };
    play(FightKind::replay, {.fight = record, .names = {{"对手", "云雀"}}}, "replay");
    press("onReplayClicked");
    EXPECT_EQ(asked, 1);

    play(FightKind::unionWar, {.fight = fight(false), .table = 2}, "union-war");
    press("onBackClicked");
    EXPECT_TRUE(isHome());
}

/// A row whose parts are all hidden is an empty band, however visible itself.
bool showsSomething(const Node& node) {
    // A node without children counts as soon as it is visible; one with children needs a child
    // that passes the same test, at any depth. A visible row holding two hidden labels gives
    // false.
    return node.isVisible() &&
           (node.getChildren().empty() || std::ranges::any_of(node.getChildren(), [](const Ref<Node>& child) {
                return showsSomething(*child);
            }));
}

TEST_F(ResultWindows, AVictorysBoardClosesUpWhereADefeatGivesItsAdvice) {
    for (const auto& [kind, gain] :
         {std::pair{FightKind::unionWar, "m_pScore"}, {FightKind::arena, "money"}}) {
        for (const bool won : {false, true}) {
            const p_result_ranking ranking{.result = static_cast<int8_t>(won), .newRank = 80, .oldRank = 87};
            play(kind, {.fight = fight(won), .ranking = ranking, .rewardNumbers = {350, 40}, .table = 2},
                 won ? "closed-up" : "advice");
            // The board is found two parents up from the gain node, so this holds only while the
            // layout keeps that node directly inside a row.
            const Node* board = part(scene(), gain)->getParent()->getParent();
            std::vector<engine::Rect> rows;
            for (const Ref<Node>& row : board->getChildren())
                if (showsSomething(*row)) rows.push_back(row->getBounds());
            // Highest top first, so each row is measured against the next one down. With y
            // pointing up, a row that ends at 200 above one topped at 185 leaves a band of 15; a
            // negative band is an overlap, and 30 or more is a hole.
            std::ranges::sort(rows, std::greater{}, &engine::Rect::top);
            ASSERT_GE(rows.size(), 2U);
            for (size_t below = 1; below < rows.size(); ++below) {
                const float band = rows[below - 1].bottom() - rows[below].top();
                EXPECT_GE(band, 0) << static_cast<int>(kind) << (won ? " won" : " lost") << ", row " << below;
                EXPECT_LT(band, 30) << static_cast<int>(kind) << (won ? " won" : " lost") << ", row "
                                    << below;
            }
            EXPECT_GE(rows.back().bottom(), 0) << "the board still frames its buttons";
            leaveBattle();
            runFrames(2);
        }
    }
}

TEST_F(ResultWindows, TheFootsButtonsStandInTheMiddleWhicheverOfThemShow) {
    for (const FightKind kind : {FightKind::arena, FightKind::worldKing}) {
        for (const bool won : {true, false}) {
            const p_result_ranking ranking{.result = static_cast<int8_t>(won), .newRank = 80, .oldRank = 87};
            play(kind, {.fight = fight(won), .ranking = ranking, .rewardNumbers = {350, 40}, .table = 2},
                 won ? "foot-won" : "foot-lost");
            const Node* foot = part(scene(), "back")->getParent();
            // Stays empty until the first visible button, because a union begun with a zero
            // rectangle would stretch to the origin and shift the centre.
            std::optional<engine::Rect> shown;
            for (const Ref<Node>& button : foot->getChildren())
                if (button->isVisible())
                    shown = shown ? shown->united(button->getBounds()) : button->getBounds();
            ASSERT_TRUE(shown);
            // A defeat shows a group wider than 400 and a victory a narrower one, so the centring
            // below is tested on both widths.
            EXPECT_EQ(shown->size.width > 400, !won) << static_cast<int>(kind);
            EXPECT_NEAR(shown->center().x, foot->getContentSize().width / 2, 1)
                << static_cast<int>(kind) << (won ? " won" : " lost");
            leaveBattle();
            runFrames(2);
        }
    }
}

TEST_F(ResultWindows, AMatchOfThreeIsSkippedWholeAndWatchedAgain) {
    // Builds three members with running ids, from first to first + 2. Each has a power of 1000,
    // which adds up to the 3000 expected on the result.
    const auto team = [](uint32_t first, bool dead) {
        std::vector<Vey_3v3MatchMember2> members;
        for (uint32_t id = first; id < first + 3; ++id) {
            const sandbox::Townsperson person = sandbox::townsperson(id);
            members.push_back(
                {{.roleID = id, .fightPower = 1000, .title = 1, .level = 60, .roleName = person.name}, dead});
        }
        return members;
    };
    // The braces hold a count and a value, which makes three copies of one won fight.
    GroupBattleSetup match{
        .fights = {3, fight(true)}, .selfSide = team(1, false), .otherSide = team(4, true)};
    for (const bool paid : {false, true}) {
        // The first round has no gain, and its window must offer the replay text in place of
        // coins; the second reuses the match with a gain added.
        if (paid) match.gain = {{.isWin = true, .addCoin = 500, .oldRank = 9, .newRank = 4}};
        startGroupBattle(match);
        // The first viewing ends with a replay, which has to begin again at the banner, so the
        // same steps run twice; the second ends at home.
        for (int viewing = 0; viewing < 2; ++viewing) {
            runSeconds(1);
            screenshot("result-3v3-banner");
            ASSERT_TRUE(
                runUntil([] { return shownText().find("点击屏幕显示详情") != std::string::npos; }, 20));
            tap(Point{320, 480});
            screenshot("result-3v3-duel");
            press("OneKeySkipClick");
            runSeconds(2);
            screenshot(paid ? "result-3v3" : "result-3v3-replay");
            EXPECT_THAT(shownText(), AllOf(HasSubstr("3000"), HasSubstr(paid ? "金币x500" : "战斗回放")));
            press(viewing == 0 ? "onReplayClicked" : "onBackClicked");
        }
        EXPECT_TRUE(isHome());
    }
}

// The rank is written only when it moved; a kept rank shows the panel that says so, and its number stays as
// the layout drew it.
TEST_F(ResultWindows, AMatchOfThreeWritesTheNewRankOnlyWhenItMoved) {
    for (const auto& [newRank, shown] : {std::pair{4u, "4"}, std::pair{9u, ""}}) {
        GroupBattleSetup match;
        match.gain = {{.isWin = newRank < 9, .oldRank = 9, .newRank = newRank}};
        const auto window = make<Vey_Layer3v3MatchResult>(match, [] {});
        const bool kept = newRank == 9;
        EXPECT_EQ(part(window.get(), "m_pNodeRankNoChange")->isVisible(), kept);
        EXPECT_EQ(part(window.get(), "m_pNodeRankChange")->isVisible(), !kept);
        EXPECT_EQ(part<Label>(window.get(), "m_pTTFRank")->getText(), shown) << newRank;
    }
}

TEST_F(ResultWindows, TheMatchsRowsKeepNamesOutOfTheMarkup) {
    const uint32_t now = serverTime();
    // Three days and one second ago must read as three days, and a time in the future as today.
    // The winner's name looks like markup and has to appear as plain text.
    const Ref<Node> rows[] = {
        make<Vey_3v3RankUnit>(
            Vey_3v3RankMember{{.roleID = 5, .title = 1, .level = 70, .roleName = "追风"}, 980, 2}),
        make<Vey_3v3ReportUnit>(Vey_3v3Record{
            .time = now - 3 * 86400 - 1, .isWin = true, .selfNames = {"甲", "乙"}, .otherNames = {"丙"}}),
        make<Vey_3v3ReportUnit>(
            Vey_1v3Record{.time = now + 999'999, .winName = "<prop ff0000ff-90>", .godName = "丁"})};
    for (float y = 700; const Ref<Node>& row : rows) show(row)->setPosition({320, std::exchange(y, y - 180)});
    screenshot("result-3v3-rows");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("3天前"), HasSubstr("今日"), HasSubstr("ff0000ff-90")));
}

}  // namespace
