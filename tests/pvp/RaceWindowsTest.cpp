/*
 * Opens the windows of the race on one Vey_PerfectRaceInterface and checks their rows, texts,
 * buttons and requests. Replies reach the interface through receive, and the open window, which
 * has the interface as its data source, has to follow. The list windows turn fights into rows of
 * titles, fights, rounds and congratulations, which rowsOf flattens into strings. Reading the sent
 * requests clears them, and many checks need a few frames to run first.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/view/RaceCells.h"
#include "Game/pvp/race/view/RaceFinalsWindows.h"
#include "Game/pvp/race/view/Vey_LayerPerfectRaceMain.h"
#include "Game/pvp/race/view/Vey_LayerPerfectRaceRule.h"
#include "Game/pvp/race/view/Zan_Layerkingrule.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds a fight of group 3 with one replay id for each result, counted from 50, so that no round
// is lost for want of a replay. The step is the first argument because it decides the titles.
Vey_RaceRecord fight(uint8_t step, std::vector<uint8_t> results, std::string atk = "攻",
                     std::string def = "守") {
    Vey_RaceRecord record{.atkName = std::move(atk), .defName = std::move(def), .step = step, .groupId = 3};
    record.roundResults = std::move(results);
    for (size_t round = 0; round < record.roundResults.size(); ++round)
        record.recordUIDs.push_back(50 + round);
    return record;
}

/// The titles and congratulations of a list, and a "fight" or "round" for each other row, in order.
std::vector<std::string> rowsOf(const RaceRecordWindow& window) {
    std::vector<std::string> rows;
    for (const RaceListItem& item : window.getItems()) {
        if (const auto* text = std::get_if<std::string>(&item))
            rows.push_back(*text);
        else
            rows.push_back(std::holds_alternative<Vey_RaceRecord>(item) ? "fight" : "round");
    }
    return rows;
}

// Logs a player in and gives the tests one race interface. The interface is a member, so it
// already exists when the constructor's body receives the login.
class RaceWindowsTest : public WidgetTest {
protected:
    RaceWindowsTest() {
        Zan_RoleData::getInstance();
        receive(RoleInfoReply{{.uid = 3'000'777, .name = "云雀", .sex = 1, .level = 80}});
        // The race times used below, 5000 and 6000, lie after this moment, so a step's end is
        // still ahead.
        setServerTime(1000);
        // Drops what the set-up sent, so that a test finds its own requests alone.
        sentIds();
    }

    // Gives the window its data before it is shown, then runs two frames so that its first rows
    // are built. The Ref passed in ends with this call, so the returned pointer is good only while
    // the scene holds the window; after removeFromParent it must not be used.
    template <class Window>
    Window* open(Ref<Window> window) {
        EXPECT_TRUE(window->setDataSource(race.get()));
        show(window);
        runFrames(2);
        return window.get();
    }

    void receiveInfo(uint8_t step, std::vector<Vey_RacePos> places) {
        receive(RaceInfoReply{.step = step, .timeStap = 5000, .raceList = std::move(places), .groupId = 3});
    }

    Ref<Vey_PerfectRaceInterface> race = make<Vey_PerfectRaceInterface>();
};

TEST_F(RaceWindowsTest, AGroupsPagesStartSectionsOnlyWhereTheRoundRisesByOne) {
    auto* window = open(make<Vey_LayerGroupHistoryRecord>(3));
    window->selectGroup(3);
    EXPECT_EQ(sentHex(), "345C 00 03 0000 0014");
    // The steps 1, 2, 4 give two titles: 2 follows 1 by one and starts a section, 4 skips a step
    // and joins the section above it. The fight of step 1 also brings the congratulations. Its
    // results {0, 1} give both rounds to the defender, who attacks in round 1.
    receive(RaceHistoryReply{0, 3, {fight(1, {0, 1}), fight(2, {1, 0}), fight(4, {1, 0})}});
    EXPECT_THAT(rowsOf(*window), ElementsAre("-----恭喜守小组出线,进入决赛-----", "----------2进1-----------",
                                             "fight", "----------4进2-----------", "fight", "fight"));
    receive(RaceHistoryReply{0, 5, {fight(1, {1})}});
    EXPECT_EQ(window->getItems().size(), 6u) << "another group's page is not listed";
}

// A page for a group no longer chosen answers its request too, so the next page is still asked for.
TEST_F(RaceWindowsTest, PagingGoesOnAfterAPageOfAnotherGroup) {
    auto* window = open(make<Vey_LayerGroupHistoryRecord>(3));
    // Two requests are now out, one for each group, and group 3 is the chosen one.
    window->selectGroup(5);
    window->selectGroup(3);
    sentIds();
    // Twenty fights fill a page, so more may follow, but the answer for group 5 is still missing
    // and holds the next request back.
    receive(RaceHistoryReply{0, 3, std::vector<Vey_RaceRecord>(20, fight(3, {1}))});
    runFrames(2);
    EXPECT_THAT(sentIds(), IsEmpty()) << "the first group's request is still out";
    // The empty page belongs to group 5. It settles the open request but must not end the paging
    // of group 3, whose next page starts at row 20, or 0014.
    receive(RaceHistoryReply{0, 5, {}});
    window->dirty();
    runFrames(2);
    EXPECT_EQ(sentHex(), "345C 00 03 0014 0014");
}

// A short page is the group's last: the rows near the end, built again by its redraw, ask for no more.
TEST_F(RaceWindowsTest, AShortPageEndsThePaging) {
    auto* window = open(make<Vey_LayerGroupHistoryRecord>(3));
    window->selectGroup(3);
    sentIds();
    receive(RaceHistoryReply{0, 3, std::vector<Vey_RaceRecord>(20, fight(3, {1}))});
    runFrames(2);
    EXPECT_EQ(sentHex(), "345C 00 03 0014 0014");
    // The page of five ends the paging, and the empty one that follows must not start it again.
    for (const size_t last : {5u, 0u}) {
        receive(RaceHistoryReply{3, 3, std::vector<Vey_RaceRecord>(last, fight(3, {1}))});
        window->dirty();
        runFrames(3);
        EXPECT_THAT(sentIds(), IsEmpty()) << last;
    }
    // Choosing the group that is already chosen still resets the start row to 0 and forgets that
    // the end was reached.
    window->selectGroup(3);
    EXPECT_EQ(sentHex(), "345C 00 03 0000 0014") << "choosing the group again starts over";
}

TEST_F(RaceWindowsTest, TheLiveListKeepsItsLatestTenAndTitlesARoundOnce) {
    auto* window = open(make<Vey_LayerGroupRecordLive>());
    // Opening the window sends 13414 and removing it sends 13415, so both ends are checked to keep
    // the pair matched.
    EXPECT_THAT(sentIds(), ElementsAre(13414));
    receive(RaceNewFight{fight(7, {1})});
    EXPECT_THAT(rowsOf(*window), ElementsAre("---------128进64---------", "fight"));
    // The title and the first fight make two rows, and twelve more would make fourteen; the oldest
    // ones go until ten are left.
    for (int push = 0; push < 12; ++push) receive(RaceNewFight{fight(7, {1})});
    EXPECT_EQ(window->getItems().size(), 10u);
    // A title, a fight and congratulations come in while one row goes out: 10 - 1 + 3 is 12. The
    // limit of ten can thus be passed for a while.
    receive(RaceNewFight{fight(1, {0})});
    EXPECT_EQ(window->getItems().size(), 12u) << "one row goes for a push that brings three";
    EXPECT_EQ(rowsOf(*window).back(), "恭喜守在第3组出线，进入决赛阶段");
    window->removeFromParent();
    runFrames(1);
    EXPECT_THAT(sentIds(), ElementsAre(13415));

    auto* again = open(make<Vey_LayerGroupRecordLive>());
    // In a newly opened window a first fight of step 1 gets no title, unlike the same step after
    // fights of step 7 above.
    receive(RaceNewFight{fight(1, {1})});
    EXPECT_THAT(rowsOf(*again), ElementsAre("fight", "恭喜攻在第3组出线，进入决赛阶段"));
    // A push for group 9 adds no row.
    receive(RaceNewFight{{.groupId = 9}});
    EXPECT_EQ(again->getItems().size(), 2u);
}

TEST_F(RaceWindowsTest, TheFinalsLiveKeepsEveryFightAndNamesItsWinner) {
    receiveInfo(23, {});
    auto* window = open(make<Vey_LayerFinalRecordLive>());
    // A finals fight is spread into its rounds, followed by one line for the winner. {1, 1, 0}
    // goes to the defender 2 to 1, and {1, 0} below gives both rounds to its attacker.
    receive(RaceNewFight{fight(0, {1, 1, 0})});
    receive(RaceNewFight{fight(0, {1, 0}, "甲", "乙")});
    // A fight without rounds adds neither rows nor congratulations, although such a fight would
    // count as its attacker's.
    receive(RaceNewFight{fight(0, {})});
    EXPECT_THAT(rowsOf(*window), ElementsAre("round", "round", "round", "恭喜守在决赛中胜出", "round",
                                             "round", "恭喜甲在决赛中胜出"));
}

TEST_F(RaceWindowsTest, AFinalsFightShowsItsWinnerFirstAndItsFirstRoundLast) {
    // The defender wins this fight 2 to 1, so the window has to put him on the attacker's side of
    // the header. An attacker's win would not show the difference.
    auto* window = open(make<Vey_LayerFinalHistoryRecord>(fight(0, {1, 1, 0})));
    EXPECT_EQ(part<Label>(window, "ttf_role_atk")->getText(), "守");
    EXPECT_EQ(part<Label>(window, "ttf_atk_score")->getText(), "2");
    EXPECT_EQ(part<Label>(window, "ttf_role_def")->getText(), "攻");
    EXPECT_EQ(part<Label>(window, "ttf_def_score")->getText(), "1");
    // The rounds are listed from the latest to the first, so the id 50 of round 0 stands at the
    // end.
    const auto& last = std::get<Vey_RaceRoundRecord>(window->getItems().back());
    EXPECT_EQ(last.recordUID, 50u);
}

TEST_F(RaceWindowsTest, OwnFightsOfTheFinalsHaveAnEmptyTitle) {
    auto* window = open(make<Vey_LayerSelfRaceRecord>());
    EXPECT_THAT(sentIds(), ElementsAre(13427));
    // Step 0 opens a section with an empty title, and step 12 after it stays in that section, so
    // no third title appears.
    receive(RaceSelfRecordReply{{fight(2, {1}), fight(0, {1}), fight(12, {1})}});
    EXPECT_THAT(rowsOf(*window), ElementsAre("----------4进2-----------", "fight", "", "fight", "fight"));
    receive(RaceSelfRecordReply{});
    EXPECT_EQ(window->getItems().size(), 5u) << "an empty list leaves the window as it was";
}

TEST_F(RaceWindowsTest, TheBracketDrawsHeadsInOrderAndLightsTheWinnersPath) {
    receiveInfo(20, {{.roleId = 1, .roleName = "一", .pos = 1},
                     {.roleId = 2, .roleName = "二", .pos = 2},
                     {.roleId = 2, .roleName = "二", .pos = 9},
                     {.roleId = 2, .roleName = "二", .pos = 15}});
    auto* window = open(make<Vey_LayerPerfectRaceMain>());
    EXPECT_FALSE(part(window, "line_1")->isVisible());
    EXPECT_TRUE(part(window, "line_2")->isVisible());
    EXPECT_FALSE(part(window, "line_3")->isVisible());
    EXPECT_FALSE(part(window, "line_4")->isVisible());
    EXPECT_THAT(part(window, "m_pNode2")->getChildren(), testing::SizeIs(1));
    EXPECT_THAT(part(window, "m_pNode3")->getChildren(), IsEmpty());
    EXPECT_THAT(part(window, "m_pNode9")->getChildren(), IsEmpty()) << "the champion waits for all eight";
    EXPECT_TRUE(part(window, "btn1")->isVisible());
    EXPECT_FALSE(part(window, "btn2")->isVisible());
    EXPECT_TRUE(part(window, "btn_guess")->isVisible());

    // A status push without a new info must be enough to change an open window: the guess button
    // shown at step 20 goes at step 19, along with the live button and the time.
    receive(RaceNewStatus{19, 6000});
    runFrames(2);
    EXPECT_FALSE(part(window, "btn_guess")->isVisible());
    EXPECT_FALSE(part(window, "btn_live")->isVisible());
    EXPECT_FALSE(part(window, "ttf_time")->isVisible());
}

TEST_F(RaceWindowsTest, AGuessNeedsANamedFinalist) {
    // Place 1 is taken, but its player has no name, and that alone makes the tap end in a toast
    // instead of a request.
    receiveInfo(18, {{.roleId = 1, .pos = 1}});
    open(make<Vey_LayerPerfectRaceMain>());
    tapButton("onGuessClicked");
    EXPECT_EQ(toastText(), "决赛选手尚未产生，暂时不能竞猜");
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(RaceWindowsTest, AReplayIsAskedForAgainWithItsNamesOrSaidToHaveExpired) {
    auto* window = open(make<Vey_LayerFinalHistoryRecord>(fight(0, {1, 0})));
    Vey_FunctionManager::getInstance();
    // The window remembers this replay id. The call without arguments at the end sends the same
    // request, with 50 written as 32 in hex, even though the first try failed.
    window->onRecrodRequest(50, "攻", "守");
    EXPECT_EQ(sentHex(), "345E 0000000000000032");
    EXPECT_TRUE(isWaiting());
    // The refusal must also end the waiting state, or the player could not go on.
    receive(RaceReplayReply{RaceReplayReply::expired});
    EXPECT_EQ(toastText(), "战报已过期");
    EXPECT_FALSE(isWaiting());
    window->onReplayCallBack();
    EXPECT_EQ(sentHex(), "345E 0000000000000032");
}

TEST_F(RaceWindowsTest, TheRuleTextComesFromTheRaceTable) {
    EXPECT_THAT(Vey_LayerPerfectRaceRule::getRuleString(), HasSubstr("<prop ffffd75e-26>赛程"));
    EXPECT_TRUE(race->createRuleDialog());
}

TEST_F(RaceWindowsTest, TheKingRuleWindowOpensNothingOnceClosed) {
    auto* rule = show(make<Zan_Layerkingrule>());
    runFrames(1);
    // Registers for the race info, then closes before the info comes. The frame after the removal
    // lets the closing finish, so the late reply meets a window that is gone and must not bring up
    // the sign-up text.
    rule->regestRaceInfo();
    rule->removeFromParent();
    runFrames(1);
    receiveInfo(1, {});
    runFrames(1);
    EXPECT_THAT(shownText(), testing::Not(HasSubstr("报名")));
}

}  // namespace
