#include "sandbox/union/Union.h"

#include "Game/ui/data/ServerZone.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/UnionTechnologyTables.h"
#include "sandbox/Server.h"
#include "sandbox/login/LoginServer.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

void tellPastOnce(Player& player);

/// The kinds of the union log's entries.
enum LogKind : uint32_t {
    founded = 1001,
    welcomed = 1002,
    expelled = 1003,
    handedOver = 1004,
    appointed = 1005,
    leftUnion = 1006,
    dismissedDeputy = 1007,
    impeached = 1008,
    donated = 1009,
    technologyUp = 1010,
    unionUp = 1011
};

LogKind logKindOf(UnionAppointment appointment) {
    switch (appointment) {
        case UnionAppointment::makeLeader: return handedOver;
        case UnionAppointment::makeDeputy: return appointed;
        case UnionAppointment::dismissDeputy: return dismissedDeputy;
    }
    return appointed;
}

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
    {"青石书院", "读书练级两不误。"},
    {"落霞渡口", "每晚九点渡口集合。"},
    {"白鹭滩", "安静的小公会，欢迎常驻。"},
    {"山海客栈", "住店的都是朋友。"},
    {"萤火小队", "人少，但都很热心。"},
    {"北风驿站", "路过歇歇脚吧。"},
    {"糖果工坊", "甜甜的，一起玩。"},
    {"晨星社", "早起的训练师有精灵抓。"},
};
constexpr size_t unionCount = std::size(sampleUnions);
/// The townsfolk are dealt out to the first unions; each later one has a few outsiders of its own.
constexpr size_t dealtUnions = 4;
constexpr size_t smallUnionSize = 3;
constexpr uint32_t unionAge = 90 * secondsPerDay;
/// The last of the townsfolk, who belong to other unions, ask to join the player's.
constexpr size_t applicantCount = 3;

/// The leader and the deputy come first; the later a member's place, the less they have done.
Vey_FamilyMember memberAt(uint32_t place, const Townsperson& person, uint32_t now) {
    const int32_t merit = 20 - static_cast<int32_t>(place);
    const bool online = person.offlineFor == 0;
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
            .offlineTime = online ? 0 : now - person.offlineFor};
}

