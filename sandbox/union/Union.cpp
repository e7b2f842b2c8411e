#include "sandbox/union/Union.h"

#include "Game/ui/data/ServerZone.h"
#include "Game/union/data/UnionMessages.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

struct SampleUnion {
    std::string_view name;
    std::string_view slogan;
};

/// The strongest first. The townsfolk are dealt out to them in turn, and the veteran leads the first.
constexpr SampleUnion sampleUnions[] = {
    {"晴岚公会", "雨过天晴，结伴同行。欢迎每天上线的训练师！"},
    {"远帆商队", "货通四海，朋友遍天下。"},
    {"星火营地", "一点星火，也能照亮整片原野。"},
    {"松涛小筑", "不赶路，只看风景。新手也欢迎。"},
};
constexpr size_t unionCount = std::size(sampleUnions);
constexpr uint16_t serverId = 1;
constexpr uint32_t unionAge = 90 * secondsPerDay;
/// The last of the townsfolk, who belong to other unions, ask to join the player's.
constexpr size_t applicantCount = 3;

/// The leader and the deputy come first; the later a member's place, the less they have done.
Vey_FamilyMember memberAt(uint32_t place, const Townsperson& person, uint32_t now) {
    const int32_t merit = 20 - static_cast<int32_t>(place);
    const bool online = place % 3 != 2;
    return {.roleID = person.roleId,
            .roleName = person.name,
            .contribution = merit * 640,
            .leftContributionTime = merit * 35,
            .title = person.title,
            .isMale = person.isMale,
            .online = online,
            .roleLevel = static_cast<int16_t>(person.level),
            .fightPower = static_cast<int64_t>(person.fightPower),
            .familyTitle = place < 2 ? static_cast<UnionTitle>(place + 1) : UnionTitle::member,
            .joinTime = now - unionAge + place * secondsPerDay,
            .weakContribution = merit * 45,
            .headID = person.head,
            .offlineTime = online ? 0 : now - place * 5 * secondsPerHour};
}

Vey_FamilyInfo sampleUnion(Player& player, size_t index) {
    std::vector<Townsperson> people;
    if (index == 0 && player.isVeteran()) people.push_back(asTownsperson(player));
    for (size_t i = index; i < townsfolk().size(); i += unionCount) people.push_back(townsperson(i));

    const int rank = static_cast<int>(index) + 1;
    const int level = 7 - rank;
    Vey_FamilyInfo info{.familyID = static_cast<uint32_t>(rank),
                        .name = std::string(sampleUnions[index].name),
                        .level = static_cast<int16_t>(level),
                        .createRoleID = people.front().roleId,
                        .createRoleName = people.front().name,
                        .ownerRoleID = people.front().roleId,
                        .ownerRoleName = people.front().name,
                        .curNum = static_cast<int16_t>(people.size()),
                        .activePoints = level * level * 5000,
                        .notice = "每天记得膜拜和捐献，晚上八点一起打副本。",
                        .rank = rank,
                        .createTime = player.now() - unionAge,
                        .familyScore = level * 280,
                        .worldRank = rank,
                        .slogan = std::string(sampleUnions[index].slogan),
                        .crossRank = rank};
    for (const Townsperson& person : people) {
        info.members.push_back(memberAt(static_cast<uint32_t>(info.members.size()), person, player.now()));
        info.fightPower += info.members.back().fightPower;
    }
    return info;
}

Vey_FamilyReuest applicationOf(const Townsperson& person, uint32_t familyID, uint32_t time) {
    return {.roleID = person.roleId,
            .roleName = person.name,
            .level = static_cast<int16_t>(person.level),
            .fightPower = static_cast<int64_t>(person.fightPower),
            .timestamp = time,
            .familyID = familyID,
            .isOnLine = true,
            .head = person.head,
            .title = person.title,
            .isMale = person.isMale};
}

struct UnionState {
    static constexpr auto name = "union";
    Vey_FamilyInfo info;
    std::vector<Vey_FamilyReuest> applications;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        info = sampleUnion(player, 0);
        info.isHasUnion = true;
        for (uint32_t i = 1; i <= applicantCount; ++i) {
            const Townsperson& person = townsperson(townsfolk().size() - i);
            applications.push_back(applicationOf(person, info.familyID, player.now() - i * secondsPerHour));
        }
    }
    void fields(auto& io) { io(info.isHasUnion, info, applications); }
};

