// The union's server keeps one story: a donation is paid for, and the war replays the fights fought in it.
#include <map>
#include <ranges>
#include <set>

#include "Common/Lookup.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/shop/data/ShopTables.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/UnionTechnologyMessages.h"
#include "Game/union/data/UnionTechnologyTables.h"
#include "Game/union/data/UnionWarMessages.h"
#include "Game/union/data/UnionWorshipMessages.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using UnionStory = SandboxAskTest;

// Looks for a monster that one of the union's technologies still lacks, gives the player one of
// that kind and donates it; the count of spare ones must fall by exactly one.
TEST_F(UnionStory, AMonsterDonatedLeavesThePlayer) {
    sandbox::Player& player = connectAs(Profile::veteran);
    const UnionTechnologyTables tables;
    const TecMaterial* wanted = nullptr;
    uint32_t tekID = 0;
    for (const p_familyTekDtl& held : ask<FamilyTekInfoReply>(FamilyTekInfo{}).value) {
        const Technology* row = tables.getTechnologyByID(static_cast<uint32_t>(held.tekID));
        // The break below leaves only the inner loop, so this test also keeps later technologies
        // from replacing the first find.
        if (!row || wanted) continue;
        for (const TecMaterial& material : row->materials) {
            const p_ger_view2* given = held.wallet.getGerInfoByID(static_cast<int32_t>(material.typeID));
            // Only a material whose donated number is still below what the row asks for will do,
            // so that the donation can be accepted.
            if (material.type == TecMaterial::monster && given &&
                given->gerNum < static_cast<int>(material.num)) {
                // Points into the table's row and not into the reply, which is gone after the
                // loop; the tables must therefore live as long as the test uses it.
                wanted = &material;
                tekID = row->techid;
                break;
            }
        }
    }
    ASSERT_TRUE(wanted);
    const auto kind = static_cast<uint16_t>(wanted->typeID);
    // Given before the count is taken, so there is one to donate even if the player had none to
    // spare.
    sandbox::giveMonster(player, kind);
    const size_t before = sandbox::spareMonsters(player, kind, 1000).size();
    // The donation carries the material, one piece, the technology's id and that id's last three
    // digits: 102003 would send 3.
    const FamilyTekDonateResult reply = ask<FamilyTekDonateResult>(FamilyTekDonate{
        FamilyTekDonate::monster, {wanted->typeID, 1, tekID, static_cast<uint16_t>(tekID % 1000)}});
    ASSERT_TRUE(reply.succeeded());
    EXPECT_EQ(sandbox::spareMonsters(player, kind, 1000).size(), before - 1);
}

TEST_F(UnionStory, OnlyAFightOfTheWarIsReplayed) {
    connectAs(Profile::veteran);
    const Vey_FamilyInfo info = ask<FamilyGetInfoReply>(FamilyGetInfo{}).info;
    std::vector<uint32_t> chosen;
    // Signs up the first five members, or all of them in a smaller union.
    for (const Vey_FamilyMember& member : info.members)
        if (chosen.size() < 5) chosen.push_back(member.roleID);
    ASSERT_EQ(ask<FamilyFightSignResult>(FamilyFightSign{chosen}).result, 1);
    sandbox_.server().passTime(200);
    const FamilyFighterInfoReply sides = ask<FamilyFighterInfoReply>(FamilyFighterInfo{});
    ASSERT_TRUE(sides.succeeded());
    const Zan_FightUnionData& enemy = sides.value.enemyBlocks.at(0);
    const FamilyFightAttackResult attack = ask<FamilyFightAttackResult>(
        FamilyFightAttack{enemy.serverId, enemy.familyId, enemy.fighters.at(0).roleId});
    ASSERT_TRUE(attack.succeeded());

    int replays = 0;
    // A counting listener is used because the second request must bring no reply at all, which a
    // helper that returns a reply could not express.
    listen<FamilyFightReplayReply>([&](const FamilyFightReplayReply& reply) {
        ++replays;
        // The replay has to end as the attack itself did, whichever side won.
        EXPECT_EQ(reply.value.won(), attack.value.fight.won());
    });
    send(FamilyFightReplay{attack.value.replayID});
    settle();
    EXPECT_EQ(replays, 1);
    // A record that the war does not hold has no fight to show.
    send(FamilyFightReplay{attack.value.replayID + 1});
    settle();
    EXPECT_EQ(replays, 1);
}