/// The veteran leads the first, unless he has left it.
Vey_FamilyInfo sampleUnion(Player& player, size_t index, bool withPlayer = false) {
    std::vector<Townsperson> people;
    if (withPlayer) people.push_back(asTownsperson(player));
    if (index < dealtUnions) {
        for (size_t i = index; i < townsfolk().size(); i += dealtUnions) people.push_back(townsperson(i));
    } else {
        for (size_t k = 0; k < smallUnionSize; ++k)
            people.push_back(outsiders()[(index - dealtUnions) * smallUnionSize + k]);
    }

    const int rank = static_cast<int>(index) + 1;
    const int level = std::max(1, 7 - rank);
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

/// Whether he plays now, and since when he is away, is what every other list says of him.
Vey_FamilyReuest applicationOf(const Townsperson& person, uint32_t familyID, uint32_t now,
                               uint32_t appliedAgo = 0) {
    const bool online = person.offlineFor == 0;
    return {.roleID = person.roleId,
            .roleName = person.name,
            .level = static_cast<int16_t>(person.level),
            .fightPower = static_cast<int64_t>(person.fightPower),
            .timestamp = now - appliedAgo,
            .familyID = familyID,
            .isOnLine = online,
            .offLineTime = online ? 0 : now - person.offlineFor,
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
        info = sampleUnion(player, 0, true);
        info.isHasUnion = true;
        for (uint32_t i = 1; i <= applicantCount; ++i) {
            const Townsperson& person = townsperson(townsfolk().size() - i);
            applications.push_back(applicationOf(person, info.familyID, player.now(), i * secondsPerHour));
        }
    }
    /// The unions that the player has applied to.
    std::vector<uint32_t> applied;
    uint32_t coolDownEnd = 0;
    /// The unions that the player has left, as he left them: their lists show them so, and take him back so.
    std::vector<Vey_FamilyInfo> left;

    void fields(auto& io) { io(info.isHasUnion, info, applications, applied, coolDownEnd, left); }
};

/// The unions stand on the server that the player has logged in to, as the union war and the chat say.
/// A union of the list as the player knows it: his own, one he has left, or as it started.
void recount(Vey_FamilyInfo& info);

Vey_FamilyInfo unionAt(Player& player, size_t index) {
    const UnionState& state = player.state<UnionState>();
    const auto id = static_cast<uint32_t>(index + 1);
    if (state.info.isHasUnion && state.info.familyID == id) return state.info;
    const auto left = std::ranges::find(state.left, id, &Vey_FamilyInfo::familyID);
    if (left != state.left.end()) return *left;
    // Those whom the player's union has taken in have left this one.
    Vey_FamilyInfo info = sampleUnion(player, index);
    const auto joinedOwn = [&](const Vey_FamilyMember& member) {
        return state.info.isHasUnion && findBy(state.info.members, &Vey_FamilyMember::roleID, member.roleID);
    };
    if (std::erase_if(info.members, joinedOwn) != 0) recount(info);
    return info;
}

Vey_FamilySummary summaryOf(Player& player, size_t index) {
    Vey_FamilySummary summary =
        Vey_FamilySummary::create(unionAt(player, index), player.state<LoginServer>().id);
    summary.isRequest = contains(player.state<UnionState>().applied, summary.familyID);
    return summary;
}

/// Every server's unions, the union war's rival among them. The player's union stands at the world rank
/// that its wars have given it, and the others by their scores around it.
std::vector<Vey_FamilySummary> worldRanking(Player& player) {
    std::vector<Vey_FamilySummary> others;
    std::optional<Vey_FamilySummary> own;
    const UnionState& state = player.state<UnionState>();
    for (size_t index = 0; index < unionCount; ++index) {
        Vey_FamilySummary summary = summaryOf(player, index);
        if (state.info.isHasUnion && summary.familyID == state.info.familyID) {
            own = std::move(summary);
        } else {
            others.push_back(std::move(summary));
        }
    }
    others.push_back(Vey_FamilySummary::create(rivalUnion(), rivalServer()));
    std::ranges::stable_sort(others, std::greater{}, &Vey_FamilySummary::score);
    if (own) {
        const auto place =
            std::clamp<size_t>(static_cast<size_t>(std::max(own->worldRank, 1)) - 1, 0, others.size());
        others.insert(others.begin() + static_cast<std::ptrdiff_t>(place), std::move(*own));
    }
    for (int32_t rank = 0; Vey_FamilySummary & summary : others)
        summary.crossRank = summary.worldRank = ++rank;
    return others;
}

FamilyGetListReply listUnions(Player& player, const FamilyGetList& request) {
    FamilyGetListReply reply{request.kind};
    std::vector<Vey_FamilySummary> unions;
    if (request.kind == UnionListKind::allServers) {
        unions = worldRanking(player);
    } else {
        for (size_t index = 0; index < unionCount; ++index) unions.push_back(summaryOf(player, index));
    }
    const size_t end = std::min<size_t>(request.start + request.count, unions.size());
    for (size_t index = request.start; index < end; ++index) reply.unions.push_back(unions[index]);
    reply.isListEnd = end == unions.size();
    return reply;
}

// Finding, joining, founding and leaving.

constexpr uint32_t coolDownSeconds = 60;
constexpr float acceptSeconds = 5;
constexpr int32_t foundingGold = 200;
constexpr uint32_t foundedID = foundedUnionID;

FamilySearchResult searchUnions(Player& player, const FamilySearchByFamilyName& request) {
    FamilySearchResult reply;
    for (size_t index = 0; index < unionCount; ++index) {
        if (!request.value.empty() && sampleUnions[index].name.find(request.value) != std::string_view::npos)
            reply.value.push_back(summaryOf(player, index));
    }
    // "No such union".
    if (reply.value.empty()) reply.result = 2;
    return reply;
}

/// The head count and the fight power follow the members.
void recount(Vey_FamilyInfo& info) {
    info.curNum = static_cast<int16_t>(info.members.size());
    info.fightPower = 0;
    for (const Vey_FamilyMember& member : info.members) info.fightPower += member.fightPower;
}

/// The player's line in his union has the fight power that his header shows.
void followOwnPower(Player& player) {
    Vey_FamilyInfo& info = ownUnion(player);
    Vey_FamilyMember* self = findBy(info.members, &Vey_FamilyMember::roleID, asTownsperson(player).roleId);
    if (!info.isHasUnion || !self) return;
    self->fightPower = static_cast<int64_t>(teamPower(player));
    recount(info);
}

/// The player as a new member of the union.
void admit(Player& player, Vey_FamilyInfo union_) {
    UnionState& state = player.state<UnionState>();
    Vey_FamilyMember member =
        memberAt(static_cast<uint32_t>(union_.members.size()), asTownsperson(player), player.now());
    member.familyTitle = UnionTitle::member;
    member.joinTime = player.now();
    member.online = true;
    member.offlineTime = 0;
    union_.members.push_back(member);
    recount(union_);
    union_.isHasUnion = true;
    state.info = std::move(union_);
    state.applied.clear();
    tellPastOnce(player);
    // The new union's technologies count for the line-up.
    restateLineUp(player);
}

}  // namespace

