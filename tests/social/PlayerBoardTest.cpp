/*
 * Plays the server to another player's chat board and to the friend rows, and checks which buttons
 * are enabled, which toast comes up and which requests leave. A button's state is read from a
 * widget created after the replies it depends on. Reading the sent requests also takes them away,
 * so sentIds() is called before a tap just to drop what creating the widget has asked for. Times
 * are counted back from second 100000, which the fixture sets.
 */
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/board/Zan_LayerChatBoard.h"
#include "Game/social/view/friends/FriendRows.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t self = 7, other = 9;

class PlayerBoardTest : public WidgetTest {
protected:
    PlayerBoardTest() {
        // The results are dropped: the calls are there so that the managers exist before the first
        // reply arrives.
        Zan_RoleData::getInstance();
        Zan_FriendManager::getInstance();
        Zan_ChatDataManager::getInstance();
        Zan_GroupData::getInstance();
        Zan_DataPVPManager::getInstance();
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .sex = 1, .level = 30}});
        setServerTime(100000);
    }

    Zan_LayerChatBoard* board(std::string_view name = "青柠", uint32_t roleID = other) {
        auto* shown = place(Zan_LayerChatBoard::create(name, static_cast<int32_t>(roleID)));
        // Empties the list of sent requests, so that a test sees what its own taps send and not
        // what opening the board asked for.
        sentIds();
        return shown;
    }
    // Looks for a Button first and falls back to a MenuItem, as the widgets use both. The name
    // must belong to one of the two, for the second lookup is used without a check.
    static bool enabled(const Node* root, std::string_view name) {
        if (auto* button = part<Button>(root, name)) return button->isEnabled();
        return part<MenuItem>(root, name)->isEnabled();
    }
    // Makes the player the leader but not a member: the list holds just the roles given, so a
    // caller that wants him in it names self too.
    void setParty(std::vector<uint32_t> roleIDs) {
        GroupState party{.teamType = GroupType::ordinary, .teamID = 3, .teamLeaderID = self};
        for (const uint32_t roleID : roleIDs) party.members.push_back({.roleID = roleID});
        receive(GeneralTeamUpdate{GeneralTeamUpdate::changed, party});
    }
};

TEST_F(PlayerBoardTest, ButtonsThatDoNotApplyComeUpDisabled) {
    // The player is level 30, one short of 31, so the fight button must be off. Further down the
    // level becomes 30 and the button is on: reaching it exactly is enough.
    receive(PvpGetFreeFightLevelReply{31});
    receive(FriendGetListReply{FriendListKind::friends, {{.roleID = other}}, 5, 20});
    const Zan_LayerChatBoard* friendBoard = board();
    EXPECT_FALSE(enabled(friendBoard, "m_pAddFriendButton"));
    EXPECT_FALSE(enabled(friendBoard, "m_pPKButton")) << "below the free fight's level";
    EXPECT_FALSE(enabled(friendBoard, "m_pToUnionButton")) << "without a union";
    EXPECT_TRUE(enabled(friendBoard, "m_pGagButton"));

    receive(PvpGetFreeFightLevelReply{30});
    // Role 10 is not in the friend list received above, so this board, unlike the first, offers to
    // add a friend.
    const Zan_LayerChatBoard* stranger = board("路人", 10);
    EXPECT_TRUE(enabled(stranger, "m_pAddFriendButton"));
    EXPECT_TRUE(enabled(stranger, "m_pPKButton"));
    screenshot("player-board");
}

TEST_F(PlayerBoardTest, AMutedPlayerCannotBeMutedAgain) {
    Zan_LayerChatBoard* first = board();
    first->setAddFriendButtonEnable(false);
    tapButton("onGagClick");
    EXPECT_THAT(sentIds(), ElementsAre(TalkGagOne::id));
    runFrames(2);
    // No reply is fed in after the tap, so the new board must learn of the mute from what the
    // client itself has kept.
    EXPECT_FALSE(enabled(board(), "m_pGagButton"));
}

TEST_F(PlayerBoardTest, ThePartyButtonCreatesAPartyOrInvites) {
    board();
    tapButton("onToTeamClick");
    // Without a party the tap sends request 0x5015 with role 9 in four bytes. The name is not
    // among the fields, which is why the next line looks for it in Zan_GroupData.
    EXPECT_EQ(sentHex(), "5015 00000009 01");
    EXPECT_EQ(Zan_GroupData::getInstance()->getInvitedName(), "青柠");

    // The party changes while the board stays open, so the button must go by the party at the time
    // of the tap. Role 9 is not in it and gets an invitation, 0x5017.
    setParty({self, 8});
    tapButton("onToTeamClick");
    EXPECT_EQ(sentHex(), "5017 00000009");
}

