/*
 * Shows the party windows in a test scene, taps and drags in them, and checks their text, their
 * toasts and the requests they send. The fixture logs in player 7 and fixes the server's clock;
 * join() then sets the party and openWindow() shows its main window. Windows follow the data when
 * frames run, so a test lets some pass between a message and its check. Two tests call the checks
 * on talk and on the order of invitees directly, without a window.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/FriendMessages.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleMatch.h"
#include "Game/pvp/view/party/PartyCells.h"
#include "Game/pvp/view/party/Vey_LayerGroupInvite.h"
#include "Game/pvp/view/party/Vey_LayerGroupMain.h"
#include "Game/pvp/view/party/Vey_NodeGroupEntrance.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t self = 7;

class PartyWindowsTest : public WidgetTest {
protected:
    PartyWindowsTest() {
        // Both managers are made before the first message, so that they are there to take it.
        Zan_RoleData::getInstance();
        Zan_FriendManager::getInstance();
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .sex = 1, .level = 80}});
        // Invitations below end at 100090, which leaves them 90 seconds from here.
        setServerTime(100000);
        // Reading the sent requests also clears them, so a test starts with none.
        sentIds();
    }

    static Zan_GroupData& party() { return *Zan_GroupData::getInstance(); }

    /// With the members "a", "b"... after the player; the first is the leader.
    void join(std::vector<uint32_t> roleIDs, GroupType type = GroupType::ordinary) {
        // The leader is the first id, so the list must not be empty. There are no vice leaders, so
        // a player who does not lead has no rank.
        GroupState state{type, 55, roleIDs.front(), {}, {}};
        for (const uint32_t roleID : roleIDs) {
            // The letter is the remainder by 26, so role 1 is "b" and role 2 is "c".
            state.members.push_back(
                {roleID, roleID == self ? "云雀" : std::string(1, char('a' + roleID % 26))});
        }
        receive(GeneralTeamUpdate{GeneralTeamUpdate::changed, state});
    }

    Vey_LayerGroupMain* openWindow() {
        auto* window = show(Vey_LayerGroupMain::create());
        runFrames(2);
        // Drops what opening the window sent, so that a test sees just the requests of its own
        // taps.
        sentIds();
        return window;
    }
};

TEST_F(PartyWindowsTest, TalkIsCheckedBeforeItIsSent) {
    // The limit counts characters, not bytes: 40 of 字 pass, though they take 120 bytes in UTF-8,
    // and 41 do not. Blank lines and emoji are refused with texts of their own.
    const struct {
        std::string line;
        std::string toast;
    } cases[] = {
        {std::string(3, ' '), getText("40000017")},
        {"好😀", getText("20000095")},
        {[] {
             std::string line;
             for (int i = 0; i < 41; ++i) line += "字";
             return line;
         }(),
         getText("20000235")},
        {[] {
             std::string line;
             for (int i = 0; i < 40; ++i) line += "字";
             return line;
         }(),
         ""},
    };
    for (const auto& [line, toast] : cases) {
        std::string checked = line;
        // Clears the last toast; otherwise a row that expects none would find the text of the row
        // before.
        Zan_Message::showMessage("");
        EXPECT_EQ(checkTeamTalk(checked), toast.empty()) << line;
        EXPECT_EQ(toastText(), toast) << line;
    }
}

TEST_F(PartyWindowsTest, OnlineInviteesComeFirstAndThenTheStrongest) {
    // A logout time of 0 means online. Friends 4 and 2 are online and come first, by power 30 and
    // 10; the others follow with 90 and 50.
    std::vector<Zan_DataFriend> friends{{.roleID = 1, .fightPower = 50, .logoutTime = 9},
                                        {.roleID = 2, .fightPower = 10},
                                        {.roleID = 3, .fightPower = 90, .logoutTime = 9},
                                        {.roleID = 4, .fightPower = 30}};
    std::vector<uint32_t> order;
    // The order holds indexes into the list, not role ids.
    for (const size_t at : inviteeOrder(friends)) order.push_back(friends[at].roleID);
    EXPECT_THAT(order, ElementsAre(4, 2, 3, 1));
}

// The friends' page lists them where the friend manager holds them, in the invitees' order, and follows
// each change of the list; a redraw between two changes shows the same rows.
TEST_F(PartyWindowsTest, TheFriendsPageFollowsTheFriendList) {
    const auto friendNamed = [](uint32_t roleID, std::string name, uint64_t power, uint32_t logout) {
        return Zan_DataFriend{
            .roleID = roleID, .roleName = std::move(name), .fightPower = power, .logoutTime = logout};
    };
    receive(FriendGetListReply{FriendListKind::friends,
                               {friendNamed(1, "青苔", 50, 9), friendNamed(2, "白桦", 10, 0),
                                friendNamed(3, "赤松", 90, 9), friendNamed(4, "乌桕", 30, 0)}});
    auto* window = show(Vey_LayerGroupInvite::create());
    runFrames(2);
    // Reads the window's text afresh on each call and sorts the names by where they appear in it,
    // so the result is the order on screen. A friend who is not shown is left out.
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const std::string& name : {"青苔", "白桦", "赤松", "乌桕", "紫藤"}) {
            const size_t at = textIn(window).find(name);
            if (at != std::string::npos) shown.emplace_back(name);
        }
        std::ranges::sort(shown, {}, [&](const std::string& name) { return textIn(window).find(name); });
        return shown;
    };
    EXPECT_THAT(names(), ElementsAre("乌桕", "白桦", "赤松", "青苔"));
    // The friends have not changed, so this redraw must neither reorder nor repeat the rows.
    window->dirty();
    runFrames(2);
    EXPECT_THAT(names(), ElementsAre("乌桕", "白桦", "赤松", "青苔"));

    // 青苔 comes online and 紫藤 is a new friend.
    receive(FriendGetListReply{FriendListKind::friends,
                               {friendNamed(1, "青苔", 50, 0), friendNamed(2, "白桦", 10, 0),
                                friendNamed(3, "赤松", 90, 9), friendNamed(5, "紫藤", 70, 9)}});
    runFrames(2);
    // 青苔 is now online and passes 白桦 by power, 50 to 10. 紫藤 is offline and comes after 赤松, 70 to
    // 90, and 乌桕, missing from the new list, is gone.
    EXPECT_THAT(names(), ElementsAre("青苔", "白桦", "赤松", "紫藤"));
}

TEST_F(PartyWindowsTest, AnInvitationRunsOutAfterItsLastSecond) {
    // The brackets and braces in the name must not upset the text of the cell.
    receive(
        GeneralTeamInvitation{{{.roleID = 30, .roleName = "<丸>{子}"}, GroupType::ordinary, 0, 9, 100090}});
    auto* cell = place(Vey_NodeInvitedGroupUnit::create(&party().getMessages().back()));
    runFrames(1);
    EXPECT_THAT(textIn(cell), HasSubstr("90秒后失效"));
    // The end time itself still counts: the buttons stay at 100090 and give way to the expired
    // note one second later.
    setServerTime(100090);
    runFrames(1);
    EXPECT_TRUE(part(cell, "m_pButtonNode")->isVisible());
    setServerTime(100091);
    runFrames(1);
    EXPECT_FALSE(part(cell, "m_pButtonNode")->isVisible());
    EXPECT_TRUE(part(cell, "m_pOutNode")->isVisible());
}

TEST_F(PartyWindowsTest, AnAnsweredInvitationLeavesTheListAtOnce) {
    receive(GeneralTeamInvitation{{{.roleID = 30, .roleName = "丸子"}, GroupType::ordinary, 0, 9, 100090}});
    openWindow();
    tapButton("OnFruseClick");
    // Refusal 02, team 9, role 0x1E = 30, ordinary mode 01 and the invitation's 0.
    EXPECT_EQ(sentHex(), "501A 02 0000000000000009 0000001E 01 00");
    // No reply has arrived yet, so the message is removed by the answer itself.
    EXPECT_THAT(party().getMessages(), IsEmpty());

    // A player who already has a party is stopped at the button: the toast appears and no request
    // goes out.
    join({1, self});
    receive(GeneralTeamInvitation{{{.roleID = 30}, GroupType::ordinary, 0, 9, 100090}});
    runFrames(2);
    tapButton("OnAgreeClick");
    EXPECT_EQ(toastText(), "您已经在队伍中");
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(PartyWindowsTest, TheListSettlesBelowFiftyMessages) {
    for (int line = 0; line < 60; ++line) receive(GeneralTeamTalkLine{{.roleName = "a"}, "好"});
    openWindow();
    // The list is given several frames to settle, not just the two that openWindow() runs.
    runFrames(20);
    // The queue ends one below the limit, not at it.
    EXPECT_EQ(party().getMessages().size(), Vey_LayerGroupMain::mostMessages - 1);
}

TEST_F(PartyWindowsTest, OnlyTheLeaderOfTwoMakesThePartyRanked) {
    // The player leads here, so the number of members is the one thing wrong. Below, the number is
    // right and the leadership is missing, which tests the two conditions apart.
    join({self, 1, 2});
    openWindow();
    tapButton("OnDoubleClick");
    EXPECT_EQ(toastText(), "排位赛仅限定2人");
    join({1, self});
    runFrames(2);
    tapButton("OnDoubleClick");
    EXPECT_EQ(toastText(), "只有队长才有进入组队排位赛的权限");
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(PartyWindowsTest, AMemberWithoutRankMayNotInvite) {
    // Role 1 leads and there are no vice leaders, so the player may not invite.
    join({1, self});
    openWindow();
    tapButton("OnaddClick");
    EXPECT_EQ(toastText(), "您没有邀请的权限");
}

TEST_F(PartyWindowsTest, TheEntranceCountsTheMembersOfAParty) {
    auto* entrance = place(make<Vey_NodeGroupEntrance>());
    runFrames(1);
    // The player alone is not a party, so no number is shown, not even a 1.
    EXPECT_FALSE(part(entrance, "m_pGroupPersonNum")->isVisible());
    join({self, 1, 2});
    runFrames(1);
    EXPECT_TRUE(part(entrance, "m_pGroupPersonNum")->isVisible());
    EXPECT_EQ(pictureOf(entrance, "m_pGroupPersonNum"), "03.png");
}

TEST_F(PartyWindowsTest, OnlyASuccessfulInvitationHoldsTheButtonBack) {
    receive(FriendGetListReply{FriendListKind::friends, {{.roleID = 1, .roleName = "青岚"}}, 5, 20});
    openWindow();
    tapButton("OnaddClick");
    runFrames(2);
    // Clears the requests made while the invite window opened, so that sentHex() shows just the
    // invitation.
    sentIds();
    // The refusal 2 has to come first. After the success 1 the button is disabled, and a further
    // tap could not send the request expected in each round.
    for (const auto [result, mayInviteAgain] : {std::pair{uint8_t{2}, true}, {uint8_t{1}, false}}) {
        tapButton("onAddClicked");
        EXPECT_EQ(sentHex(), "5015 00000001 01");
        receive(GeneralTeamCreateResult{result});
        runFrames(2);
        EXPECT_EQ(part<MenuItem>(scene(), "btAdd")->isEnabled(), mayInviteAgain) << int{result};
    }
}

/// Where a node's anchor stands on the screen.
Point onScreen(const Node& node) {
    // A position is relative to the parent, so the parent has to convert it. The node must
    // therefore have one.
    return node.getParent()->toWorld(node.getPosition());
}

// Each place of the layout holds its marker under a parent of its own: a card that changes place must
// still reach the marker of its new one.
TEST_F(PartyWindowsTest, ADraggedMonsterEndsOnThePlaceItWasDroppedOn) {
    join({self, 1}, GroupType::ranked);
    const auto monster = [](uint64_t id, uint32_t code) {
        return Vey_DoubleMatch_Team_Ger_Info{.position = code, .monster = {.gerID = id, .typeID = ram}};
    };
    // Code 101 is the first place of the first half and 206 the last of the second, so the two
    // monsters stand at opposite ends of the twelve.
    receive(DoubleMatchLineupReply{1,
                                   {{.roleID = self, .roleName = "云雀", .monsters = {monster(11, 101)}},
                                    {.roleID = 1, .roleName = "b", .monsters = {monster(21, 206)}}}});
    openDoubleMatchLineup();
    runFrames(2);
    // Climbs from a button known by name to the window that holds it, and relies on there being
    // one above.
    Node* window = part(scene(), "m_pSaveButton")->getParent();
    while (!dynamic_cast<Vey_LayerDoubleMatch*>(window)) window = window->getParent();
    // Searches the whole tree by monster id on each call, so a card is found wherever the drag has
    // left it. The result is null when no card has that id.
    const auto cardOf = [&](uint64_t id) {
        std::vector<Node*> pending{window};
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            if (auto* card = dynamic_cast<Vey_NodeDoubleMatchCard*>(node); card && card->getGerID() == id)
                return card;
            for (Node* child : node->getChildren()) pending.push_back(child);
        }
        return static_cast<Vey_NodeDoubleMatchCard*>(nullptr);
    };
    const auto centre = [&](std::string_view area) { return part(window, area)->getWorldBounds().center(); };
    // The areas count from 1, so 1 and 12 are the places with codes 101 and 206.
    drag(centre("m_pMenuItem1"), centre("m_pMenuItem12"), 6, 2);
    // Gives the cards time to reach their places before they are measured.
    runSeconds(0.5f);
    const auto expectAt = [&](uint64_t id, std::string_view marker) {
        // Card and marker have different parents, so their own positions cannot be compared; both
        // are taken to the screen first.
        const Point card = onScreen(*cardOf(id)), place = onScreen(*part(window, marker));
        EXPECT_NEAR(card.x, place.x, 0.5f) << id;
        EXPECT_NEAR(card.y, place.y, 0.5f) << id;
    };
    // The target was taken, so the two monsters trade places, and the one that was not dragged
    // must arrive too.
    expectAt(11, "m_pNode12");
    expectAt(21, "m_pNode1");
    EXPECT_FLOAT_EQ(cardOf(11)->getScaleX(), 0.7f);
}

}  // namespace
