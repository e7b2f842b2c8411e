/*
 * Drives the finals windows as a player would: replies fill the shared managers, buttons are
 * tapped, frames are run, and the tests then read the widgets, the toasts and the bytes sent. The
 * fixture logs a player in, fixes the server clock and shows a home window on which the bracket is
 * pushed. Windows are looked up by type in the scene, because taps and replies open them out of
 * the test's reach. A few frames have to run after each opening or closing before the scene is
 * searched.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/finals/view/FinalsCells.h"
#include "Game/pvp/finals/view/Vey_LastAlienWar.h"
#include "Game/pvp/finals/view/Vey_LayerLastAlienGuess.h"
#include "Game/pvp/tournament/Vey_LayerGroupInfo.h"
#include "Game/pvp/tournament/Vey_NodePerfectRacePlayerHead.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/Button.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using enum FinalsStatus;

// This id lies outside those that fighter gives out, so no list contains the logged-in player by
// accident.
constexpr uint32_t self = 1000007;

/// Players 3000001 to 3000008 of the fourth server.
Vey_RaceFighter fighter(uint32_t number) {
    return {.roleId = 3'000'000 + number, .roleName = "选手" + std::to_string(number), .roleLevel = 60};
}

class AlienFinalsWindowsTest : public WidgetTest {
protected:
    AlienFinalsWindowsTest() {
        // The role data is created before the reply that fills it, and both entrance and role are
        // in place before the finals manager is first fetched.
        Zan_RoleData::getInstance();
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .sex = 1, .level = 80}});
        Vey_FunctionManager::getInstance()->insertFunction(make<Vey_WorldKingInterface>());
        Vey_LastAlienWarDataManager::getInstance();
        setServerTime(100000);
        home_ = show(make<Zan_LayerWindow>());
        // Drops the requests made during the setup, so that the first sentHex of a test shows that
        // test's own.
        sentIds();
    }

    void receivePlayers(uint8_t type, uint8_t group, std::vector<uint32_t> numbers) {
        AlienFinalsListReply reply{type, group};
        for (uint32_t number : numbers) reply.fighters.push_back(fighter(number));
        receive(reply);
    }
    // The phase ends 3661 seconds after the fixture's clock, which the bracket shows as 01时01分01秒.
    // Messages and requests caused by the reply are cleared, so tests start counting from here.
    void phase(FinalsStatus status, uint8_t round) {
        receive(AlienFinalsInfoReply{status, round, 100000 + 3661});
        // No list that it asks for comes.
        Zan_Message::removeALLMessage();
        sentIds();
    }
    // Looks the window up again after two frames instead of returning the one it made, because the
    // bracket may have closed itself by then. The result is null in that case, so tests assert it
    // before use.
    Vey_LastAlienWar* open() {
        home_->pushLayer(make<Vey_LastAlienWar>(), Push::onTop);
        runFrames(2);
        return findShown<Vey_LastAlienWar>();
    }
    template <class T>
    T* findShown() {
        return find<T>(scene());
    }
    // Searches depth first and returns the first match, or null if there is none. The root itself
    // is not considered, only what lies below it.
    template <class T>
    static T* find(const Node* root) {
        for (Node* child : root->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
            if (T* found = find<T>(child)) return found;
        }
        return nullptr;
    }
    // The name has to be one that the current layout has, since the part found is used straight
    // away.
    static bool shown(const Node* root, std::string_view name) { return part(root, name)->isVisible(); }

    Zan_LayerWindow* home_ = nullptr;
};

TEST_F(AlienFinalsWindowsTest, BeforeTheFinalsTheWindowClosesOnceItIsInPlace) {
    // No phase has been received, so the window removes itself during the frames that open runs.
    // The home window below it has to survive this.
    open();
    EXPECT_FALSE(findShown<Vey_LastAlienWar>());
    EXPECT_TRUE(home_->getParent());
}

TEST_F(AlienFinalsWindowsTest, BeforeAnyPlayerIsKnownNoPathIsLit) {
    phase(allocation, 0);
    Vey_LastAlienWar* bracket = open();
    ASSERT_TRUE(bracket);
    // The rule behind the lines leaves those of undecided matches untouched, so all fourteen must
    // be dark without its help.
    for (int line = 1; line <= 14; ++line) {
        const std::string name = "line_" + std::to_string(line);
        EXPECT_FALSE(shown(bracket, name)) << name;
    }
}

TEST_F(AlienFinalsWindowsTest, TheBracketShowsWhoWentOnAndTheMatchesThatCanBeReplayed) {
    phase(semiFinals, 0);
    receivePlayers(2, 0, {1, 2, 3, 4, 5, 6, 7, 8});
    // Winners 2, 4, 5 and 8 are known but no finalist list has come, so the bracket is tested
    // while half filled.
    receivePlayers(3, 0, {2, 4, 5, 8});
    receive(AlienFinalsSelfInfoReply{0, 0, 3});
    Vey_LastAlienWar* bracket = open();
    ASSERT_TRUE(bracket);
    EXPECT_TRUE(part(bracket, "m_pNode2")->getChildByTag(Vey_LastAlienWar::headTag));
    EXPECT_EQ(textIn(part(bracket, "ServerID4")), "2服");
    // Seat 9 is the overall winner's, and its label stays hidden until there is one.
    EXPECT_FALSE(shown(bracket, "ServerID9"));
    EXPECT_TRUE(shown(bracket, "line_2"));
    EXPECT_FALSE(shown(bracket, "line_1"));
    EXPECT_TRUE(shown(bracket, "line_4") == false && shown(bracket, "line_3"));
    for (const char* replay : {"ReplayBtn1", "ReplayBtn4", "ReplayBtn5", "ReplayBtn6"})
        EXPECT_TRUE(shown(bracket, replay)) << replay;
    EXPECT_FALSE(shown(bracket, "ReplayBtn7"));
    EXPECT_EQ(textIn(part(bracket, "ttf_owen_group")), "您被分到第3组");
    EXPECT_EQ(textIn(part(bracket, "ttf_timeTitle")), "决赛第1轮倒计时");
    EXPECT_EQ(textIn(part(bracket, "ttf_time")), "01时01分01秒");

    // The winner, drawn again with the same player, keeps his head.
    phase(final, 0);
    // A type 5 list holds just the winner of the final.
    receivePlayers(5, 0, {4});
    runFrames(1);
    const Node* winner = part(bracket, "m_pNode9")->getChildByTag(Vey_LastAlienWar::headTag);
    ASSERT_TRUE(winner);
    // The same list comes a second time. The head is then compared by pointer, so a head that was
    // removed and rebuilt would fail even if it looked the same.
    receivePlayers(5, 0, {4});
    runSeconds(1.1F);
    EXPECT_EQ(part(bracket, "m_pNode9")->getChildByTag(Vey_LastAlienWar::headTag), winner);
    EXPECT_TRUE(shown(bracket, "ServerID9"));
    // After the final the countdown rule gives no text, and a fixed one takes its place.
    EXPECT_EQ(textIn(part(bracket, "ttf_time")), getText("40000033"));
}

TEST_F(AlienFinalsWindowsTest, TheGuessWaitsForTheQuarterFinalistsAndOpensOnTheStandingBet) {
    phase(groups, 0);
    Vey_LastAlienWar* bracket = open();
    ASSERT_TRUE(bracket);
    tapButton("onGuessClicked");
    EXPECT_EQ(toastText(), getText("40000061"));
    // The tap is refused for want of quarter-finalists, yet it already asks for the stakes.
    EXPECT_EQ(sentHex(), "355A");
    receive(AlienFinalsStakeListReply{{100, 500, 1000}});
    // The stakes alone do not open the window; the player has to tap again once the list is there.
    EXPECT_FALSE(findShown<Vey_LayerLastAlienGuess>());

    receivePlayers(2, 0, {1, 2, 3, 4, 5, 6});
    // The standing bet is on player 3000003 at stake level 2. The window turns the role id into a
    // place in the list, here 3, and preselects both.
    receive(AlienFinalsSelfInfoReply{3000003, 2, 3});
    tapButton("onGuessClicked");
    runFrames(2);
    auto* guess = findShown<Vey_LayerLastAlienGuess>();
    ASSERT_TRUE(guess);
    EXPECT_EQ(guess->getSelectedPlayer(), 3);
    EXPECT_EQ(guess->getSelectedStake(), 2);
    EXPECT_TRUE(guess->getGuessed());
    // Six players came for eight places, so the seventh stays blank.
    EXPECT_EQ(textIn(part(guess, "m_pNode7")), "");
    // Stakes received earlier are reused, so this second tap sends nothing.
    EXPECT_EQ(sentHex(), "");
}

TEST_F(AlienFinalsWindowsTest, ABetSendsThePlayerAndTheStakeLevel) {
    phase(groups, 0);
    receivePlayers(2, 0, {1, 2, 3, 4, 5, 6, 7, 8});
    // A guessed role of 0 means that no bet stands, which leaves the choice open.
    receive(AlienFinalsSelfInfoReply{0, 0, 3});
    receive(AlienFinalsStakeListReply{{100, 500, 1000}});
    open();
    tapButton("onGuessClicked");
    runFrames(2);
    auto* guess = findShown<Vey_LayerLastAlienGuess>();
    ASSERT_TRUE(guess);
    EXPECT_FALSE(guess->getGuessed());
    tap(part(part(guess, "m_pNode5"), "m_pSelectFlag"));
    tap(part(part(guess, "m_pNodeCoin3"), "m_pSelectFlag"));
    tapButton("m_pBtnGuess");
    // 002DC6C5 is player 3000005. The last byte is the stake's level, 3, and not its amount of
    // 1000.
    EXPECT_EQ(sentHex(), "3554 002DC6C5 03");
    // A refused bet must not lock the window: it counts as guessed only after result 0.
    receive(AlienFinalsGuessResult{3});
    EXPECT_EQ(toastText(), "已竞猜");
    EXPECT_FALSE(guess->getGuessed());
    receive(AlienFinalsGuessResult{0});
    EXPECT_EQ(toastText(), getText("40000052"));
    EXPECT_TRUE(guess->getGuessed());
}

TEST_F(AlienFinalsWindowsTest, AGroupShowsItsPlayersDuringTheGroupStageAndItsFightsAfter) {
    phase(groups, 1);
    Vey_LastAlienWar* bracket = open();
    ASSERT_TRUE(bracket);
    tapButton("第3组");
    // While round 1 is being fought, a tap on a group asks for its players, here type 1 and group
    // 3.
    EXPECT_EQ(sentHex(), "3552 0103");
    receivePlayers(1, 3, {1, 2, 3});
    runFrames(2);
    auto* players = findShown<Vey_LayerGroupInfo>();
    ASSERT_TRUE(players);
    EXPECT_EQ(textIn(part(players, "ttf_grouptitle")), "第3组");
    EXPECT_NE(shownText().find("选手2"), std::string::npos);
    tapButton("onCloseClick");
    runFrames(2);
    // Closing the group window leads back to the bracket, which stayed in the scene beneath it.
    ASSERT_TRUE(findShown<Vey_LastAlienWar>());

    // Once the round is 0 the same button asks for the group's fights instead, with another
    // message but the same type and group.
    phase(groups, 0);
    tapButton("第3组");
    EXPECT_EQ(sentHex(), "354F 0103");
}

TEST_F(AlienFinalsWindowsTest, AKnockoutMatchOfOneFightIsReplayedAtOnceButTheFirstSemiFinalIsAlwaysListed) {
    phase(final, 0);
    Vey_LastAlienWar* bracket = open();
    ASSERT_TRUE(bracket);
    const p_alien_finals_record fight{.atkName = "甲", .defName = "乙", .replayUID = 77, .dataType = 0};
    // The records are already held before the tap, so btn1 needs no request for them and goes
    // straight to the replay. 4D is the replay's id, 77.
    receive(AlienFinalsRecordsReply{3, 1, {{1, {fight}}}});
    tapButton("btn1");
    EXPECT_EQ(sentHex(), "3556 000000000000004D");
    EXPECT_FALSE(findShown<Vey_LayerGroupInfo>());
    Zan_Message::removeALLMessage();

    // The fifth button is the first semi-final, sent as type 4 and match 1. Its key, 41, is the
    // one that recordOpening lists even for a single fight.
    tapButton("btn5");
    EXPECT_EQ(sentHex(), "354F 0401");
    receive(AlienFinalsRecordsReply{4, 1, {{1, {fight}}}});
    runFrames(2);
    auto* fights = findShown<Vey_LayerGroupInfo>();
    ASSERT_TRUE(fights);
    EXPECT_NE(shownText().find("甲"), std::string::npos);
    fights->removeFromParent();
    // Tapping again repeats the request although the records came a moment ago, unlike btn1, which
    // used the ones it had.
    tapButton("btn5");
    EXPECT_EQ(sentHex(), "354F 0401");
}

TEST_F(AlienFinalsWindowsTest, APlayerRowComparesOthersOnlyAndARecordRowTakesTheLayoutOfItsLine) {
    auto* me = place(make<Vey_NodeAlienWarPlayerHead>(Vey_RaceFighter{.roleId = self, .roleName = "云雀"}));
    runFrames(1);
    // Comparing with oneself is refused on the spot, with a toast and without a request.
    tapButton("onCheckClicked");
    EXPECT_EQ(toastText(), "不能对比自己");
    EXPECT_EQ(sentHex(), "");
    me->removeFromParent();
    // A title that the table lacks leaves the portrait as it was.
    Vey_RaceFighter untitled = fighter(5);
    untitled.title = 200;
    auto* other = place(make<Vey_NodeAlienWarPlayerHead>(untitled));
    // The picture is noted before a frame runs, so a later change by the unknown title would show.
    const std::string before = pictureOf(other, "sp_roleicon");
    runFrames(1);
    EXPECT_EQ(pictureOf(other, "sp_roleicon"), before);
    EXPECT_EQ(textIn(part(other, "ServerID")), "2服");
    tapButton("onIconClick");
    // The request names the player and his server: 002DC6C5 is 3000005 and 0002 is the server on
    // the label.
    EXPECT_EQ(sentHex(), "28B3 002DC6C5 0002");
    other->removeFromParent();

    auto* row = place(make<Vey_AlienWarBattleRecordUnit>(
        p_alien_finals_record{.atkName = "甲", .defName = "乙", .dataType = p_alien_finals_record::fight}));
    runFrames(1);
    EXPECT_TRUE(part(row, "AttackName"));
    // The same row is given a line of another kind. The fight's name fields must vanish with the
    // old layout, and the whole text of the row is then just the round title.
    row->setRecord({.dataType = p_alien_finals_record::roundHeader, .round = 2});
    runFrames(1);
    EXPECT_FALSE(part(row, "AttackName"));
    EXPECT_EQ(textIn(row), "第2轮");
}

}  // namespace
