/*
 * Feeds server messages to the player's party data and checks the state, the queued messages, the
 * toasts and the request bytes that result. The fixture takes the party's singleton, join() puts
 * the player into a party of three, and news() turns the message queue into text and empties it.
 * Replies are often given as raw hex, so those tests cover the reading of the fields as well as
 * their effect. The last tests need no server: they check the naming of joint line-up monsters and
 * the place codes of a line-up and the moves within it.
 */
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/data/DoubleMatchPlaces.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "tests/pvp/PvpTest.h"

namespace {

/// Role 9, "c".
const std::string memberHex = " 00000009 0001 63 02 00000FAA 03 0032 0000000000000064 00000002 ";

// Player 7 is in team 55 after join(), so the bytes 00000007 and 0000000000000037 in the tests
// below mean the player and this team.
class GroupDataTest : public PvpTest {
protected:
    /// With the members 1 "a", 2 "b" and the player.
    void join(uint32_t leader = 1, GroupType type = GroupType::ordinary) {
        receive(GeneralTeamUpdate{1, {type, 55, leader, {}, {{1, "a"}, {2, "b"}, {self, "云雀"}}}});
    }

    // Keeps the order in which the party holds its members, which the sorting test relies on.
    std::vector<uint32_t> memberIDs() { return each(party->getMembers(), &Zan_GroupMember::roleID); }

    /// Takes the messages, as "kind first second".
    std::string news() {
        std::string text;
        for (const Zan_InvitedInfo& message : party->getMessages()) {
            text += std::to_string(static_cast<int>(message.infoType));
            // An empty name adds nothing, so a message about an unknown role is just its kind, as
            // in "5". If the second name alone were set, it would read like a first one.
            for (const std::string& part : {message.activityName, message.unActivityName}) {
                if (!part.empty()) text += " " + part;
            }
        }
        // Emptying the queue lets the next call show just what arrived since, which the table of
        // events needs from row to row.
        party->keepNewestMessages(0);
        return text;
    }