FamilyGetListReply listUnions(Player& player, const FamilyGetList& request) {
    FamilyGetListReply reply{request.kind};
    const Vey_FamilyInfo& own = ownUnion(player);
    const size_t end = std::min<size_t>(request.start + request.count, unionCount);
    for (size_t index = request.start; index < end; ++index) {
        const Vey_FamilyInfo sample = sampleUnion(player, index);
        reply.unions.push_back(
            Vey_FamilySummary::create(sample.familyID == own.familyID ? own : sample, serverId));
    }
    reply.isListEnd = end == unionCount;
    return reply;
}

FamilyGetMemberPowerReply listPowers(Player& player, const FamilyGetMemberPower&) {
    const bool leads = ownUnion(player).ownerRoleID == asTownsperson(player).roleId;
    return {leads ? allUnionPowers : std::vector<UnionPower>{}};
}

/// The second text of a log entry of that kind: what was donated, the technology, the new level, or a name.
std::string logObject(uint32_t type, const std::string& otherName) {
    if (type == 1009) return "5000金币";
    if (type == 1010) return "攻击强化";
    if (type == 1011) return "6";
    return otherName;
}

/// What the members did lately, the newest first: one entry of each kind the log knows, and one of a kind
/// that a newer server may send.
std::vector<Vey_FamilyLogDtl> unionLog(Player& player) {
    const Vey_FamilyInfo& own = ownUnion(player);
    std::vector<Vey_FamilyLogDtl> entries;
    if (own.members.empty()) return entries;
    constexpr uint32_t firstType = 1001, lastType = 1012;
    for (uint32_t type = lastType; type >= firstType; --type) {
        const Vey_FamilyMember& actor = own.members[type % own.members.size()];
        const Vey_FamilyMember& other = own.members[(type + 3) % own.members.size()];
        const uint32_t age = (lastType - type) * 2 * secondsPerHour + 600;
        entries.push_back({.roleID = actor.roleID,
                           .roleName = actor.roleName,
                           .head = actor.headID,
                           .roleLevel = actor.roleLevel,
                           .timeStamp = player.now() - age,
                           .type = type,
                           .secondText = logObject(type, other.roleName),
                           .title = actor.title,
                           .isMale = actor.isMale});
    }
    return entries;
}

std::vector<Vey_FamilyDonateInfo> donationLines(Player& player) {
    std::vector<Vey_FamilyDonateInfo> lines;
    for (const Vey_FamilyMember& member : ownUnion(player).members) {
        lines.push_back({.roleID = member.roleID,
                         .familyTitle = member.familyTitle,
                         .roleName = member.roleName,
                         .isMale = member.isMale,
                         .level = member.roleLevel,
                         .donateComtribution = member.contribution,
                         .head = member.headID,
                         .title = member.title});
    }
    return lines;
}

}  // namespace

Vey_FamilyInfo& ownUnion(Player& player) {
    return player.state<UnionState>().info;
}

void serveUnion(Server& server) {
    server.answer([](Player& player, const FamilyGetInfo&) {
        return FamilyGetInfoReply{.noUnion = !ownUnion(player).isHasUnion, .info = ownUnion(player)};
    });
    server.answer(listUnions);
    server.answer(listPowers);
    server.answer([](Player& player, const FamilyRequestList&) {
        return FamilyRequestListReply{.value = player.state<UnionState>().applications};
    });
    server.answer([](Player&, const FamilyCreateConsume&) {
        return FamilyCreateConsumeReply{.coin = 500'000, .gold = 200};
    });
    server.answer([](Player&, const FamilyWorshipLimit&) {
        return FamilyWorshipLimitReply{.personalLimit = 3, .unionLimit = 30, .taskRefreshCost = 20};
    });
    server.answer([](Player&, const FamilyWorshipInfo&) {
        return FamilyWorshipInfoReply{.unionTimes = 12, .reward = 60};
    });
    server.answer([](Player&, const FamilyInviteRequest&) { return FamilyInviteResult{.result = 1}; });
    server.answer([](Player&, const FamilyImpeachList&) { return FamilyImpeachListReply{}; });
    server.answer([](Player& player, const FamilyGetLogList&) {
        return FamilyGetLogListReply{.entries = unionLog(player)};
    });
    server.answer([](Player& player, const FamilyDonateContributionSummary&) {
        return FamilyDonateSummaryReply{.lines = donationLines(player)};
    });
}

}  // namespace sandbox
