/*
 * Feeds raw match messages to the shared match manager and checks how its rooms and the four
 * raids' sign and ready flags change. The highest hex digit of a room's id picks the raid: 0 for
 * karos, 1 for dragon, 2 for galactica and 3 for twins. A room message therefore has to touch one
 * raid's room and flags and leave the others alone. The fixture makes the player role 7, which
 * decides whether a list of leavers means him or somebody else.
 */
#include "Game/player/data/Zan_RoleData.h"
#include "tests/raids/RaidTest.h"

namespace {

class MatchRoomTest : public RaidTest {
protected:
    MatchRoomTest() {
        // The instance is created first, so that it is there when the role reply arrives.
        Zan_RoleData::getInstance();
        RoleInfoReply role;
        role.uid = 7;
        receive(role);
        sentIds();  // What the trainer asks for in turn.
    }

    /// With the player and role 8.
    void openRoom(const std::string& roomID) {
        // The id is followed by a count of two, the two members and the end second, 0xfa0 = 4000.
        receiveHex(21002,
                   roomID + "0002 00000007 00000faa 02 00 01 03 00000008 00000000 01 00 02 00 00000fa0");
    }

    std::vector<MatchStatus> statuses(RaidKind raid) {
        std::vector<MatchStatus> list;
        for (const auto& member : match.room(raid).members) list.push_back(member.status);
        return list;
    }
};

using enum MatchStatus;

TEST_F(MatchRoomTest, EachRaidHasARoomOfItsOwn) {
    // Set so that the check below shows the new room clearing it.
    twins.setIsInWar(true);
    openRoom("00000005");
    openRoom("30000006");
    const MatchRoom& room = match.room(RaidKind::twins);
    const Vey_MatchGroupMemberData& m = room.members.at(0);
    EXPECT_EQ(std::tie(room.roomID, room.endTime), std::tuple(0x30000006u, 4000));
    EXPECT_EQ(std::tie(m.headID, m.campID, m.roleSex, m.roleTitle, m.room),
              std::tuple(4010, 2, 1, 3, RaidKind::twins));
    EXPECT_TRUE(twins.getIsSign() && twins.getIsInReady() && !twins.getIsInWar());
    EXPECT_FALSE(dragon.getIsSign());

    receiveHex(21003, "30000006 00000008");
    EXPECT_EQ(statuses(RaidKind::twins), (std::vector{waiting, ready}));
    EXPECT_EQ(statuses(RaidKind::karos), (std::vector{waiting, waiting}));

    receiveHex(21012, "30000006");
    EXPECT_EQ(match.room(RaidKind::karos).roomID, 5u);
    // The room is held by reference, so its id is read after 21012 closed it. Being ready is then
    // refused without a request or a wait box.
    EXPECT_FALSE(match.cs_match_room_ready(room.roomID));
    EXPECT_TRUE(sentIds().empty() && !isWaiting());
}

TEST_F(MatchRoomTest, WhoLeftDecidesWhetherMatchingGoesOn) {
    const std::tuple<RaidKind, std::string, std::string> rooms[] = {
        {RaidKind::karos, "00000005", "卡洛斯"},
        {RaidKind::dragon, "10000005", "巨龙遗迹"},
        {RaidKind::galactica, "20000005", "卡拉狄加"},
        {RaidKind::twins, "30000005", "双子"},
    };
    for (const auto& [kind, roomID, name] : rooms) {
        const RaidManager& raid = RaidManager::of(kind);
        openRoom(roomID);
        // Only role 8 left, so the player stays signed but is no longer ready.
        EXPECT_EQ(toastOf(21006, roomID + "0001 00000008"), "有玩家退出,正在进行重新匹配" + name);
        EXPECT_TRUE(raid.getIsSign() && !raid.getIsInReady());
        EXPECT_EQ(statuses(kind), (std::vector{waiting, left}));
        EXPECT_EQ(match.room(kind).roomID, 0u);

        // The first exit set the room's id to 0, so it must be opened again.
        openRoom(roomID);
        EXPECT_EQ(toastOf(21006, roomID + "0002 00000009 00000007"), "您退出了" + name + "的匹配队列");
        EXPECT_FALSE(raid.getIsSign());
    }
}

TEST_F(MatchRoomTest, ANewRoomClosesOnlyItsOwnRaidsDialog) {
    const Weak<Node> karosDialog = addToScene(1990), twinsDialog = addToScene(1993);
    openRoom("30000006");
    runFrame();
    EXPECT_TRUE(karosDialog.get());
    EXPECT_FALSE(twinsDialog.get());
}

TEST_F(MatchRoomTest, OddMessagesChangeWhatTheyNameAndNoMore) {
    // The leading digits 4 and f belong to no raid.
    for (const std::string roomID : {"40000001", "f0000001"}) {
        openRoom(roomID);
        receiveHex(21003, roomID + "00000007");
        EXPECT_EQ(toastOf(21006, roomID + "0001 00000007"), "");
        receiveHex(21012, roomID);
    }
    receiveHex(21002, "0000");
    for (const RaidKind kind : raidKinds) EXPECT_FALSE(RaidManager::of(kind).getIsSign());

    // The count claims 0xffff members but the data ends after one, which is kept. This and the
    // cut-off message above make the two faults.
    receiveHex(21002, "10000005 ffff 00000007 00000faa 02 00 01 03 00000008");
    EXPECT_EQ(match.room(RaidKind::dragon).members.size(), 1u);
    EXPECT_EQ(takeReplyFaults().size(), 2u);
}

}  // namespace