// Also one who asked to join the player's union from another and was taken in: he has left the other.
TEST_F(UnionStory, NobodyBelongsToTwoUnions) {
    connectAs(Profile::veteran);
    const std::vector<Vey_FamilyReuest> applications = ask<FamilyRequestListReply>(FamilyRequestList{}).value;
    ASSERT_FALSE(applications.empty());
    // Taken in before the lists are read, so the applicant would turn up twice if his former union
    // still held him. An accepted application answers 0, while the war's sign-up answers 1.
    ASSERT_EQ(ask<FamilyAgreeJoinResult>(FamilyAgreeJoin{applications.front().roleID}).result, 0);
    const FamilyGetListReply server =
        ask<FamilyGetListReply>(FamilyGetList{UnionListKind::thisServer, 0, 50});
    ASSERT_GT(server.unions.size(), 4u);
    std::map<uint32_t, std::string> unionOf;
    for (const Vey_FamilySummary& summary : server.unions) {
        const std::vector<Vey_FamilyMember> members =
            ask<FamilyGetMemberListReply>(FamilyGetMemberList{summary.familyID}).members;
        // The number in the summary must match the members actually listed, so a member moved in
        // one place only is noticed.
        EXPECT_EQ(members.size(), static_cast<size_t>(summary.curNum)) << summary.name;
        for (const Vey_FamilyMember& member : members) {
            // When the role is already there, emplace keeps the first union and returns its entry,
            // so the message can name both.
            const auto [place, isNew] = unionOf.emplace(member.roleID, summary.name);
            EXPECT_TRUE(isNew) << member.roleName << " is in " << place->second << " and " << summary.name;
        }
    }
}

// The union channel is the talk of the union that the player is in, also after he has changed unions, and
// the worship task of the union that he left goes with it.
TEST_F(UnionStory, APlayerWhoChangesUnionsHearsTheNewOnesTalkAndLosesTheOldOnesTask) {
    sandbox::Player& player = connectAs(Profile::veteran);
    const auto unionTalk = [this] {
        return ask<TalkRecentListReply>(TalkRecentList{ChatChannel::guild}).records;
    };
    // Checks that everyone who speaks is a member of the union that the player is in at that
    // moment, and returns that union. The union is asked for anew on each call, so the same check
    // serves before and after the change.
    const auto inUnion = [&](const std::vector<TalkRecord>& talk) {
        const FamilyGetInfoReply own = ask<FamilyGetInfoReply>(FamilyGetInfo{});
        for (const TalkRecord& record : talk)
            EXPECT_TRUE(own.info.getMemberByUID(record.line.roleID)) << record.line.roleName;
        return own.info;
    };
    // An empty talk would pass the check of its speakers without testing anything.
    ASSERT_FALSE(unionTalk().empty());
    const Vey_FamilyInfo first = inUnion(unionTalk());
    const uint32_t task = ask<FamilyWorshipReply>(FamilyWorship{UnionWorshipKind::worship}).taskId;
    ASSERT_TRUE(sandbox::findTask(player, task));

    // The player hands the lead to another member before he leaves the union.
    ask<FamilyChangeMemberPowerResult>(
        FamilyChangeMemberPower{first.members[1].roleID, UnionAppointment::makeLeader});
    ask<FamilyLeaveResult>(FamilyLeave{});
    EXPECT_FALSE(sandbox::findTask(player, task));
    // Between two unions the channel has no talk, neither the old union's nor another's.
    EXPECT_TRUE(unionTalk().empty());

    sandbox_.server().passTime(61);
    // The reply is not checked here; the union's id of 2 below shows that the player was taken in.
    ask<FamilyRequestJoinResult>(FamilyRequestJoin{2});
    sandbox_.server().passTime(6);
    settle();
    const std::vector<TalkRecord> talk = unionTalk();
    ASSERT_FALSE(talk.empty());
    EXPECT_EQ(inUnion(talk).familyID, 2u);
    // Checked again, since joining the new union must not bring the old task back.
    EXPECT_FALSE(sandbox::findTask(player, task));
}