uint8_t acceptInvitation(Player& player, std::string_view unionName) {
    enum : uint8_t { joined = 1, alreadyInUnion = 3, disbanded = 5, tooSoon = 7 };
    UnionState& state = player.state<UnionState>();
    if (state.info.isHasUnion) return alreadyInUnion;
    const auto found = std::ranges::find(sampleUnions, unionName, &SampleUnion::name);
    if (found == std::end(sampleUnions)) return disbanded;
    if (state.coolDownEnd > player.now()) return tooSoon;
    admit(player, unionAt(player, static_cast<size_t>(found - std::begin(sampleUnions))));
    player.push(FamilyAgreeJoinResult{.value = {.flag = 1, .now = state.info}});
    return joined;
}

namespace {

FamilyRequestJoinResult requestJoin(Player& player, const FamilyRequestJoin& request) {
    UnionState& state = player.state<UnionState>();
    FamilyRequestJoinResult reply{
        .isSelf = true, .coolDownEnd = state.coolDownEnd, .familyID = request.value};
    // "Already in a union", "no such union" and "left too lately".
    if (state.info.isHasUnion) return {.result = 1};
    if (request.value == 0 || request.value > unionCount) return {.result = 2, .familyID = request.value};
    if (state.coolDownEnd > player.now()) return {.result = 6, .coolDownEnd = state.coolDownEnd};
    if (!contains(state.applied, request.value)) state.applied.push_back(request.value);
    // The union's leader says yes a little later, if the player is still waiting.
    player.after(acceptSeconds, [id = request.value](Player& later) {
        UnionState& now = later.state<UnionState>();
        if (now.info.isHasUnion || !contains(now.applied, id)) return;
        admit(later, unionAt(later, id - 1));
        later.push(FamilyAgreeJoinResult{.value = {.flag = 1, .now = now.info}});
    });
    return reply;
}

FamilyCancelJoinResult cancelJoin(Player& player, const FamilyCancelJoin& request) {
    std::erase(player.state<UnionState>().applied, request.value);
    return {.isSelf = true, .familyID = request.value};
}

FamilyCreateResult found(Player& player, const FamilyCreate& request) {
    UnionState& state = player.state<UnionState>();
    // "Empty name", "name taken", "too few diamonds" and "already in a union".
    if (request.name.empty()) return {.result = FamilyCreateResult::nameEmpty};
    for (const SampleUnion& sample : sampleUnions) {
        if (sample.name == request.name) return {.result = 3};
    }
    if (state.info.isHasUnion) return {.result = FamilyCreateResult::alreadyInUnion, .info = state.info};
    if (!spend(player, Currency::diamonds, foundingGold)) return {.result = 4};
    const Townsperson founder = asTownsperson(player);
    Vey_FamilyInfo info{.familyID = foundedID,
                        .name = request.name,
                        .level = 1,
                        .createRoleID = founder.roleId,
                        .createRoleName = founder.name,
                        .ownerRoleID = founder.roleId,
                        .ownerRoleName = founder.name,
                        .createTime = player.now(),
                        .slogan = ""};
    admit(player, std::move(info));
    state.info.members.front().familyTitle = UnionTitle::leader;
    state.applications.clear();
    return {.info = state.info, .coolDownEnd = state.coolDownEnd};
}

/// The leader hands the union over first.
FamilyLeaveResult leave(Player& player, const FamilyLeave&) {
    UnionState& state = player.state<UnionState>();
    const uint32_t own = asTownsperson(player).roleId;
    if (!state.info.isHasUnion) return {.result = 1};
    if (state.info.ownerRoleID == own) return {.result = 2};
    std::erase_if(state.info.members, [own](const Vey_FamilyMember& member) { return member.roleID == own; });
    recount(state.info);
    FamilyLeaveResult reply{.value = {.now = state.info}};
    std::vector<Vey_FamilyInfo> left = std::move(state.left);
    std::erase_if(left, [&](const Vey_FamilyInfo& info) { return info.familyID == state.info.familyID; });
    // The unions of the list stay as the player left them; one that he founded goes with him.
    if (state.info.familyID != foundedID) {
        left.push_back(std::move(state.info));
        left.back().isHasUnion = false;
    }
    state = UnionState{.coolDownEnd = player.now() + coolDownSeconds, .left = std::move(left)};
    dropWorshipTask(player);
    // The old union's technologies count no more.
    restateLineUp(player);
    return reply;
}

// The members.

Vey_FamilyMember* memberOf(Player& player, uint32_t roleID) {
    auto& members = ownUnion(player).members;
    auto found = std::ranges::find(members, roleID, &Vey_FamilyMember::roleID);
    return found == members.end() ? nullptr : &*found;
}

FamilyAgreeJoinResult agreeJoin(Player& player, const FamilyAgreeJoin& request) {
    UnionState& state = player.state<UnionState>();
    auto found = std::ranges::find(state.applications, request.value, &Vey_FamilyReuest::roleID);
    if (found == state.applications.end()) return {.result = familyApplicationGone};
    const Townsperson* person = findTownsperson(found->roleID);
    state.applications.erase(found);
    if (person) {
        Vey_FamilyMember member =
            memberAt(static_cast<uint32_t>(state.info.members.size()), *person, player.now());
        member.familyTitle = UnionTitle::member;
        member.joinTime = player.now();
        state.info.members.push_back(member);
        recount(state.info);
        noteInUnionLog(player, welcomed, person->name);
    }
    return {.value = {.now = state.info}};
}

FamilyRefuseJoinResult refuseJoin(Player& player, const FamilyRefuseJoin& request) {
    UnionState& state = player.state<UnionState>();
    // "The request is no longer valid".
    if (!std::erase_if(state.applications, [&](const auto& a) { return a.roleID == request.value; }))
        return {.result = 2};
    return {};
}

FamilyKickResult kick(Player& player, const FamilyKick& request) {
    UnionState& state = player.state<UnionState>();
    const Vey_FamilyMember* target = memberOf(player, request.value);
    // "Not in the union" and "not the leader or a second in command".
    if (!target) return {.result = 3};
    if (target->familyTitle != UnionTitle::member) return {.result = 5};
    const std::string name = target->roleName;
    std::erase_if(state.info.members, [&](const auto& member) { return member.roleID == request.value; });
    recount(state.info);
    noteInUnionLog(player, expelled, name);
    return {.value = {.now = state.info}};
}

FamilyChangeMemberPowerResult changeTitle(Player& player, const FamilyChangeMemberPower& request) {
    Vey_FamilyInfo& info = ownUnion(player);
    Vey_FamilyMember* target = memberOf(player, request.roleID);
    Vey_FamilyMember* own = memberOf(player, asTownsperson(player).roleId);
    // "No longer in the union".
    if (!target || !own) return {.result = 3};
    switch (request.appointment) {
        case UnionAppointment::makeLeader:
            own->familyTitle = UnionTitle::member;
            target->familyTitle = UnionTitle::leader;
            info.ownerRoleID = target->roleID;
            info.ownerRoleName = target->roleName;
            break;
        case UnionAppointment::makeDeputy: target->familyTitle = UnionTitle::deputy; break;
        case UnionAppointment::dismissDeputy: target->familyTitle = UnionTitle::member; break;
    }
    noteInUnionLog(player, logKindOf(request.appointment), target->roleName);
    player.push(FamilyUpdate{info});
    return {.result = 1};
}

/// The player hands the union over to a member who is away at the time, as a leader going on leave.
void handToAbsentMember(Player& player) {
    Vey_FamilyInfo& info = ownUnion(player);
    Vey_FamilyMember* own = memberOf(player, asTownsperson(player).roleId);
    const auto absent = std::ranges::find(info.members, false, &Vey_FamilyMember::online);
    if (!own || own->familyTitle != UnionTitle::leader || absent == info.members.end()) return;
    own->familyTitle = UnionTitle::member;
    absent->familyTitle = UnionTitle::leader;
    info.ownerRoleID = absent->roleID;
    info.ownerRoleName = absent->roleName;
    noteInUnionLog(player, handedOver, absent->roleName);
    // His powers go with the title, before the union's news that the windows redraw on.
    player.push(FamilyGetMemberPowerReply{});
    player.push(FamilyUpdate{info});
}

/// A townsperson of another union asks to join the player's; the leaders and seconds of the unions of the
/// list stay with theirs.
void applyToOwnUnion(Player& player) {
    UnionState& state = player.state<UnionState>();
    if (!state.info.isHasUnion) return;
    std::vector<uint32_t> officers;
    for (size_t index = 0; index < unionCount; ++index) {
        for (const Vey_FamilyMember& member : unionAt(player, index).members) {
            if (member.familyTitle != UnionTitle::member) officers.push_back(member.roleID);
        }
    }
    for (const Townsperson& person : townsfolk()) {
        const bool known = memberOf(player, person.roleId) || contains(officers, person.roleId) ||
                           std::ranges::find(state.applications, person.roleId, &Vey_FamilyReuest::roleID) !=
                               state.applications.end();
        if (known) continue;
        state.applications.push_back(applicationOf(person, state.info.familyID, player.now()));
        player.push(FamilyRequestJoinResult{.familyID = state.info.familyID});
        return;
    }
}

FamilyGetMemberPowerReply listPowers(Player& player, const FamilyGetMemberPower&) {
    const bool leads = ownUnion(player).ownerRoleID == asTownsperson(player).roleId;
    return {leads ? allUnionPowers : std::vector<UnionPower>{}};
}

/// The name of a technology that the union has from its first level, as its window names them.
std::string firstTechnologyName() {
    static const UnionTechnologyTables tables;
    const std::vector<const Technology*> first = tables.getArrayByUnionLevel(1);
    return first.empty() ? std::string() : first.front()->techname;
}

/// The second text of a log entry of that kind: what was donated, the technology, the new level, or a name.
std::string logObject(uint32_t type, const std::string& otherName) {
    if (type == donated) return "5000金币";
    if (type == technologyUp) return firstTechnologyName();
    if (type == unionUp) return "6";
    return otherName;
}

Vey_FamilyLogDtl logEntry(const Vey_FamilyMember& actor, uint32_t type, std::string second, uint32_t time) {
    return {.roleID = actor.roleID,
            .roleName = actor.roleName,
            .head = actor.headID,
            .roleLevel = actor.roleLevel,
            .timeStamp = time,
            .type = type,
            .secondText = std::move(second),
            .title = actor.title,
            .isMale = actor.isMale};
}

/// The `nth` of the town who are not in the player's union now: a member of the log who has left it.
Vey_FamilyMember formerMember(Player& player, uint32_t now, size_t nth) {
    const Vey_FamilyInfo& own = ownUnion(player);
    const uint32_t self = asTownsperson(player).roleId;
    for (const Townsperson& person : townsfolk()) {
        if (person.roleId == self || findBy(own.members, &Vey_FamilyMember::roleID, person.roleId)) continue;
        if (nth-- == 0) return memberAt(static_cast<uint32_t>(own.members.size()), person, now);
    }
    return {};
}

/// What the player has done in his union, as its log tells it; kept apart from the union's own record, whose
/// saved form stays as it was.
struct PlayersLog {
    static constexpr auto name = "unionlog";
    uint32_t familyID = 0;
    std::vector<Vey_FamilyLogDtl> entries;
    void fields(auto& io) { io(familyID, entries); }
};

/// The union's past before the player first looked at its log, told once from the union as it stood then and
/// kept: what the player does later goes into his own log, so that the two make one story.
struct InventedPast {
    static constexpr auto name = "unionlogpast";
    uint32_t familyID = 0;
    std::vector<Vey_FamilyLogDtl> entries;
    void fields(auto& io) { io(familyID, entries); }
};

/// A leader may be impeached once he has been away this long.
constexpr uint32_t impeachableAbsence = 3 * secondsPerDay;

/// The union's past, up to `end`, from the members as they are then: the founding, each member's welcome on
/// the day he joined, and in a union of the list a few doings that end with the offices of now. The leader of
/// now once handed his office to a member who then stayed away, and took it back by impeachment; he appointed
/// each deputy of now, and another member whom he later dismissed; one member left and another was sent away,
/// each after being welcomed; a member's donation raised a technology; the union reached its level.
std::vector<Vey_FamilyLogDtl> inventPast(Player& player, uint32_t end) {
    const Vey_FamilyInfo& own = ownUnion(player);
    std::vector<Vey_FamilyLogDtl> past;
    const Vey_FamilyMember* leader = memberOf(player, own.ownerRoleID);
    const Vey_FamilyMember* founder = memberOf(player, own.createRoleID);
    if (!leader || !founder) return past;
    const auto put = [&](const Vey_FamilyMember& actor, uint32_t type, std::string second, uint32_t time) {
        past.push_back(logEntry(actor, type, std::move(second), time));
    };
    put(*founder, founded, "", own.createTime);
    const bool invented = own.familyID != foundedUnionID;
    // A member who stayed away after the leader of now handed him the office; nobody joined meanwhile.
    const Vey_FamilyMember* absent = nullptr;
    // Two who came in the union's first weeks: one has left since, the other was sent away.
    const Vey_FamilyMember left = formerMember(player, end, 0), sentAway = formerMember(player, end, 1);
    const uint32_t leftJoined = own.createTime + 10 * secondsPerDay + 6 * secondsPerHour;
    const uint32_t sentAwayJoined = own.createTime + 20 * secondsPerDay + 6 * secondsPerHour;
    std::vector<uint32_t> joins{leftJoined, sentAwayJoined};
    for (const Vey_FamilyMember& member : own.members) joins.push_back(member.joinTime);
    const auto joinedWhileAway = [&](const Vey_FamilyMember& away) {
        return std::ranges::any_of(joins, [&](uint32_t joined) {
            return joined + secondsPerDay >= away.offlineTime &&
                   joined <= away.offlineTime + impeachableAbsence;
        });
    };
    if (invented && founder == leader) {
        for (const Vey_FamilyMember& member : own.members) {
            const bool plain = member.familyTitle == UnionTitle::member && member.roleID != leader->roleID;
            if (!plain || member.online || member.offlineTime + impeachableAbsence + 2 * secondsPerDay > end)
                continue;
            if (joinedWhileAway(member)) continue;
            if (!absent || member.offlineTime < absent->offlineTime) absent = &member;
        }
    }
    // The founder led until he handed the office to the leader of now, two days ago, where they differ.
    const uint32_t foundersLast = founder == leader ? end : end - 2 * secondsPerDay;
    if (founder != leader) put(*founder, handedOver, leader->roleName, foundersLast);
    for (const Vey_FamilyMember& member : own.members) {
        if (member.roleID != founder->roleID && member.joinTime <= end)
            put(member.joinTime < foundersLast ? *founder : *leader, welcomed, member.roleName,
                member.joinTime);
    }
    if (!invented) return past;
    if (absent) {
        put(*leader, handedOver, absent->roleName, absent->offlineTime - secondsPerHour);
        put(*leader, impeached, absent->roleName, absent->offlineTime + impeachableAbsence);
    }
    // The rest happened over the last day, after the impeachment, among the members who had joined by then.
    std::vector<const Vey_FamilyMember*> old;
    for (const Vey_FamilyMember& member : own.members) {
        if (member.joinTime + secondsPerDay < end && member.roleID != leader->roleID) old.push_back(&member);
    }
    const auto hoursAgo = [end](uint32_t hours) { return end - hours * secondsPerHour - 600; };
    if (!left.roleName.empty()) {
        put(*leader, welcomed, left.roleName, leftJoined);
        put(left, leftUnion, "", hoursAgo(10));
    }
    if (!sentAway.roleName.empty()) {
        put(*leader, welcomed, sentAway.roleName, sentAwayJoined);
        put(*leader, expelled, sentAway.roleName, hoursAgo(18));
    }
    for (const Vey_FamilyMember& member : own.members) {
        if (member.familyTitle == UnionTitle::deputy && member.roleID != leader->roleID &&
            member.joinTime < end)
            put(*leader, appointed, member.roleName, std::max(member.joinTime, hoursAgo(14)));
    }
    const auto plainNotAbsent = std::ranges::find_if(old, [&](const Vey_FamilyMember* member) {
        return member->familyTitle == UnionTitle::member && member != absent;
    });
    if (plainNotAbsent != old.end()) {
        put(*leader, appointed, (*plainNotAbsent)->roleName, hoursAgo(16));
        put(*leader, dismissedDeputy, (*plainNotAbsent)->roleName, hoursAgo(8));
    }
    if (!old.empty()) {
        const Vey_FamilyMember& donor = *old[old.size() / 2];
        put(donor, donated, logObject(donated, ""), hoursAgo(4));
        put(donor, technologyUp, logObject(technologyUp, ""), hoursAgo(4) + 60);
    }
    if (own.level > 1) put(*leader, unionUp, std::to_string(own.level), hoursAgo(0));
    return past;
}

/// At the union's first news after the player came into it, before he can change anything in it.
void tellPastOnce(Player& player) {
    const Vey_FamilyInfo& own = ownUnion(player);
    InventedPast& past = player.state<InventedPast>();
    if (!own.isHasUnion || own.members.empty() || past.familyID == own.familyID) return;
    past = InventedPast{.familyID = own.familyID, .entries = inventPast(player, player.now())};
}

/// What the members did, the newest first, in kinds that the log tells in words (another kind would show the
/// player a blank line): the union's past as it was told at the player's first look, and what he has done
/// since, with the welcome of each member who joined since without his doing.
std::vector<Vey_FamilyLogDtl> unionLog(Player& player) {
    const Vey_FamilyInfo& own = ownUnion(player);
    std::vector<Vey_FamilyLogDtl> entries;
    if (own.members.empty()) return entries;
    tellPastOnce(player);
    entries = player.state<InventedPast>().entries;
    const PlayersLog& done = player.state<PlayersLog>();
    if (done.familyID == own.familyID)
        entries.insert(entries.end(), done.entries.begin(), done.entries.end());
    std::ranges::stable_sort(entries, std::greater{}, &Vey_FamilyLogDtl::timeStamp);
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
    // The order of the ranking.
    std::ranges::stable_sort(lines, std::greater{}, &Vey_FamilyDonateInfo::donateComtribution);
    return lines;
}

}  // namespace

