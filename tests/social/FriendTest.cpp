/*
 * Plays the server to the friend manager and checks the requests it sends, the lists it keeps and
 * the texts and orders made from them. Messages come as raw hex where the byte layout matters and
 * as typed values elsewhere. The fixture starts the shared manager behind friends() with friends 1
 * and 2, each with a gift to collect. Steps within a test build on the state that earlier ones
 * left.
 */
#include "Game/player/data/FriendOrders.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/social/data/FriendTexts.h"
#include "Game/social/view/friends/FriendRows.h"
#include "tests/social/SocialTest.h"

namespace {

class FriendTest : public SocialTest {
protected:
    FriendTest() { setFriends({{.roleID = 1, .canGiveEnergy = true}, {.roleID = 2, .canGiveEnergy = true}}); }

    static const Zan_DataFriend& person(uint32_t roleID) {
        return *friends().queryFriendDataByRoleID(roleID);
    }
    static auto ids(const Zan_FriendManager::People& people) { return each(people, &Zan_DataFriend::roleID); }

    // The fields that the person records share: id 9, level 0x32 = 50, title 3, the name "A" after
    // its length, fight power 0x100000002 and logout time 0x64 = 100.
    const std::string shortRecord = " 00000009 02 0032 03 0001 41 0000000100000002 00000064 ";
};

TEST_F(FriendTest, Requests) {
    expectRequests({
        {[] { friends().cs_friend_get_list(); }, "2DB5 01"},
        {[] { friends().cs_friend_get_add_list(); }, "2DBA"},
        {[] { friends().cs_friend_explore("AB"); }, "2DC8 0002 4142"},
        {[] { friends().cs_friend_add(9); }, "2DBC 00000009"},
        {[] { friends().cs_friend_delete(FriendListKind::enemies, 9); }, "2DD2 02 00000009"},
        {[] { friends().cs_friend_send_energy(9); }, "2DDD 00000009"},
        {[] { friends().cs_friend_give_energy({1, 2}); }, "2DE0 0002 00000001 00000002"},
        {[] { friends().cs_friend_give_all_enargy(); }, "2DE3"},
        {[] { friends().cs_friend_add(self); }, ""},
    });
    EXPECT_EQ(toastText(), getText("20000222"));
}

TEST_F(FriendTest, AsksForAListOnceAMinute) {
    EXPECT_TRUE(friends().cs_friend_get_list());
    setServerTime(1059);
    // The wait is shared by the kinds of list: after the request at 1000, the enemies are refused
    // at 1059 too. A refusal does not restart the minute, so 1060 is allowed.
    EXPECT_FALSE(friends().cs_friend_get_list(FriendListKind::enemies));
    setServerTime(1060);
    EXPECT_TRUE(friends().cs_friend_get_list());
    EXPECT_EQ(sentIds().size(), 2u);
}

TEST_F(FriendTest, ReadsTheThreeRecords) {
    // After the shared fields come location "B" and head 5. Of 00010FAA, monsterTID holds the low
    // half, 0x0FAA = 4010. The four times on the second line are the gold window, 999 to 1001, and
    // the badge window, 1000 to 2000.
    receiveHex(11702, "01 0001" + shortRecord +
                          "0001 42 00000005 00000006 00010FAA 000B 01 02 00000007"
                          "000003E7 000003E9 000003E8 000007D0 03 14");
    EXPECT_THAT(friends().getArrayFriend(),
                ElementsAre(testing::ResultOf(
                    [](const Zan_DataFriend& p) {
                        return std::tie(p.roleID, p.isMale, p.level, p.title, p.roleName, p.fightPower,
                                        p.logoutTime, p.location, p.head, p.matingCoolSecond, p.monsterTID,
                                        p.rank, p.canGiveEnergy, p.canSendEnergy, p.sendTime);
                    },
                    FieldsAre(9, true, 50, 3, "A", 0x100000002, 100, "B", 5, 6, 4010, 11, true,
                              FriendGiftState::sent, 7))));
    // At server time 1000 the gold window is open, while the badge window, which begins at 1000,
    // needs a later second.
    EXPECT_TRUE(person(9).getCanGold());
    EXPECT_FALSE(person(9).getCanBadge()) << "not in the window's first second";
    EXPECT_EQ(friends().getFriendLevel(9), 50);
    // Friend 1 went when the list was replaced; an unknown person counts as level 1.
    EXPECT_EQ(friends().getFriendLevel(1), 1);

    receiveHex(11721, "0001" + shortRecord + "0001 42 00000005 02");
    EXPECT_EQ(friends().getArrayAdd().at(0).canAdd, FriendAddState::alreadyFriend);
    receiveHex(11740, "02" + shortRecord);
    EXPECT_TRUE(friends().isEnemy(9));

    // Kind 03 brings only the two energy counters, 4 and 0x15 = 21, and must leave the friends as
    // they are.
    receiveHex(11702, "03 04 15");
    EXPECT_THAT(ids(friends().getArrayFriend()), ElementsAre(9));
    EXPECT_EQ(friends().getGetEnergyLastTimes(), 4);
    EXPECT_EQ(friends().getLimitGetEnergyTimes(), 21);
}

TEST(FriendTexts, TheOlderWindowsSayWhenAPersonWasLastOnline) {
    constexpr int64_t now = 1'000'000;
    // A logout time of 0 means online. Ages round down, so 150 seconds give 2 minutes, but 30
    // seconds show as one minute, and so does a logout time 500 seconds ahead of the clock.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "当前在线"},
        {now - 30, "1分钟前在线"},
        {now - 150, "2分钟前在线"},
        {now - 3 * 3600 - 5, "3小时前在线"},
        {now - 2 * 86400, "2天前在线"},
        {now + 500, "1分钟前在线"},
    };
    for (const auto& [logout, text] : cases) EXPECT_EQ(lastOnlineText(now, logout), text) << logout;
    EXPECT_EQ(addStateText(FriendAddState::alreadyFriend), "已添加");
    EXPECT_EQ(deletePrompt(false).title, "删除仇人");
    EXPECT_EQ(deletePrompt(true).title, "删除好友");
}