TEST_F(UnionStory, TheWorldRankingHoldsTheWarsRivalAndThePlayersUnionAtItsWarRank) {
    connectAs(Profile::veteran);
    const Vey_FamilyInfo own = ask<FamilyGetInfoReply>(FamilyGetInfo{}).info;
    const FamilyGetListReply world = ask<FamilyGetListReply>(FamilyGetList{UnionListKind::allServers, 0, 50});
    // The page has to be the whole list, because the player's union and the rival are looked up in
    // it and the places are counted from its start.
    ASSERT_TRUE(world.isListEnd);
    // Places count from 1: the union at index 0 must carry rank 1, with no gaps or shared ranks
    // after it.
    for (size_t place = 0; place < world.unions.size(); ++place)
        EXPECT_EQ(world.unions[place].crossRank, static_cast<int32_t>(place + 1));

    // Points into the list above, which therefore has to stay unchanged while the result is in
    // use.
    const Vey_FamilySummary* mine = findBy(world.unions, &Vey_FamilySummary::familyID, own.familyID);
    ASSERT_TRUE(mine);
    const FamilyFightInfoReply war = ask<FamilyFightInfoReply>(FamilyFightInfo{});
    EXPECT_EQ(static_cast<uint32_t>(mine->crossRank), war.value.nowRank);

    std::vector<uint32_t> chosen;
    for (const Vey_FamilyMember& member : own.members)
        if (chosen.size() < 5) chosen.push_back(member.roleID);
    ASSERT_EQ(ask<FamilyFightSignResult>(FamilyFightSign{chosen}).result, 1);
    sandbox_.server().passTime(200);
    // Copied by value, since the reply it comes from is a temporary that ends with this statement.
    const Zan_FightUnionData enemy = ask<FamilyFighterInfoReply>(FamilyFighterInfo{}).value.enemyBlocks.at(0);
    const Vey_FamilySummary* rival = findBy(world.unions, &Vey_FamilySummary::familyID, enemy.familyId);
    ASSERT_TRUE(rival);
    EXPECT_EQ(rival->name, enemy.name);
    EXPECT_EQ(rival->serverID, enemy.serverId);
    const std::vector<Vey_FamilyMember> members =
        ask<FamilyGetMemberListReply>(FamilyGetMemberList{enemy.familyId}).members;
    // The loop below uses one index for both lists, so their sizes must agree before it runs. It
    // also requires the same order in both.
    ASSERT_EQ(members.size(), enemy.fighters.size());
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].roleName, enemy.fighters[i].roleName);
        EXPECT_EQ(members[i].roleLevel, enemy.fighters[i].level);
    }

    // Each of them is himself in his comparison, and fights with the team that it shows.
    for (const Zan_UnionFighter& fighter : enemy.fighters) {
        // A role is named together with its server here, as the fighters belong to the enemy
        // union's server.
        const Zan_DataTeamCompare compared =
            ask<GerViewOtherReply>(GerViewOther{{fighter.roleId, static_cast<uint16_t>(enemy.serverId)}});
        EXPECT_EQ(compared.name, fighter.roleName);
        EXPECT_EQ(compared.roleLevel, fighter.level);
        EXPECT_EQ(compared.roleFightPower, fighter.fighterPower) << fighter.roleName;
    }
    const Zan_UnionFighter& target = enemy.fighters.at(1);
    const FamilyFightAttackResult attack =
        ask<FamilyFightAttackResult>(FamilyFightAttack{enemy.serverId, enemy.familyId, target.roleId});
    ASSERT_TRUE(attack.succeeded());
    // Multisets, because a team may hold the same type twice and a plain set would hide a missing
    // double.
    std::multiset<uint16_t> fought, shown;
    // The target's side stands at the negative positions, and entries of type 0 are left out of
    // the comparison.
    for (const p_fighter& one : attack.value.fight.fighters)
        if (one.position < 0 && one.typeID != 0) fought.insert(one.typeID);
    for (const Vey_GerView& monster :
         ask<GerViewOtherReply>(GerViewOther{{target.roleId, static_cast<uint16_t>(enemy.serverId)}}).team)
        shown.insert(monster.typeID);
    EXPECT_EQ(fought, shown);
}

TEST_F(UnionStory, EveryPaidRefreshOfTheUnionShopBringsOtherGoods) {
    connectAs(Profile::veteran);
    std::vector<uint16_t> shown;
    // The reply holds the lists of several shops, so the union's is picked by its id.
    for (const RolledShopList& list : ask<ShopEncounterReply>(ShopEncounter{}).lists)
        if (list.shopID == ShopId::unionRolled) shown = list.goodsIDs;
    ASSERT_FALSE(shown.empty());
    // Six of nine goods: a roll draws the same six about once in 84 refreshes.
    for (int refresh = 0; refresh < 300; ++refresh) {
        const ShopRefreshResult reply = ask<ShopRefreshResult>(ShopRefresh{ShopId::unionRolled});
        ASSERT_EQ(reply.result, 1) << "refresh " << refresh;
        ASSERT_EQ(reply.lists.size(), 1u);
        EXPECT_NE(reply.lists[0].goodsIDs, shown) << "refresh " << refresh;
        // Only neighbouring rolls must differ; goods seen earlier may come back after another roll
        // in between.
        shown = reply.lists[0].goodsIDs;
    }
}