void noteInUnionLog(Player& player, uint32_t kind, std::string second) {
    const Vey_FamilyInfo& own = ownUnion(player);
    const Vey_FamilyMember* self = memberOf(player, asTownsperson(player).roleId);
    if (!own.isHasUnion || !self) return;
    PlayersLog& done = player.state<PlayersLog>();
    if (done.familyID != own.familyID) done = PlayersLog{.familyID = own.familyID};
    done.entries.push_back(logEntry(*self, kind, std::move(second), player.now()));
}

Vey_FamilyInfo& ownUnion(Player& player) {
    return player.state<UnionState>().info;
}

void serveUnion(Server& server) {
    server.answer([](Player& player, const FamilyGetInfo&) {
        tellPastOnce(player);
        followOwnPower(player);
        const UnionState& state = player.state<UnionState>();
        return FamilyGetInfoReply{
            .noUnion = !state.info.isHasUnion, .info = state.info, .coolDownEnd = state.coolDownEnd};
    });
    server.answer(listUnions);
    server.answer(searchUnions);
    server.answer(requestJoin);
    server.answer(cancelJoin);
    server.answer(found);
    server.answer(leave);
    server.answer(agreeJoin);
    server.answer(refuseJoin);
    server.answer(kick);
    server.answer(changeTitle);
    server.answer([](Player& player, const FamilyGetMemberList& request) {
        followOwnPower(player);
        FamilyGetMemberListReply reply;
        if (request.value >= 1 && request.value <= unionCount)
            reply.members = unionAt(player, request.value - 1).members;
        if (request.value == rivalUnion().familyID) reply.members = rivalUnion().members;
        return reply;
    });
    server.offerPush("union-applicant", applyToOwnUnion);
    server.answer([](Player& player, const FamilyChangeNotice& request) {
        ownUnion(player).notice = request.value;
        return FamilyChangeNoticeResult{.value = {.now = request.value}};
    });
    server.answer([](Player& player, const FamilyChangeSlogan& request) {
        ownUnion(player).slogan = request.value;
        return FamilyChangeSloganResult{.value = {.now = request.value}};
    });
    // "The leader has been online lately".
    server.answer([](Player&, const FamilyOwnerImpeach&) { return FamilyOwnerImpeachResult{.result = 3}; });
    server.answer(listPowers);
    server.answer([](Player& player, const FamilyRequestList&) {
        return FamilyRequestListReply{.value = player.state<UnionState>().applications};
    });
    server.answer([](Player&, const FamilyCreateConsume&) {
        return FamilyCreateConsumeReply{.coin = 500'000, .gold = 200};
    });
    server.answer([](Player&, const FamilyInviteRequest&) { return FamilyInviteResult{.result = 1}; });
    // A member may ask to impeach a leader who is away; the server then finds him back too lately.
    server.answer([](Player& player, const FamilyImpeachList&) {
        const Vey_FamilyInfo& info = ownUnion(player);
        const Vey_FamilyMember* leader = memberOf(player, info.ownerRoleID);
        const uint32_t own = asTownsperson(player).roleId;
        if (!leader || leader->roleID == own || leader->online) return FamilyImpeachListReply{};
        return FamilyImpeachListReply{.value = {own}};
    });
    server.offerPush("union-leader-away", handToAbsentMember);
    server.answer([](Player& player, const FamilyGetLogList&) {
        return FamilyGetLogListReply{.entries = unionLog(player)};
    });
    server.answer([](Player& player, const FamilyDonateContributionSummary&) {
        return FamilyDonateSummaryReply{.lines = donationLines(player)};
    });
}

}  // namespace sandbox