// The rows ask the window that holds them how it says these.
TEST_F(FriendTest, TheOlderWindowsRowsSayTheLastOnlineAndMakePeaceWithAnEnemy) {
    // Answers the questions of the rows it holds. Since it does not delete friends, the delete
    // button is about an enemy and asks to make peace.
    struct OlderWindow : Zan_LayerWindow, FriendRowHost {
        bool speaksOlderTexts() const override { return true; }
        bool deletesFriends() const override { return false; }
    };
    setScreen({640, 960});
    setServerTime(5 * 86400);
    setFriends(
        {{.roleID = 1, .roleName = "阿青", .logoutTime = 3 * 86400}, {.roleID = 2, .roleName = "阿白"}});
    auto* window = scene()->addChild(make<OlderWindow>());
    for (const uint32_t roleID : {1u, 2u}) {
        const auto row = Vey_NodeFriendInvite::create(&person(roleID), false);
        row->setMode(Vey_NodeFriendInvite::remove);
        row->setPosition({0, roleID * 200.f});
        window->addChild(row);
    }
    runFrames(3);
    EXPECT_THAT(shownText(), HasSubstr("2天前在线"));
    EXPECT_THAT(shownText(), HasSubstr("当前在线"));
    tapButton("onDelClicked");
    EXPECT_THAT(boxText(), HasSubstr("冰释前嫌"));
}

TEST_F(FriendTest, ANewFriendSortsTheList) {
    setFriends(
        {{.roleID = 1, .level = 9}, {.roleID = 2, .level = 5}, {.roleID = 3, .level = 5, .logoutTime = 80}});
    // Level 5 goes before level 9. Within level 5 the newcomer, logged out at 70, precedes the one
    // at 80, and the one online comes after both.
    receive(FriendNew{FriendListKind::friends, {.roleID = 4, .level = 5, .logoutTime = 70}});
    EXPECT_THAT(ids(friends().getArrayFriend()), ElementsAre(4, 3, 2, 1));
}

TEST_F(FriendTest, DeletesFromTheNamedList) {
    // Person 1 is now both friend and enemy, so a deletion that ignored the list kind would take
    // the friend too.
    receive(FriendNew{FriendListKind::enemies, {.roleID = 1}});
    receiveHex(11731, "02");
    EXPECT_EQ(toastText(), "删除失败,未知原因.");
    receiveHex(11731, "01 02 00000001");
    EXPECT_EQ(toastText(), "删除成功.");
    EXPECT_FALSE(friends().isEnemy(1));
    receiveHex(11732, "02 00000001");
    receiveHex(11732, "01 00000002");
    EXPECT_THAT(ids(friends().getArrayFriend()), ElementsAre(1));
}

