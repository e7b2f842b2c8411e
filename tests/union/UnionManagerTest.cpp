/*
 * Feeds replies to the union manager and checks what it keeps, what it asks for in return and what
 * it tells the game's hooks. Information about the own union sets membership, powers, progress and
 * texts, while lists, applicants, worship counts and donations each have their own messages.
 * Because the manager keeps its state between messages, the order of the calls inside a test
 * matters. The last test reads the level table alone, from files it writes itself.
 */
#include "Common/GameHooks.h"
#include "tests/union/UnionTest.h"

namespace {

class UnionManagerTest : public UnionTest {
protected:
    // Builds a union whose members have nothing but a role id, which is enough where membership is
    // what counts. Its notice and slogan stay empty.
    static Vey_FamilyInfo unionOf(uint32_t familyID, std::initializer_list<uint32_t> roleIDs) {
        Vey_FamilyInfo info{.familyID = familyID, .name = "晴岚公会"};
        for (const uint32_t roleID : roleIDs) info.members.push_back({.roleID = roleID});
        return info;
    }
    // Compares the id alone, for lists whose other fields don't matter.
    static auto isUnion(uint32_t familyID) { return Field(&Vey_FamilySummary::familyID, familyID); }
};

TEST_F(UnionManagerTest, TheOwnUnionIsReadAndItsDetailsAskedFor) {
    // Nearly every field has its own number or letter, so two fields read in the wrong order show
    // up in the comparisons. The single member has id 7, which is the player's own.
    receiveHex(
        13318,
        "00  00000001 000161 0002 00000003 000162 00000004 000163 0005 00002AF8 000164 0001"
        "00000007 000165 00000008 00000009 0000000A 0B 02 01 000C 000000000000000D 02 0000000E 0000000F 10"
        "00000011 00000012 "
        "00000013 00000014 00000015 00000016 000166 0000000000000017 00000018 0000  00000019");
    const Vey_FamilyInfo& info = unions_.getInfo();
    EXPECT_THAT(Vey_FamilySummary::create(info, 1),
                FieldsAre(1, "a", "c", 5, 2, 19, "d", false, 4, 22, "f", 23, 21, 24, 1));
    EXPECT_THAT(std::tie(info.createRoleID, info.createRoleName, info.createTime, info.trailingText),
                FieldsAre(3, "b", 20, "0"));
    ASSERT_TRUE(unions_.getMyFamilyInfo());
    const Vey_FamilyMember& own = *unions_.getMyFamilyInfo();
    EXPECT_THAT(
        std::tie(own.roleID, own.roleName, own.contribution, own.leftContributionTime, own.userGoldTime,
                 own.title, own.isMale, own.online, own.roleLevel, own.fightPower, own.familyTitle,
                 own.joinTime, own.weakContribution, own.warShipTime, own.headID, own.offlineTime),
        FieldsAre(self, "e", 8, 9, 10, 11, false, true, 12, 13, UnionTitle::deputy, 14, 15, 16, 17, 18));
    EXPECT_EQ(unions_.getTimestamp(), 25u);
    // The total is 00002AF8, or 11000. 1000 of it counts towards the present level, so that level
    // began at 10000 and needs 20000 more than its start.
    EXPECT_THAT(unions_.levelProgress(), FieldsAre(1000, 20000));
    // Reading the own union sends three further requests without being asked, and they must come
    // in this order.
    EXPECT_THAT(sentIds(), ElementsAre(13350, 13379, 13374));
    EXPECT_EQ(hooks::playerFacts().unionName, "a");

    // The flag wins over the union that comes with it: the hooks go back to no union, and the
    // manager itself asks for the first ten unions of this server, start 0000 and count 000A.
    receive(FamilyGetInfoReply{.noUnion = true, .info = unionOf(1, {})});
    EXPECT_EQ(sentHex(), "3409 | 33F9 00 0000 000A");
    EXPECT_EQ(hooks::playerFacts().unionId, 0);
    EXPECT_EQ(hooks::playerFacts().unionName, "无");
}

TEST_F(UnionManagerTest, EmptyTextsKeepTheOldOnesOnlyWithinOneUnion) {
    receive(FamilyUpdate{unionOf(1, {self})});
    // Sets the notice to "a" and, with the next message, the slogan to "b". An update of union 1
    // without texts keeps both, but one with id 2 clears them, so one union's words never show
    // under another.
    receiveHex(13326, "00 01 000161");
    receiveHex(13369, "00 01 000162");
    receive(FamilyUpdate{unionOf(1, {self})});
    EXPECT_EQ(unions_.getInfo().notice + unions_.getInfo().slogan, "ab");
    receive(FamilyUpdate{unionOf(2, {self})});
    EXPECT_EQ(unions_.getInfo().notice + unions_.getInfo().slogan, "");
}

TEST_F(UnionManagerTest, MembershipFollowsTheRepliesMembers) {
    // Whether the player is among the members decides, not the result code. Code 1 with him in the
    // list makes him a member, and leaving with code 0 keeps him in while the list still names
    // him.
    receive(FamilyAgreeJoinResult{.value = {1, unionOf(1, {8, self})}});
    EXPECT_TRUE(unions_.hasUnion());
    receive(FamilyLeaveResult{.value = {0, unionOf(1, {self})}});
    EXPECT_TRUE(unions_.hasUnion());
    receive(FamilyKickResult{.value = {0, unionOf(1, {8})}});
    EXPECT_FALSE(unions_.hasUnion());

    // A refused founding gives neither union nor powers, but the end of its cooldown is still
    // stored as the timestamp.
    receive(FamilyCreateResult{.result = 3, .coolDownEnd = 5});
    EXPECT_FALSE(unions_.hasUnion() || unions_.hasPower(UnionPower::disband));
    EXPECT_EQ(unions_.getTimestamp(), 5u);
    receive(FamilyCreateResult{.info = unionOf(2, {self})});
    EXPECT_TRUE(unions_.hasUnion() && unions_.hasPower(UnionPower::disband));
    // The code is 1, yet the empty list of members ends the membership.
    receive(FamilyLeaveResult{.value = {1, unionOf(2, {})}});
    EXPECT_FALSE(unions_.hasUnion());
}

TEST_F(UnionManagerTest, PagesSearchesAndApplications) {
    // The first byte is the kind of list and the second says whether it has ended. Lists of the
    // two kinds are stored apart, so union 2 doesn't appear beside union 1.
    receiveHex(13306,
               "00 00 0001 00000001 000161 000162 0002 0003 00000004 000163 02 00000005 00000006 000164"
               "0000000000000007 00000008 00000009 000A");
    receive(FamilyGetListReply{UnionListKind::allServers, 0, {{.familyID = 2}}});
    // An empty page marks the end and keeps what was already listed. The failed search after it
    // changes nothing either.
    receiveHex(13306, "00 01 0000");
    receiveHex(13340, "02");
    ASSERT_THAT(unions_.getUnionArray(),
                ElementsAre(FieldsAre(1, "a", "b", 2, 3, 4, "c", false, 5, 6, "d", 7, 8, 9, 10)));
    EXPECT_EQ(unions_.getIsListEnd(), 1);

    // Applying marks union 1 in the list, and the cancellation takes the mark away even though its
    // code is 03. With 01 as the second byte neither reply sends a request; the next test has 00
    // there and fetches the applicants.
    receiveHex(13310, "00 01 00000000 00000001");
    EXPECT_TRUE(unions_.getUnionArray()[0].isRequest);
    receiveHex(13312, "03 01 00000001");
    EXPECT_FALSE(unions_.getUnionArray()[0].isRequest);
    EXPECT_THAT(sentIds(), IsEmpty());

    // A search result takes the place of this server's list, and the end marker becomes 2.
    receive(FamilySearchResult{.value = {{.familyID = 3}}});
    EXPECT_THAT(unions_.getUnionArray(), ElementsAre(isUnion(3)));
    EXPECT_EQ(unions_.getIsListEnd(), 2);
    // Asking from the start empties this server's list at once, before any reply, and leaves the
    // list of all servers alone.
    unions_.cs_family_get_list(0, 10, UnionListKind::thisServer);
    EXPECT_THAT(unions_.getUnionArray(), IsEmpty());
    EXPECT_THAT(unions_.getAllUnionArray(), ElementsAre(isUnion(2)));
}

TEST_F(UnionManagerTest, ApplicantsAreFetchedAndLeaveTheListWhenAnswered) {
    // Three powers arrive, and 07 and 09 are among them. This message and the two after it each
    // cause one request for the applicants, which makes three. An empty list of powers later takes
    // them away and sends nothing that is checked here.
    receiveHex(13351, "0003 01 07 09");
    receiveHex(13310, "00 00 00000000 00000001");
    receiveHex(13312, "00 00 00000001");
    EXPECT_THAT(sentIds(), ElementsAre(13327, 13327, 13327));
    EXPECT_TRUE(unions_.hasPower(UnionPower::changeNotice));
    receiveHex(13351, "0000");
    EXPECT_FALSE(unions_.hasPower(UnionPower::changeNotice));

    // The same byte 02 reads as false in the first flag and as true in the last, so the two are
    // coded differently.
    receiveHex(13328,
               "00 0001 00000001 000161 0002 0000000000000003 00000004 00000005 02 00000006 00000007 08 02");
    EXPECT_THAT(unions_.getRequestList(), ElementsAre(FieldsAre(1, "a", 2, 3, 4, 5, false, 6, 7, 8, true)));

    receive(FamilyRequestListReply{.value = {{.roleID = 1}, {.roleID = 2}, {.roleID = 3}, {.roleID = 4}}});
    // The reply doesn't name the applicant, so the manager has to remember whom it last asked
    // about. That is why each answer is received before the next call.
    unions_.cs_family_agree_join(1);
    receiveHex(13314, "03");
    unions_.cs_family_agree_join(2);
    receiveHex(13314, "02");
    unions_.cs_family_agree_join(3);
    receive(FamilyAgreeJoinResult{});
    unions_.cs_family_refuse_join(4);
    receiveHex(13316, "00 01");
    // Code 03 keeps applicant 1, whereas 02, a success and a refusal that went through remove 2, 3
    // and 4.
    EXPECT_THAT(unions_.getRequestList(), ElementsAre(Field(&Vey_FamilyReuest::roleID, 1)));
    // A reply with code 01 holds no list, and the old applicants are dropped.
    receiveHex(13328, "01");
    EXPECT_THAT(unions_.getRequestList(), IsEmpty());
}

TEST_F(UnionManagerTest, WorshipsImpeachmentAndDonations) {
    // 1E is 30 and 0014 is 20. The times of 13375 come next and are replaced by 13376 and 13378,
    // so the last three values are 4, 5 and 6, not 1, 2 and 3.
    receiveHex(13380, "03 1E 0014");
    receiveHex(13375, "01 02 00000003");
    receiveHex(13376, "04");
    receiveHex(13378, "05 00000006");
    EXPECT_THAT(
        (std::array{unions_.getPWorshipLimit(), unions_.getTWorshipLimit(), unions_.getOrzUpdateCost(),
                    unions_.getPWorshipTimes(), unions_.getTWorshipTimes(), unions_.getOrzRewords()}),
        ElementsAre(3, 30, 20, 4, 5, 6));

    // The list holds id 7, the player's own, so he may impeach. The second reply carries code 02
    // and no list, and withdraws that.
    receiveHex(13389, "01 0001 00000007");
    EXPECT_TRUE(unions_.queryCanImpeach(self));
    receiveHex(13389, "02");
    EXPECT_FALSE(unions_.queryCanImpeach(self));

    receiveHex(13391, "01 0001 00000001 01 000161 02 0003 0000000000000004 00000005 06");
    EXPECT_THAT(unions_.getDonateSummary(),
                ElementsAre(FieldsAre(1, UnionTitle::leader, "a", true, 3, 4, 5, 6)));
    // The record received next has the same role id and replaces this one: the gold of 99 is gone,
    // not added to.
    receive(FamilyDonateContributeReply{.value = {.roleID = 1, .gold = 99}});
    receiveHex(
        13384,
        "01 00000001 0000000000000002 0000000000000003 0000000000000004 0001 05 0000000000000006 0000");
    ASSERT_TRUE(unions_.getDonateByRoleID(1));
    EXPECT_THAT(*unions_.getDonateByRoleID(1),
                FieldsAre(1, 2, 3, 4, ElementsAre(FieldsAre(5, 6)), IsEmpty()));
}

TEST_F(UnionManagerTest, TheLevelTableEndsWithItsLastLevel) {
    // Elements of other names don't count as levels, so the table has three: one without a number,
    // 100 and 5,000,000,000. The last is too large for 32 bits. Level 0 gives 0, and level 9 gives
    // the last entry.
    writeTable("xml/union/union_level_exp.xml",
               "<r><level/><other/><level><exp>100</exp></level><level><exp>5000000000</exp></level></r>");
    const auto levels = UnionLevelTable::load();
    EXPECT_EQ(levels.getExpByLevel(0), 0);
    EXPECT_EQ(levels.getExpByLevel(2), 100);
    EXPECT_EQ(levels.getExpByLevel(9), 5'000'000'000);

    writeTable("xml/union/union_level_exp.xml", "<r><level/><level><exp>100</exp></level></r>");
    // Level 2 is the last one and began at 100, so 130 means 30 gained. With no next level the
    // need equals the gain, which shows a full bar.
    EXPECT_THAT(UnionLevelTable::load().progress(2, 130), FieldsAre(30, 30));
}

}  // namespace
