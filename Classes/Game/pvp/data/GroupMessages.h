// The messages of the party, and of the line-up of a ranked party. A refusal may end after its result.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/monsters/data/Vey_DoubleMatch_Team_Member.h"
#include "Game/pvp/data/Zan_GroupMember.h"

// Inviting.

struct GeneralTeamCreate {
    static constexpr MessageId id = 20501;
    uint32_t roleID = 0;
    GroupType teamType = GroupType::ordinary;
    // The order of the arguments is the order of the fields in the message, here and in the other
    // fields methods.
    void fields(auto& io) { io(roleID, teamType); }
};

using GeneralTeamCreateResult = ResultMessage<20502>;
// Codes 3 and 4 share a text, so the player sees no difference between them.
inline constexpr ResultText generalTeamCreateTexts[] = {
    {1, TextId{"60000027"}},
    {2, TextId{"60000028"}},
    {3, TextId{"60000029"}},
    {4, TextId{"60000029"}},
};

struct GeneralTeamInvite {
    static constexpr MessageId id = 20503;
    uint32_t roleID = 0;
    void fields(auto& io) { io(roleID); }
};

using GeneralTeamInviteResult = ResultMessage<20504>;
// Success is 6 here, not 1, so a reply has to be compared with this constant. Its text stands in
// the same table as the refusals.
inline constexpr uint8_t generalTeamInviteSent = 6;
inline constexpr ResultText generalTeamInviteTexts[] = {
    {1, TextId{"60000030"}}, {2, TextId{"60000031"}}, {3, TextId{"60000032"}},
    {4, TextId{"60000034"}}, {5, TextId{"60000035"}}, {generalTeamInviteSent, TextId{"60000036"}},
};

using GeneralTeamInvitation = RecordMessage<20505, GroupInvitation>;

enum class GroupAnswer : uint8_t { accept = 1, refuse = 2 };

struct GeneralTeamInviteResponse {
    static constexpr MessageId id = 20506;
    // Starts as 0, which is neither accept nor refuse, so the sender has to set it.
    GroupAnswer answer{};
    uint64_t teamID = 0;
    uint32_t inviterID = 0;
    GroupType teamType{};
    uint8_t teamStatus = 0;
    void fields(auto& io) { io(answer, teamID, inviterID, teamType, teamStatus); }
};

struct GeneralTeamInviteResponseResult {
    static constexpr MessageId id = 20507;
    // The two regular outcomes; the texts for failures start at 4.
    enum : uint8_t { accepted = 1, refused = 2 };
    struct Answerer {
        Zan_GroupMember member;
        // The unused stretch keeps its place in the layout. Without it the member would be read
        // from the wrong offset.
        void fields(auto& io) { io(wire::Unused{12}, member); }
    };

    uint8_t result = 0;
    // Empty when the message ends after the result, so test it before use.
    std::optional<Answerer> answerer;
    void fields(auto& io) { io(result, answerer); }
};
inline constexpr ResultText generalTeamResponseFailures[] = {
    {4, TextId{"60000040"}},
    {5, TextId{"60000039"}},
    {6, TextId{"60000043"}},
};

// The party's state.

struct GeneralTeamUpdate {
    static constexpr MessageId id = 20509;
    enum : uint8_t { changed = 1, disbanded = 2, brokeUp = 3 };
    uint8_t result = 0;
    GroupState party;
    void fields(auto& io) {
        io(result);
        // The result has to be read first, since it decides whether a party follows. After
        // disbanded or brokeUp the party keeps its default value and tells nothing about the old
        // one.
        if (result == changed) io(party);
    }
};
// A plain change has no text: it brings the new state instead.
inline constexpr ResultText generalTeamUpdateTexts[] = {
    {GeneralTeamUpdate::disbanded, TextId{"60000037"}},
    {GeneralTeamUpdate::brokeUp, TextId{"60000038"}},
};

using GeneralTeamInfo = EmptyMessage<20522>;

struct GeneralTeamInfoReply {
    static constexpr MessageId id = 20523;
    enum : uint8_t { alone = 1, inParty = 2 };
    uint8_t result = 0;
    GroupState party;
    void fields(auto& io) {
        io(result);
        // For a player who is alone nothing follows the result, and the party stays at its
        // default.
        if (result == inParty) io(party);
    }
};

struct GeneralTeamChangeTeamType {
    static constexpr MessageId id = 20524;
    GroupType oldType{};
    GroupType newType{};
    void fields(auto& io) { io(oldType, newType); }
};

struct GeneralTeamChangeTeamTypeResult {
    static constexpr MessageId id = 20525;
    uint8_t result = 0;
    GroupType newType{};
    void fields(auto& io) {
        io(result);
        // On a refusal newType stays zero, so read it only after result 1.
        if (result == 1) io(newType);
    }
};
// These entries hold the text itself rather than a TextId, and the codes skip 3.
inline constexpr ResultText generalTeamChangeTypeFailures[] = {
    {2, "不在组队中"},
    {4, "新的组队类型不存在"},
    {5, "不具有更改队伍类型权限"},
    {6, "队伍人数不满足新的队伍类型"},
    {7, "新旧队伍类型一致"},
};

// Leaving and removing.

using GeneralTeamLeaveTeam = EmptyMessage<20511>;