/// Plays the log from its oldest entry: each entry must be possible given those before it, and the union that
/// it ends in is the union as its member list shows it, with the leader, the deputies and the days they
/// joined.
void expectOneStory(const std::vector<Vey_FamilyLogDtl>& log, const Vey_FamilyInfo& info) {
    // The names of all technologies of union levels 1 to 10, against which the log's technology
    // entries are checked.
    std::set<std::string> technologies;
    const UnionTechnologyTables tables;
    for (int level = 1; level <= 10; ++level)
        for (const Technology* row : tables.getArrayByUnionLevel(level)) technologies.insert(row->techname);
    // With the strict comparison, entries of the same second may stand next to each other.
    EXPECT_TRUE(std::ranges::is_sorted(log, std::greater{}, &Vey_FamilyLogDtl::timeStamp)) << "newest first";
    std::set<std::string> members, deputies;
    // Keeps the latest joining: someone who leaves and is taken in again overwrites his earlier
    // date, and leaving does not remove it.
    std::map<std::string, uint32_t> joined;
    std::string leader;
    for (const Vey_FamilyLogDtl& entry : log | std::views::reverse) {
        const std::string& actor = entry.roleName;
        const std::string& other = entry.secondText;
        // Adds the entry's kind, names and time to every failure reported while it is played.
        SCOPED_TRACE(fmt::format("{} {} {} at {}", entry.type, actor, other, entry.timeStamp));
        // The founding must be the oldest entry, as nothing else can happen without a leader. A
        // failed ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(entry.type == 1001 || !leader.empty()) << "before the founding";
        // Worked out before the entry changes anything, so the actor is judged by the office he
        // held until then.
        const bool inCharge = actor == leader || deputies.contains(actor);
        switch (entry.type) {
            case 1001:
                ASSERT_TRUE(leader.empty());
                leader = actor;
                members = {actor};
                break;
            case 1002:
                EXPECT_TRUE(inCharge);
                EXPECT_FALSE(members.contains(other));
                members.insert(other);
                joined[other] = entry.timeStamp;
                break;
            // The leader cannot be put out, and a deputy has to be dismissed by an entry of his
            // own first.
            case 1003:
                EXPECT_TRUE(inCharge);
                EXPECT_TRUE(members.contains(other));
                EXPECT_NE(other, leader);
                EXPECT_FALSE(deputies.contains(other));
                members.erase(other);
                break;
            case 1004:
                EXPECT_EQ(actor, leader);
                EXPECT_TRUE(members.contains(other));
                // The former leader stays in the union as a plain member. The new one stops being
                // a deputy if he was one; erasing a name that is not there does nothing.
                leader = other;
                deputies.erase(other);
                break;
            case 1005:
                EXPECT_EQ(actor, leader);
                EXPECT_TRUE(members.contains(other));
                EXPECT_NE(other, leader);
                EXPECT_FALSE(deputies.contains(other));
                deputies.insert(other);
                break;
            // Leaving of one's own accord is open to deputies too, so both sets are cleared, but a
            // leader has to hand over first.
            case 1006:
                EXPECT_TRUE(members.contains(actor));
                EXPECT_NE(actor, leader);
                members.erase(actor);
                deputies.erase(actor);
                break;
            case 1007:
                EXPECT_EQ(actor, leader);
                EXPECT_TRUE(deputies.contains(other));
                deputies.erase(other);
                break;
            case 1008: {
                // An impeachment removes a leader who is away, and who has stayed away since.
                EXPECT_TRUE(members.contains(actor));
                EXPECT_NE(actor, leader);
                EXPECT_EQ(other, leader);
                // Looks in the member list as it is now, so the removed leader must still belong
                // to the union, be offline, and have gone offline before the impeachment. If he
                // has left, the pointer is null and the check fails.
                const auto* away = findBy(info.members, &Vey_FamilyMember::roleName, other);
                EXPECT_TRUE(away && !away->online && away->offlineTime < entry.timeStamp);
                leader = actor;
                deputies.erase(actor);
                break;
            }
            case 1009: EXPECT_TRUE(members.contains(actor)); break;
            case 1010:
                EXPECT_TRUE(members.contains(other == actor ? other : actor));
                // The second text is a technology's name here, not a member's.
                EXPECT_TRUE(technologies.contains(other));
                break;
            // The second text is a level written as a number, which may not be above the one the
            // union has now.
            case 1011: EXPECT_LE(std::stoi(other), info.level); break;
            default: ADD_FAILURE() << "a kind that the log cannot tell";
        }
    }
    std::set<std::string> named, deputiesNamed;
    for (const Vey_FamilyMember& member : info.members) {
        named.insert(member.roleName);
        if (member.familyTitle == UnionTitle::deputy) deputiesNamed.insert(member.roleName);
        // The founder has no entry of joining, only the founding. For anyone else without one, the
        // lookup yields 0, which does not match a real date.
        if (member.roleID != info.createRoleID)
            EXPECT_EQ(joined[member.roleName], member.joinTime) << member.roleName;
    }
    // Comparing whole sets finds both a member whom the log does not explain and one whom it still
    // counts after he has gone.
    EXPECT_EQ(members, named);
    EXPECT_EQ(leader, info.ownerRoleName);
    EXPECT_EQ(deputies, deputiesNamed);
}