TEST_F(PlayerBoardTest, NobodyInvitesHimself) {
    board("云雀", self);
    tapButton("onToTeamClick");
    EXPECT_EQ(toastText(), "不能邀请自己。");
    // The toast alone would not prove it: the refusal must also come before anything is sent.
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(PlayerBoardTest, AFriendRowShowsItsPetAndGift) {
    // A gift already sent has to show in three places: the words of the row, the disabled button
    // and the icon dimmed to a dark grey.
    const Zan_DataFriend friendWithPet{.roleID = other,
                                       .roleName = "青柠",
                                       .monsterTID = 7120,
                                       .rank = 12,
                                       .canSendEnergy = FriendGiftState::sent};
    auto* row = place(Vey_NodeFriendInformation::create(&friendWithPet));
    EXPECT_THAT(words(row), HasSubstr("已赠送"));
    EXPECT_FALSE(enabled(row, "m_pBtSendEnergy"));
    EXPECT_EQ(part(row, "m_pGiveEnergyIcon")->getColor(), (Color{68, 68, 68}));
    for (int star = 1; star <= 7; ++star) EXPECT_TRUE(part(row, format("star%d", star))->isVisible()) << star;
    EXPECT_TRUE(part(row, "IconMonster")->isVisible());

    // A monsterTID of 1 counts as no pet, so the icon and the stars stay hidden, while a gift that
    // may still be sent leaves the button on.
    const Zan_DataFriend withoutPet{
        .roleID = 10, .roleName = "路人", .monsterTID = 1, .canSendEnergy = FriendGiftState::maySend};
    auto* plain = place(Vey_NodeFriendInformation::create(&withoutPet));
    EXPECT_FALSE(part(plain, "IconMonster")->isVisible());
    EXPECT_FALSE(part(plain, "star1")->isVisible());
    EXPECT_TRUE(enabled(plain, "m_pBtSendEnergy"));
    // The size can be asked for without a row, so it has to agree with what a real row measures.
    EXPECT_EQ(Vey_NodeFriendInformation::getUISize(), row->getContentSize());
    // Last seen 90000 seconds ago, which is 25 hours. The two rows made from it have no
    // expectations of their own and are there for the screenshot.
    const Zan_DataFriend offline{
        .roleID = 11, .roleName = "远行客", .logoutTime = 100000 - 90000, .location = "北岭"};
    place(Vey_NodeFriendInvite::create(&offline, true));
    place(Vey_NodeFriendReceiveLife::create(&offline));
    screenshot("friend-rows");
}

TEST_F(PlayerBoardTest, AHundredFriendsAreTheMostWhateverTheVipLevel) {
    std::vector<Zan_DataFriend> hundred(100);
    // The ids run from 100 to 199, so none of them is role 9, who is about to be added as the
    // hundred and first.
    for (uint32_t index = 0; index < hundred.size(); ++index) hundred[index].roleID = 100 + index;
    receive(FriendGetListReply{FriendListKind::friends, hundred, 5, 20});
    // The row itself permits the add, so it is the full list that has to stop the tap.
    const Zan_DataFriend stranger{.roleID = other, .canAdd = FriendAddState::mayInvite};
    place(Vey_NodeFriendInvite::create(&stranger, false));
    sentIds();
    tapButton("onAddClicked");
    EXPECT_EQ(toastText(), getText("40000036"));
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(PlayerBoardTest, AFriendMayBeInvitedToThePartyAgainAfterTenSeconds) {
    // At 100000 exactly ten seconds have passed since 99990 and the button is still off; at 100001
    // it is eleven and the button is on.
    const Zan_DataFriend invited{.roleID = other, .localTime = 99990};
    for (const auto [now, mayInvite] : {std::pair{100000u, false}, {100001u, true}}) {
        // The clock is set before the row is created, and each time gets a row of its own.
        setServerTime(now);
        EXPECT_EQ(enabled(place(Vey_NodeFriendInvite::create(&invited, true)), "btAdd"), mayInvite) << now;
    }
}

TEST_F(PlayerBoardTest, AnOfflineUnionMemberTellsHowLongAgo) {
    // 7200 seconds before now is two hours, the number expected in the row's text.
    const Vey_FamilyMember member{
        .roleID = other, .roleName = "青柠", .online = false, .offlineTime = 100000 - 7200};
    auto* row = place(Vey_NodeFriendInvite::createFamilyMember(&member));
    EXPECT_THAT(words(row), HasSubstr("2小时前" + getText("20000218")));
    EXPECT_FALSE(part(row, "online")->isVisible());
    sentIds();
    tapButton("onAddClicked");
    // The same request as from the chat board without a party: here the add button invites to a
    // party and does not ask for friendship.
    EXPECT_EQ(sentHex(), "5015 00000009 01");
}

}  // namespace