struct GeneralTeamLeaveTeamResult {
    static constexpr MessageId id = 20512;
    uint8_t result = 0;
    // Empty if a refusal stops at the result; do not dereference it unchecked.
    std::optional<uint32_t> leaverID;
    void fields(auto& io) { io(result, leaverID); }
};
inline constexpr ResultText generalTeamLeaveFailures[] = {{2, TextId{"60000042"}}, {3, TextId{"60000041"}}};

using GeneralTeamDisbandTeam = EmptyMessage<20513>;
using GeneralTeamDisbandTeamResult = ResultMessage<20514>;
// Holds the success text for 1 as well, unlike the tables of failures, so any listed result can be
// shown from it.
inline constexpr ResultText generalTeamDisbandTexts[] = {
    {1, "成功解散队伍"},
    {2, "玩家不在队伍中"},
    {3, "玩家没有解散队伍权限"},
};

/// Who did something to whom.
struct GroupAct {
    uint32_t actorID = 0;
    uint32_t targetID = 0;
    // Both ids have the same type, so swapping them would compile and silently turn the actor into
    // the target.
    void fields(auto& io) { io(actorID, targetID); }
};

struct GeneralTeamKick {
    static constexpr MessageId id = 20515;
    uint32_t roleID = 0;
    void fields(auto& io) { io(roleID); }
};

struct GeneralTeamKickResult {
    static constexpr MessageId id = 20516;
    uint8_t result = 0;
    // Present when the message goes on after its result; it then names both the one who kicked and
    // the one who was kicked.
    std::optional<GroupAct> act;
    void fields(auto& io) { io(result, act); }
};
inline constexpr ResultText generalTeamKickFailures[] = {
    {2, "玩家不在队伍中"}, {3, "玩家不具有踢出队友权限"}, {4, "被踢出玩家不在队伍中"}, {5, "不能踢自己"},
    {6, "操作间隔"},
};

// Ranks.

enum class GroupAuthority : uint8_t { handOverLeadership = 3, makeViceLeader = 4, unmakeViceLeader = 5 };

struct GeneralTeamChangeAuthority {
    static constexpr MessageId id = 20517;
    // The kinds start at 3, so the initial 0 names no change and has to be replaced before
    // sending.
    GroupAuthority kind{};
    uint32_t roleID = 0;
    void fields(auto& io) { io(kind, roleID); }
};

struct GeneralTeamChangeAuthorityResult {
    static constexpr MessageId id = 20518;
    uint8_t result = 0;
    // The kind comes before the two ids, as in the request. One optional covers all three, so they
    // are present or absent together.
    std::optional<std::pair<GroupAuthority, GroupAct>> change;
    void fields(auto& io) { io(result, change); }
};
inline constexpr ResultText generalTeamAuthorityFailures[] = {
    {2, "玩家不在组队中"},         {3, "玩家不具有对应权限"}, {4, "目标玩家不在组队中"},
    {5, "目标玩家不能是玩家本身"}, {6, "副队长人数限制"},     {7, "操作间隔"},
    {8, "当前阶段不能够更改权限"},
};

// Talk.

struct GeneralTeamTalk {
    static constexpr MessageId id = 20519;
    std::string text;
    void fields(auto& io) { io(text); }
};

using GeneralTeamTalkResult = ResultMessage<20520>;
// Empty, overlong and too frequent messages each have a refusal code of their own.
inline constexpr ResultText generalTeamTalkFailures[] = {
    {2, "玩家不在组队中"},
    {3, "发送的消息长度为空"},
    {4, "发送的消息长度超过最大长度"},
    {5, "消息发送过于频繁"},
};

struct GeneralTeamTalkLine {
    static constexpr MessageId id = 20521;
    // The whole member record travels with each line, so the speaker need not be looked up in the
    // party's state.
    Zan_GroupMember speaker;
    std::string text;
    void fields(auto& io) { io(speaker, text); }
};

// The ranked line-up.

template <MessageId Id>
struct DoubleMatchLineupMessage {
    // The id is a parameter so that the reply to a query and the result of an update share one
    // layout and still are two types, 21204 and 21209.
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    std::vector<Vey_DoubleMatch_Team_Member> members;
    void fields(auto& io) {
        io(result);
        // Without result 1 the members stay empty, which means a failure and not an empty line-up.
        if (result == 1) io(members);
    }
};

using DoubleMatchLineup = EmptyMessage<21203>;
using DoubleMatchLineupReply = DoubleMatchLineupMessage<21204>;
inline constexpr ResultText doubleMatchLineupFailures[] = {{2, "获取排位赛布阵信息失败"}};

struct DoubleMatchUpdateLineup {
    static constexpr MessageId id = 21208;
    struct Placement {
        uint64_t gerID = 0;
        uint32_t position = 0;
        void fields(auto& io) { io(gerID, position); }
    };

    // Each entry pairs one monster's id with its position. The request does not name the player or
    // the team.
    std::vector<Placement> placements;
    void fields(auto& io) { io(placements); }
};

using DoubleMatchUpdateLineupResult = DoubleMatchLineupMessage<21209>;
// Code 4 refuses the submitted placements as invalid, while 2 and 3 concern the sender's party and
// rights.
inline constexpr ResultText doubleMatchUpdateLineupFailures[] = {
    {2, "不在排位赛组队中"},
    {3, "不具有提交布阵权限"},
    {4, "提交布阵数据不合法"},
};