// Every kind that the log tells is in the veteran's union's past; what the player does in the union later
// goes on with the same story.
TEST_F(UnionStory, TheWholeLogIsOneStoryThatEndsInTheUnionAsItIs) {
    connectAs(Profile::veteran);
    // Both ask the server on every call, so what they return includes everything done up to then.
    const auto info = [&] { return ask<FamilyGetInfoReply>(FamilyGetInfo{}).info; };
    const auto log = [&] { return ask<FamilyGetLogListReply>(FamilyGetLogList{}).entries; };
    std::set<uint32_t> kinds;
    for (const Vey_FamilyLogDtl& entry : log()) kinds.insert(entry.type);
    for (uint32_t kind = 1001; kind <= 1011; ++kind) EXPECT_TRUE(kinds.contains(kind)) << kind;
    {
        SCOPED_TRACE("as it began");
        expectOneStory(log(), info());
    }

    sandbox_.server().passTime(60);
    // A snapshot that must outlive the pointers taken from it below. It keeps the titles from
    // before the changes, so the deputy is still listed as one after his dismissal.
    const Vey_FamilyInfo before = info();
    const Vey_FamilyMember* deputy =
        findBy(before.members, &Vey_FamilyMember::familyTitle, UnionTitle::deputy);
    ASSERT_TRUE(deputy);
    ask<FamilyChangeMemberPowerResult>(
        FamilyChangeMemberPower{deputy->roleID, UnionAppointment::dismissDeputy});
    // Not the one whom the leader impeached, whose absence the member list shows.
    std::vector<const Vey_FamilyMember*> plain;
    const std::vector<Vey_FamilyLogDtl> past = log();
    for (const Vey_FamilyMember& member : before.members) {
        // The impeached leader must stay in the union and away, because the story's check of his
        // impeachment reads the final member list. Putting him out would make a true entry fail.
        const bool impeached = findIf(past, [&](const Vey_FamilyLogDtl& entry) {
            return entry.type == 1008 && entry.secondText == member.roleName;
        });
        if (member.familyTitle == UnionTitle::member && !impeached) plain.push_back(&member);
    }
    // Two plain members are needed: one becomes a deputy, the other is put out.
    ASSERT_GE(plain.size(), 2u);
    ask<FamilyChangeMemberPowerResult>(
        FamilyChangeMemberPower{plain[0]->roleID, UnionAppointment::makeDeputy});
    ASSERT_TRUE(ask<FamilyKickResult>(FamilyKick{plain[1]->roleID}).succeeded());
    const std::vector<Vey_FamilyReuest> asking = ask<FamilyRequestListReply>(FamilyRequestList{}).value;
    ASSERT_FALSE(asking.empty());
    ask<FamilyAgreeJoinResult>(FamilyAgreeJoin{asking.front().roleID});
    sandbox_.server().passTime(60);
    // Comes last, since the player gives up the lead with it and the steps before it are the
    // leader's to take. The new leader is the deputy dismissed above, so the lead passes to a
    // plain member.
    ask<FamilyChangeMemberPowerResult>(FamilyChangeMemberPower{deputy->roleID, UnionAppointment::makeLeader});
    SCOPED_TRACE("after the player's doings");
    expectOneStory(log(), info());
}

