/*
 * Exercises the rules that decide how union data is ordered, shown, cut and allowed. Most of them
 * are plain functions, so a test builds members, applicants or texts by hand and compares the
 * result. The last two tests go through the manager's received messages instead, since they
 * concern what it keeps or adds. Orders are compared by role id alone, in both directions, and
 * text limits are counted in bytes.
 */
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/union/data/UnionRules.h"
#include "tests/union/UnionTest.h"

namespace {

using testing::ElementsAreArray;

class UnionRulesTest : public UnionTest {
protected:
    // offlineTime is the moment of leaving, not a length of time, so a smaller number means longer
    // away. The defaults give an online plain member with a fight power of 100.
    static Vey_FamilyMember member(uint32_t roleID, int16_t level, bool online = true,
                                   uint32_t offlineTime = 0, int64_t fightPower = 100,
                                   UnionTitle title = UnionTitle::member) {
        return {.roleID = roleID,
                .online = online,
                .roleLevel = level,
                .fightPower = fightPower,
                .familyTitle = title,
                .offlineTime = offlineTime};
    }
    // Works for members and applicants alike, as all it needs is a roleID in each record.
    template <class Record>
    static std::vector<uint32_t> ids(const std::vector<Record>& records) {
        std::vector<uint32_t> result;
        for (const Record& record : records) result.push_back(record.roleID);
        return result;
    }
};

TEST_F(UnionRulesTest, OnlineTimeOrdersOnlineFirstThenTheLatestToLeave) {
    // A online level 50, B offline an hour ago level 60, C offline three days ago level 70, D online level 50
    // and stronger than A.
    const uint32_t now = 1'000'000;
    std::vector<Vey_FamilyMember> members = {member(1, 50), member(2, 60, false, now - 3600),
                                             member(3, 70, false, now - 3 * 86400),
                                             member(4, 50, true, 0, 999)};
    sortByTime(members, SortOrder::up);
    // 4 and 1 are both online at level 50, and the fight power of 999 against 100 puts 4 first.
    // Among those away the hour beats the three days, whatever their levels.
    EXPECT_THAT(ids(members), ElementsAreArray({4u, 1u, 2u, 3u}));
    sortByTime(members, SortOrder::down);
    EXPECT_THAT(ids(members), ElementsAreArray({3u, 2u, 1u, 4u}));

    std::vector<Vey_FamilyReuest> requests = {{.roleID = 1, .level = 9, .isOnLine = false, .offLineTime = 5},
                                              {.roleID = 2, .level = 3, .isOnLine = true}};
    // Applicant 2 is online and leads by time in spite of level 3; by level, applicant 1 with 9
    // leads.
    sortByTime(requests, SortOrder::up);
    EXPECT_THAT(ids(requests), ElementsAreArray({2u, 1u}));
    sortByLevel(requests, SortOrder::up);
    EXPECT_THAT(ids(requests), ElementsAreArray({1u, 2u}));
}

// Ties on every part of the order, an online member who still holds a leaving time, a level and a fight power
// below zero: the orders of long lists are sorted one part at a time, and equals keep the order they came in.
TEST_F(UnionRulesTest, OrdersByEveryPartAndKeepsEqualsAsTheyCame) {
    // Members 1 and 2 differ in the leaving time alone, which doesn't count while they are online,
    // so they are equals. 4 and 5 differ in that time too, but being offline they are equals for
    // the level order and not for the time order.
    const std::vector<Vey_FamilyMember> members = {member(1, 50, true, 777),
                                                   member(2, 50),
                                                   member(3, 50, true, 0, -5),
                                                   member(4, 60, false, 1000, 1),
                                                   member(5, 60, false, 2000, 1),
                                                   member(6, 70, false, 1000, 1),
                                                   member(7, -3),
                                                   member(8, 60, false, 2000, 9)};
    // The pointer's type picks the overload for members, as sortByTime and sortByLevel exist for
    // applicants too. In the first row the online 1, 2, 3 and 7 lead; then come 8 and 5, who left
    // at 2000, with 8 ahead by power, and at last 6 and 4, who left at 1000, with 6 ahead by
    // level. Downwards everything turns round except 1 before 2.
    const struct {
        void (*sort)(std::vector<Vey_FamilyMember>&, SortOrder);
        SortOrder order;
        std::vector<uint32_t> ids;
    } cases[] = {
        {sortByTime, SortOrder::up, {1, 2, 3, 7, 8, 5, 6, 4}},
        {sortByTime, SortOrder::down, {4, 6, 5, 8, 7, 3, 1, 2}},
        {sortByLevel, SortOrder::up, {6, 8, 4, 5, 1, 2, 3, 7}},
        {sortByLevel, SortOrder::down, {7, 3, 1, 2, 4, 5, 8, 6}},
    };
    for (const auto& [sort, order, expected] : cases) {
        // Each case starts from a fresh copy, because the place of equals depends on the order
        // they came in.
        std::vector<Vey_FamilyMember> sorted = members;
        sort(sorted, order);
        EXPECT_THAT(ids(sorted), ElementsAreArray(expected)) << (order == SortOrder::up ? "up" : "down");
    }
}

TEST_F(UnionRulesTest, TitlesPutTheLeaderFirstAndEachGroupByLevel) {
    std::vector<Vey_FamilyMember> members;
    const UnionTitle titles[] = {UnionTitle::member, UnionTitle::deputy, UnionTitle::leader,
                                 UnionTitle::member, UnionTitle::deputy};
    for (uint32_t i = 0; i < 5; ++i)
        members.push_back(member(i + 1, static_cast<int16_t>(10 * (i + 1)), true, 0, 1, titles[i]));
    sortByTitle(members, SortOrder::up);
    // Levels rise with the id, from 10 to 50. The leader 3 comes first though his level is 30,
    // then the deputies 5 and 2, then the members 4 and 1, each group with its higher level first.
    EXPECT_THAT(ids(members), ElementsAreArray({3u, 5u, 2u, 4u, 1u}));
    sortByTitle(members, SortOrder::down);
    EXPECT_THAT(ids(members), ElementsAreArray({1u, 4u, 2u, 5u, 3u}));

    // Another union's members go by fight power, then level.
    std::vector<Vey_FamilyMember> others = {member(1, 10, true, 0, 5), member(2, 30, true, 0, 5),
                                            member(3, 1, true, 0, 9)};
    sortByFightPower(others);
    // 3 leads by a fight power of 9 at level 1. The other two tie at 5, so level 30 goes before
    // level 10.
    EXPECT_THAT(ids(others), ElementsAreArray({3u, 2u, 1u}));
}

TEST_F(UnionRulesTest, OfflineTimeIsToldInTheLargestWholeUnit) {
    const uint32_t now = 10'000'000;
    EXPECT_EQ(offlineText(now - 59, now), "59秒前在线");
    EXPECT_EQ(offlineText(now - 60, now), "1分钟前在线");
    // Units are rounded down: 86399 seconds are one short of 24 hours and read as 23. One second
    // more changes the unit to a day.
    EXPECT_EQ(offlineText(now - 86399, now), "23小时前在线");
    EXPECT_EQ(offlineText(now - 86400, now), "1天前在线");
    // A clock that the server has set back says "just now".
    EXPECT_EQ(offlineText(now + 5, now), "0秒前在线");
}

TEST_F(UnionRulesTest, WhoMayManageWhom) {
    const UnionRights expels{.delMember = true};
    const Vey_FamilyMember leader = member(1, 1, true, 0, 1, UnionTitle::leader);
    const Vey_FamilyMember deputy = member(2, 1, true, 0, 1, UnionTitle::deputy);
    const Vey_FamilyMember otherDeputy = member(3, 1, true, 0, 1, UnionTitle::deputy);
    const Vey_FamilyMember plain = member(4, 1);
    // The target comes first, then the one who acts, then his rights. A deputy with the right to
    // expel may manage plain members, but neither the leader, another deputy nor himself; without
    // that right he may manage nobody here.
    EXPECT_FALSE(mayManage(leader, deputy, expels));
    EXPECT_FALSE(mayManage(otherDeputy, deputy, expels));
    EXPECT_FALSE(mayManage(deputy, deputy, expels));
    EXPECT_TRUE(mayManage(plain, deputy, expels));
    EXPECT_FALSE(mayManage(plain, deputy, {}));
    EXPECT_TRUE(mayManage(deputy, leader, {.changeOwner = true}));

    // Here the one who acts comes first, the other way round from mayManage. A leader gets all the
    // buttons with no rights set, and the title button dismisses because the target is already a
    // deputy.
    const ManagementButtons byLeader = managementButtons(&leader, &deputy, {});
    EXPECT_TRUE(byLeader.changeOwner && byLeader.changeTitle && byLeader.kick && byLeader.dismisses);
    // Even with every right set, a deputy gets no buttons against the leader.
    const ManagementButtons onLeader = managementButtons(&deputy, &leader, {true, true, true});
    EXPECT_FALSE(onLeader.changeOwner || onLeader.changeTitle || onLeader.kick);
    const ManagementButtons byDeputy = managementButtons(&deputy, &plain, {.delMember = true});
    EXPECT_TRUE(byDeputy.kick);
    EXPECT_FALSE(byDeputy.changeOwner || byDeputy.changeTitle || byDeputy.dismisses);
    // A member who has left leaves the buttons to the player's own title; one without a union has none.
    EXPECT_TRUE(managementButtons(&leader, nullptr, {}).kick);
    // A null first argument stands for a player without a union, and it outweighs all the rights
    // passed in.
    EXPECT_FALSE(managementButtons(nullptr, &plain, {true, true, true}).kick);
}

TEST_F(UnionRulesTest, TextsAreCutToWholeCharactersWithinTheLimit) {
    const UnionTextLimit notice{50, false}, slogan{60, true};
    EXPECT_EQ(cutToLimit(std::string(51, 'a'), notice), std::string(50, 'a'));
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "公";
    // Each of these characters takes three bytes in UTF-8, so twenty fill the 60 bytes exactly and
    // are kept whole. One more would make 63 and is dropped entirely.
    EXPECT_EQ(cutToLimit(twenty, slogan), twenty);
    EXPECT_EQ(cutToLimit(twenty + "会", slogan), twenty);
    // Two-byte characters do not fit in the one byte left after 59.
    EXPECT_EQ(cutToLimit(std::string(59, 'a') + "é", slogan), std::string(59, 'a'));
}

TEST_F(UnionRulesTest, WhatIsSentHasNoLineFeedsNorForbiddenWordsWhateverTheField) {
    // One mark for each byte of the table's forbidden word.
    EXPECT_EQ(unionTextToSend("今晚\n一起打笨蛋", {50, false}), "今晚一起打******");
    EXPECT_EQ(unionTextToSend(std::string(70, 'x') + "\n", {60, true}), std::string(60, 'x'));
}

TEST_F(UnionRulesTest, LogLinesFillTheirKindsTemplateWithNamesAsTyped) {
    // The leading style mark must not reach the shown line, and the two %s take the texts of the
    // entry.
    const std::string pattern = "{prop ffffffff-18}%s/n%s|%s";
    Vey_FamilyLogDtl entry{.roleName = "小<b>云", .type = 1010, .secondText = "攻击"};
    const std::string line = unionLogLine(entry, &pattern, "D");
    EXPECT_EQ(line.find("{prop"), std::string::npos);
    // Kind 1010 puts the second text before the name. The tag typed in the name must not survive
    // as markup.
    EXPECT_LT(line.find("攻击"), line.find("小"));
    EXPECT_EQ(line.find("<b>"), std::string::npos);
    entry.type = 1011;
    EXPECT_NE(unionLogLine(entry, &pattern, "D").find("攻击"), std::string::npos);
    // 1012 is a kind the line doesn't know, so it yields nothing even with a usable pattern. A
    // known kind without a pattern yields nothing as well.
    entry.type = 1012;
    EXPECT_EQ(unionLogLine(entry, &pattern, "D"), "");
    entry.type = 1001;
    EXPECT_EQ(unionLogLine(entry, nullptr, "D"), "");
    // A broken template shows no more than it can, and nothing of the player's name as a pattern.
    const std::string broken = "%d%d%d";
    // The name holds format marks of its own. It has to be put in as plain text, since reading it
    // as a pattern would look for arguments that don't exist.
    entry.roleName = "%s%n";
    EXPECT_NO_FATAL_FAILURE(unionLogLine(entry, &broken, "D"));
}

TEST_F(UnionRulesTest, TheOwnUnionIsAddedBelowAFullRankingOnlyWhenItRanksLower) {
    // The player must be among the members, or the manager would not count this as his union.
    // Level 3 gives the limit of 24 members.
    Vey_FamilyInfo info{.familyID = 9, .name = "晴岚公会", .level = 3, .rank = 51, .crossRank = 0};
    info.members.push_back({.roleID = self});
    receive(FamilyGetInfoReply{.info = info});
    EXPECT_EQ(unions_.getInfo().memberLimit(), 24);
    receive(FamilyGetListReply{.unions = {{.familyID = 1, .rank = 1}}});
    // Rank 51 lies below the 50 places of the ranking, so the own union is added after the listed
    // one. For all servers its rank is 0, which isn't below 50, and nothing is added.
    unions_.appendOwnUnionBelow(UnionListKind::thisServer, 50);
    EXPECT_THAT(unions_.getUnionArray(), ElementsAre(Field(&Vey_FamilySummary::familyID, 1u),
                                                     Field(&Vey_FamilySummary::familyID, 9u)));
    unions_.appendOwnUnionBelow(UnionListKind::allServers, 50);
    EXPECT_THAT(unions_.getAllUnionArray(), IsEmpty());
}

TEST_F(UnionRulesTest, AnotherUnionDropsTheOldUnionsRequests) {
    Vey_FamilyInfo old{.familyID = 1};
    old.members.push_back({.roleID = self});
    receive(FamilyGetInfoReply{.info = old});
    receive(FamilyRequestListReply{.value = {{.roleID = 30}}});
    // An update with the same union id keeps the applicant. The founding that follows brings id 2,
    // and the list must be emptied, or the new union would show people who applied to the old one.
    receive(FamilyUpdate{old});
    EXPECT_EQ(unions_.getRequestList().size(), 1u);
    Vey_FamilyInfo founded = old;
    founded.familyID = 2;
    receive(FamilyCreateResult{.info = founded});
    EXPECT_THAT(unions_.getRequestList(), IsEmpty());
}

}  // namespace