    // Members are initialised in the order they are declared, so isAlive() is asked before
    // getInstance() is called below. Swapped, the check could not tell an instance that login made
    // from one made here.
    const bool madeByLogin = Zan_GroupData::isAlive();
    Zan_GroupData* party = Zan_GroupData::getInstance();
};

TEST_F(GroupDataTest, ThePlayerStartsAlone) {
    EXPECT_TRUE(madeByLogin);
    EXPECT_FALSE(party->isInParty());
    // Outside a party the list is not empty: it holds the player, so code that counts members sees
    // 1, not 0.
    EXPECT_THAT(party->getMembers(), ElementsAre(FieldsAre(self, "云雀", 1, 0, 0, 80, 0, 1)));
}

TEST_F(GroupDataTest, RequestsHaveTheirBytes) {
    using enum GroupType;
    // The first two rows make the same call. Without a party invite() sends 5015, and after join()
    // it sends 5017, so the row without a party has to come first. Numbers are sent high byte
    // first, and a text follows its 16-bit length: "hi" becomes 0002 6869.
    expectRequests({
        {[&] { party->invite(9, "c"); }, "5015 00000009 01"},
        {[&] { join(), party->invite(9, "c"); }, "5017 00000009"},
        {[&] { party->cs_generalteam_leaveteam(); }, "501F"},
        {[&] { party->cs_generalteam_disbandteam(); }, "5021"},
        {[&] { party->cs_generalteam_kick(2); }, "5023 00000002"},
        {[&] { party->cs_generalteam_change_authority(GroupAuthority::makeViceLeader, 2); },
         "5025 04 00000002"},
        {[&] { party->cs_generalteam_talk("hi"); }, "5027 0002 6869"},
        {[&] { party->cs_generalteam_info(); }, "502A"},
        {[&] { party->cs_generalteam_change_teamtype(ordinary, ranked); }, "502C 01 02", true},
        {[&] { party->cs_doublematch_lineup(); }, "52D3", true},
    });
}

TEST_F(GroupDataTest, AnInvitationIsAnsweredWithItsOwnFields) {
    // After the member come the mode 02 (ranked), a byte 05, team 0x37 = 55 and the end time 0x3E8
    // = 1000. The answer has to repeat the team, the inviter's role, the mode and the 05, as the
    // bytes expected below show.
    receiveHex(20505, memberHex + "02 05 0000000000000037 00000000000003E8");
    const Zan_InvitedInfo message = party->getMessages().at(0);
    EXPECT_EQ(message.requestID, 1u);
    EXPECT_THAT(message.invitation.value().member, FieldsAre(9, "c", 2, 4010, 3, 50, 100, 2));
    EXPECT_EQ(message.invitation->endtime, 1000u);
    party->cs_generalteam_invite_response(GroupAnswer::refuse, *message.invitation);
    EXPECT_EQ(sentHex(), "501A 02 0000000000000037 00000009 02 05");

    // The queue is empty after this, yet the next message gets number 2: request numbers go on
    // counting and are not taken from the size of the queue.
    party->removeMessage(1);
    receiveHex(20509, "03");
    EXPECT_THAT(each(party->getMessages(), &Zan_InvitedInfo::requestID), ElementsAre(2));
}

TEST_F(GroupDataTest, EventsLeaveTheirMessage) {
    const std::string answerer = " 0000000000000037 00000009" + memberHex;
    // A row gives the message, the news it leaves, whether the player is still in the party and
    // who led it. Role 0x63 = 99 is not a member, so its news has no name. The leader column
    // separates two rows with the same bytes: 20509 with 02 gives kind 9 when the player led the
    // party and kind 10 when member 1 did.
    const struct {
        MessageId id;
        std::string hex;
        const char* news;
        bool stays = true;
        uint32_t leader = 1;
    } cases[] = {
        {20502, "01", "2 d"},
        {20504, "06", "2 d"},
        {20504, "01", ""},
        {20507, "01" + answerer, "3 c"},
        {20507, "02" + answerer, "4 c"},
        {20512, "01 00000002", "5 b"},
        {20512, "01 00000063", "5"},
        {20512, "01 00000007", "5 云雀", false},
        {20512, "02 00000007", ""},
        {20514, "01", ""},
        {20516, "01 00000007 00000002", "6 云雀 b"},
        {20516, "01 00000001 00000007", "7 a 云雀", false},
        {20516, "01 00000001 00000002", "8 a b"},
        {20516, "03 00000001 00000007", ""},
        {20509, "02", "9 云雀", false, self},
        {20509, "02", "10 a", false},
        {20509, "03", "16", false},
        {20518, "01 04 00000001 00000007", "11"},
        {20518, "01 05 00000001 00000007", "12"},
        {20518, "01 04 00000001 00000002", ""},
        {20518, "01 03 00000007 00000002", "13 云雀 b"},
        {20518, "01 03 00000001 00000007", "14 a 云雀"},
        {20518, "01 03 00000001 00000002", "15 a b"},
        {20521, memberHex + "0002 6869", "17 c hi"},
    };
    for (const auto& event : cases) {
        SCOPED_TRACE(testing::Message() << event.id << " " << event.hex);
        // Joining again restores the three members after a row that ended the party. It leaves no
        // news of its own, because the mode stays ordinary.
        join(event.leader);
        // The replies 20502 and 20504 carry no name in these rows, so the "d" in their news comes
        // from here.
        party->setInvitedName("d");
        // Cleared after the join, so that the flag read at the end can only have been set by this
        // row's message.
        party->setNewMessageFlag(false);
        receiveHex(event.id, event.hex);
        EXPECT_EQ(news(), event.news);
        // News that another member left does not shorten the list: after "5 b" there are still
        // three members. When the player is the one who goes, the list falls back to the player
        // alone and the team to 0.
        EXPECT_EQ(memberIDs().size(), event.stays ? 3u : 1u);
        EXPECT_EQ(party->getTeamID(), event.stays ? 55u : 0u);
        // The replies 20502 and 20504 leave the flag alone, even where they add a message. The
        // later ids set it even where they add none, as 20512 with 02 does.
        EXPECT_EQ(party->getNewMessageFlag(), event.id > 20504);
    }
}

TEST_F(GroupDataTest, OnlyAPushedChangeOfModeIsNews) {
    // Neither entering an ordinary party nor a second update with the same mode counts as a
    // change.
    join(), join();
    EXPECT_EQ(news(), "");
    join(1, GroupType::ranked);
    EXPECT_EQ(news(), "18");
    join();
    EXPECT_EQ(news(), "19");
    // This reply changes the mode to 02, ranked, just as the update above did, but silently.
    receiveHex(20525, "01 02");
    EXPECT_EQ(party->getTeamType(), GroupType::ranked);
    EXPECT_EQ(news(), "");
}

TEST_F(GroupDataTest, ResultsShowTheirTextWhetherOrNotTheReplyGoesOn) {
    // A toast does not depend on news: 20504 with 06 shows its text here and also leaves "2 d" in
    // the table of events, while 20514 with 01 shows a text and leaves no message.
    expectToasts({
        {20502, "04", getText("60000029")},
        {20502, "05"},
        {20504, "04", getText("60000034")},
        {20504, "06", getText("60000036")},
        {20507, "05", getText("60000039")},
        {20509, "02", getText("60000037")},
        {20512, "02", getText("60000042")},
        {20514, "01", "成功解散队伍"},
        {20516, "05 00000007 00000007", "不能踢自己"},
        {20518, "08", "当前阶段不能够更改权限"},
        {20520, "05", "消息发送过于频繁"},
        {20525, "03"},
        {20525, "07", "新旧队伍类型一致"},
        {21204, "02", "获取排位赛布阵信息失败"},
        {21209, "04", "提交布阵数据不合法"},
    });
}

TEST_F(GroupDataTest, SortsThePlayerThenTheLeaderThenViceLeadersThenByPosition) {
    GroupState state{.teamLeaderID = 4, .viceLeaders = {3}};
    // Positions equal the ids, so the player has the highest one, 7, and still comes first. Leader
    // 4 and vice leader 3 pass 1 and 2, which are left to their positions.
    for (uint32_t id : {2u, 1u, 3u, 4u, self}) state.members.push_back({.roleID = id, .rolePosition = id});
    receive(GeneralTeamUpdate{1, state});
    party->sortGroupMember();
    EXPECT_THAT(memberIDs(), ElementsAre(self, 4, 3, 1, 2));
}

TEST_F(GroupDataTest, TheInfoReplyOpensTheWindowOnce) {
    // Stands in for the real entrance, so that opening the party window gives a plain layer
    // window.
    struct Entrance : NSGameFunction::CCFunctionInterface {
        Entrance() : CCFunctionInterface(FunctionType::party) {}
        Ref<Zan_LayerWindow> createFunctionDialog() override { return make<Zan_LayerWindow>(); }
    };
    // Has to be registered before the reply arrives, because the reply itself opens the window.
    Vey_FunctionManager::getInstance()->insertFunction(make<Entrance>());
    // Carries team 55 with leader 9, one vice leader, 8, and one member, 9. Role 8 is not among
    // the members, so isViceLeader() goes by the list of ids alone.
    receiveHex(20523, "02 01 0000000000000037 00000009 0001 00000008 0001" + memberHex);
    EXPECT_THAT(memberIDs(), ElementsAre(9));
    EXPECT_EQ(party->getTeamLeaderID(), 9u);
    EXPECT_TRUE(party->isViceLeader(8));
    EXPECT_TRUE(scene()->getChildByTag(122));
    receiveHex(20523, "01");
    EXPECT_EQ(std::ranges::count(scene()->getChildren(), 122, &Node::getTag), 1);
}

TEST_F(GroupDataTest, TheRankedLineUpIsReadMovedAndSaved) {
    // One member, 9 "c", with skin 0x21 = 33 and one monster, id 5, at code 0xCB = 203. Two items
    // follow it, 100 with 0F and 101 with 0E. Runs such as AA and CCCC fill fields that this test
    // does not check.
    receiveHex(21204,
               "01 0001 00000009 0001 63 01 AA BBBBBBBB 00000021 CCCC 0001"
               "000000CB DDDDDDDD"
               "0000000000000005 0FAA 0002 0010 00000001 0000000000000002 0000000000000003"
               "0000000000000004 0000000000000005 0000 0000"
               "0002 0000000000000006 0064 0001 02 0000000000000005 0F 00000000 0003 04 05"
               "     0000000000000007 0065 0001 02 0000000000000005 0E 00000000 0003 04 05");
    // A reference, so the checks after the later replies see the party's current list.
    const auto& members = party->getDoubleMatchMembers();
    EXPECT_EQ(members.at(0).skinID, 33u);
    // A copy: the move below must not reach the party's own line-up before the server accepts it.
    std::vector<Vey_DoubleMatch_Team_Member> edited = members;
    auto& placed = edited[0].monsters.at(0);
    EXPECT_EQ(placed.place(), 3u);
    EXPECT_THAT(placed.itemAt(15), testing::Pointee(Field(&ItemData::itemID, 100)));
    EXPECT_FALSE(placed.itemAt(14));

    // 206 is 0xCE, which goes out after the count 0001 and the monster's id 5.
    placed.position = 206;
    expectRequests({{[&] { party->cs_doublematch_update_lineup(edited); },
                     "52D8 0001 0000000000000005 000000CE", true}});
    receiveHex(21209, "03");
    EXPECT_EQ(members.size(), 1u);
    // A refused save leaves the party's line-up as the server last sent it.
    EXPECT_EQ(members[0].monsters[0].place(), 3u);
    // A failed reply to the line-up request empties the list, unlike the refused save above.
    receiveHex(21204, "02");
    EXPECT_THAT(members, IsEmpty());
}

TEST_F(GroupDataTest, AJointLineUpsMonsterIsNamedByTheStageOfItsQuality) {
    // The names are compared with the template's own, so the test holds whatever the data calls
    // this monster.
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(1010);
    ASSERT_TRUE(kind);
    // The tens choose the stage, counting from 1, and the units become the suffix: 25 gives stage
    // 3 and " +5", 9 gives stage 1 and " +9". With no units, as in 20, there is no suffix.
    EXPECT_EQ(doubleMatchMonsterName(1010, 25), kind->getGerName(3) + " +5");
    EXPECT_EQ(doubleMatchMonsterName(1010, 20), kind->getGerName(3));
    EXPECT_EQ(doubleMatchMonsterName(1010, 9), kind->getGerName(1) + " +9");
    EXPECT_EQ(doubleMatchMonsterName(0, 9), "");
}

TEST(DoubleMatchPlacesTest, CodesNameTheHalfAndThePlaceInIt) {
    // Places run from 0 to 11, six to a half, and both parts of a code count from 1. Place 8 is 6
    // + 2, so it is the third of the second half: 203.
    EXPECT_EQ(placeCode(0), 101u);
    EXPECT_EQ(placeCode(5), 106u);
    EXPECT_EQ(placeCode(6), 201u);
    EXPECT_EQ(placeCode(11), 206u);
    EXPECT_EQ(placeOfCode(203, 1), 8);
    EXPECT_EQ(placeOfCode(103, 0), 2);
    // 100 and 107 lie just outside the first half's 101 to 106.
    for (const uint32_t outside : {100u, 107u, 0u, 299u}) EXPECT_FALSE(placeOfCode(outside, 0)) << outside;
}

TEST(DoubleMatchPlacesTest, AMoveSwapsWithWhateverStandsThereAndSkipsWhatStandsNowhere) {
    std::vector<Vey_DoubleMatch_Team_Member> lineup(2);
    const auto monsterAt = [](uint64_t id, uint32_t code) {
        Vey_DoubleMatch_Team_Ger_Info monster{.position = code};
        monster.monster.gerID = id;
        return monster;
    };
    // 107 is not a place, so monster 3 gets no seat and three of the four are counted below.
    lineup[0].monsters = {monsterAt(1, 101), monsterAt(2, 102), monsterAt(3, 107)};
    lineup[1].monsters = {monsterAt(4, 201)};
    auto seats = seatsOf(lineup, 0, 1);
    EXPECT_EQ(std::ranges::count_if(seats, [](const auto& seat) { return seat.has_value(); }), 3);

    // Monsters 1 and 4 trade codes but stay in their owners' lists. The seats change along with
    // the line-up, so later moves must go on using the same ones.
    ASSERT_TRUE(moveInLineup(lineup, seats, 0, 6));
    EXPECT_EQ(lineup[0].monsters[0].position, 201u);
    EXPECT_EQ(lineup[1].monsters[0].position, 101u);
    // Place 11 is empty, so nothing comes back and place 1 is left free.
    ASSERT_TRUE(moveInLineup(lineup, seats, 1, 11));
    EXPECT_EQ(lineup[0].monsters[1].position, 206u);
    EXPECT_FALSE(seats[1]);

    const auto before = lineup;
    // Place 1 was emptied by the last move; 12 and -1 lie outside 0 to 11. Such moves return
    // false.
    EXPECT_FALSE(moveInLineup(lineup, seats, 1, 3));
    EXPECT_FALSE(moveInLineup(lineup, seats, 0, 12));
    EXPECT_FALSE(moveInLineup(lineup, seats, -1, 3));
    EXPECT_EQ(lineup[0].monsters[0].position, before[0].monsters[0].position);
}

}  // namespace