TEST_F(FriendTest, Toasts) {
    expectToasts({
        {11709, "01", "成功发送邀请."},
        {11709, "04", "你的好友已满."},
        {11709, "06", ""},
        {11707, "0000", ""},
        {11742, "01 00000001", "赠送体力成功"},
        {11742, "01 00000063", ""},
        {11742, "02", "对方已经不是你的好友"},
        {11745, "01", "体力值已满"},
        {11745, "04", "领取体力次数达到上限"},
    });
    // The 11742 for person 1 also marked the gift as sent, besides showing its toast.
    EXPECT_EQ(person(1).canSendEnergy, FriendGiftState::sent);
    receiveHex(11721, "0000");
    EXPECT_EQ(toastText(), getText("40000037"));
}

TEST_F(FriendTest, CollectingEnergyReturnsTheGift) {
    receiveHex(11745, "00 0001 00000001");
    EXPECT_EQ(toastText(), "获得1点体力并回赠好友1点体力");
    EXPECT_EQ(person(1).canSendEnergy, FriendGiftState::sent);
    EXPECT_TRUE(friends().canCollectEnergy());

    // Ids 2 and 0x63 = 99 came back. The unknown 99 still counts in the total of 2, and no gift is
    // left afterwards.
    receiveHex(11745, "00 0002 00000002 00000063 03");
    EXPECT_THAT(boxText(), HasSubstr("总共领取了2点体力,今天剩余领取次数3"));
    EXPECT_FALSE(friends().canCollectEnergy());

    // Together the two pushes bring a new gift from friend 2 and let the player send one again.
    receiveHex(11743, "00000002");
    receiveHex(11746, "00000002 01");
    EXPECT_TRUE(friends().canCollectEnergy());
    EXPECT_EQ(person(2).canSendEnergy, FriendGiftState::maySend);
}

TEST_F(FriendTest, FollowsTheHomesteads) {
    receiveHex(20230, "00000001 00000005");
    receiveHex(20231, "00000001 00000FAA 000A");
    receiveHex(20232, "00000001 00000001 00000002 00000003 00000004");
    // 0x63 = 99 is not a friend: the 9 must not land on friend 1, whose cooldown stays 5.
    receiveHex(20230, "00000063 00000009");
    const Zan_DataFriend& p = person(1);
    EXPECT_THAT(
        std::tie(p.matingCoolSecond, p.monsterTID, p.rank, p.beginGold, p.endGold, p.beginBadge, p.endBadge),
        FieldsAre(5, 4010, 10, 1, 2, 3, 4));
}

}  // namespace

TEST_F(FriendTest, TheWindowsOrders) {
    const uint32_t now = serverTime();
    const auto someone = [now](uint32_t id, uint16_t level, bool harvest = false, bool gift = false) {
        return Zan_DataFriend{.roleID = id,
                              .level = level,
                              .canGiveEnergy = gift,
                              .beginGold = harvest ? now - 1 : 0,
                              .endGold = harvest ? now + 100 : 0};
    };
    const FriendList people = {someone(1, 10),
                               someone(2, 30),
                               someone(3, 20, true),
                               someone(4, 30, false, true),
                               someone(5, 5, true, true),
                               someone(6, 20)};
    const auto ids = [&](const FriendOrder& order) {
        std::vector<uint32_t> shown;
        for (const size_t at : order) shown.push_back(people.at(at).roleID);
        return shown;
    };
    // Harvests come first, then gifts, then the rest, each group by falling level: 3 before 5,
    // which has both, then 4, then 2, 6 and 1.
    EXPECT_THAT(ids(friendTabOrder(people)), ElementsAre(3, 5, 4, 2, 6, 1));
    // Levels rise here; of equals the later one in the list comes first, as 6 before 3 at level
    // 20.
    EXPECT_THAT(ids(deleteTabOrder(people)), ElementsAre(5, 1, 6, 3, 4, 2));
    EXPECT_THAT(ids(giftTabOrder(people)), ElementsAre(5, 4));
    EXPECT_THAT(ids(addTabOrder(people)), ElementsAre(6, 5, 4, 3, 2, 1));
    // An order holds positions in the list, not ids, so person 7 shows as 0.
    EXPECT_THAT(friendTabOrder({someone(7, 1)}), ElementsAre(0));
    EXPECT_THAT(friendTabOrder({}), IsEmpty());
}