// The technologies that raise attack and life count for every monster of the line-up, by what their window
// shows, and for the power that the header and the member list show; a monster on the bench has none.
TEST_F(UnionStory, ATechnologyThatRaisesLifeIsCreditedToTheLineUp) {
    sandbox::Player& player = connectAs(Profile::veteran);
    const UnionTechnologyTables tables;
    const std::vector<p_familyTekDtl> held = ask<FamilyTekInfoReply>(FamilyTekInfo{}).value;
    // The thousands of the id tell the kind and the rest its step: 102003 / 1000 is 102. The
    // pointer stays valid as long as the list it was found in.
    const auto* life = findIf(held, [](const p_familyTekDtl& one) { return one.tekID / 1000 == 102; });
    ASSERT_TRUE(life);
    const Technology* row = tables.getTechnologyByID(static_cast<uint32_t>(life->tekID));
    ASSERT_TRUE(row);
    ASSERT_GT(row->attribute.value, 0);
    const uint64_t fielded = sandbox::veteranLineUp[0];
    // Relies on ids that run on from the first of the line-up, through the partners, to the bench.
    // With a first id of 1, six in the line-up and two partners, the bench would start at 1 + 6 +
    // 2 = 9.
    const uint64_t benched =
        sandbox::veteranLineUp[0] + std::size(sandbox::veteranLineUp) + std::size(sandbox::veteranPartners);
    // Looks the monster up on every call, so the same function gives the life before and after the
    // donation.
    const auto lifeOf = [&](uint64_t gerID) { return sandbox::findMonster(player, gerID)->hpMax; };
    const uint64_t fieldedLife = lifeOf(fielded), benchedLife = lifeOf(benched);
    const uint64_t power = sandbox::teamPower(player);

    const UnionTechnologyGarde* coins = tables.getGradeBytype(UnionTechnologyGarde::oneItem, 20007);
    ASSERT_TRUE(coins);
    const FamilyTekDonateResult reply = ask<FamilyTekDonateResult>(
        FamilyTekDonate{FamilyTekDonate::coins,
                        {20007, coins->grades[0], row->techid, static_cast<uint16_t>(row->techid % 1000)}});
    ASSERT_TRUE(reply.succeeded());
    sandbox_.server().passTime(1);
    settle();
    const std::vector<p_familyTekDtl> after = ask<FamilyTekInfoReply>(FamilyTekInfo{}).value;
    // A raised technology comes back under the next id: 102003 becomes 102004. The comparison uses
    // the id remembered from before the donation.
    ASSERT_TRUE(findBy(after, &p_familyTekDtl::tekID, life->tekID + 1)) << "not raised";

    // Only the difference between the two steps is gained, as the old value is already in the life
    // measured before.
    const auto gained = static_cast<uint64_t>(row->attribute.next - row->attribute.value);
    EXPECT_EQ(lifeOf(fielded), fieldedLife + gained);
    EXPECT_EQ(lifeOf(benched), benchedLife);
    // The division comes first and drops the rest for each monster: a gain of 52 gives 52 / 5 =
    // 10, and six monsters add 60, not 62.
    EXPECT_EQ(sandbox::teamPower(player), power + gained / 5 * std::size(sandbox::veteranLineUp));
    const Vey_FamilyInfo info = ask<FamilyGetInfoReply>(FamilyGetInfo{}).info;
    // The player leads this union, so the owner's id finds his own row.
    const auto* self = findBy(info.members, &Vey_FamilyMember::roleID, info.ownerRoleID);
    ASSERT_TRUE(self);
    EXPECT_EQ(static_cast<uint64_t>(self->fightPower), sandbox::teamPower(player));
}

TEST_F(UnionStory, TheLogsPastKeepsItsDatesFromOneLookToTheNext) {
    connectAs(Profile::veteran);
    const auto datesOf = [&] {
        std::map<uint32_t, uint32_t> dates;
        for (const Vey_FamilyLogDtl& entry : ask<FamilyGetLogListReply>(FamilyGetLogList{}).entries)
            if (entry.type >= 1003) dates[entry.type] = entry.timeStamp;
        return dates;
    };
    const std::map<uint32_t, uint32_t> first = datesOf();
    // Two empty maps would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    sandbox_.server().passTime(3600);
    // Dates reckoned back from the moment of asking would have moved on by the 3600 that passed.
    EXPECT_EQ(datesOf(), first);
}

}  // namespace
