// The messages of the union itself: rankings, membership, powers, worship and donation records.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/union/data/UnionRecords.h"

/// Success is 0 in the older replies of this module and 1 in the newer ones. The code is signed, since a
/// refusal's text id is the reply's base plus the code.
template <MessageId Id, int8_t Success, class Value>
struct FamilyReply {
    static constexpr MessageId id = Id;
    int8_t result = Success;
    Value value{};

    bool succeeded() const { return result == Success; }
    void fields(auto& io) {
        io(result);
        if (succeeded()) io(value);
    }
};

/// A change to the union, of which the other members hear under the same id.
template <class Value>
struct FamilyChange {
    uint8_t flag = 0;
    Value now{};
    void fields(auto& io) { io(flag, now); }
};

namespace FamilyTextBase {
inline constexpr int create = 20000010;
inline constexpr int requestJoin = 20000020;
inline constexpr int agreeJoin = 20000030;
inline constexpr int refuseJoin = 20000040;
inline constexpr int kickOrLeave = 20000050;
inline constexpr int noticeOrSlogan = 20000057;
inline constexpr int search = 20000066;
inline constexpr int changeMemberPower = 20000068;
/// Plus a UnionTitle.
inline constexpr int title = 20000105;
inline constexpr int impeach = 50000049;
}  // namespace FamilyTextBase

// Finding a union.

enum class UnionListKind : uint8_t { thisServer = 0, allServers = 1 };

struct FamilyGetList {
    static constexpr MessageId id = 13305;
    UnionListKind kind = UnionListKind::thisServer;
    uint16_t start = 0;
    uint16_t count = 0;
    void fields(auto& io) { io(kind, start, count); }
};

struct FamilyGetListReply {
    static constexpr MessageId id = 13306;
    UnionListKind kind = UnionListKind::thisServer;
    /// 0 when more pages may follow.
    int8_t isListEnd = 0;
    std::vector<Vey_FamilySummary> unions;
    void fields(auto& io) { io(kind, isListEnd, wire::counted<int16_t>(unions)); }
};

using FamilySearchByFamilyName = ValueMessage<13339, std::string>;
using FamilySearchResult = FamilyReply<13340, 1, std::vector<Vey_FamilySummary>>;

/// The value is a union's id.
using FamilyGetMemberList = ValueMessage<13381, uint32_t>;

struct FamilyGetMemberListReply {
    static constexpr MessageId id = 13382;
    std::vector<Vey_FamilyMember> members;
    void fields(auto& io) { io(wire::Unused{4}, members); }
};

// Founding and joining.

using FamilyCreateConsume = EmptyMessage<13321>;

struct FamilyCreateConsumeReply {
    static constexpr MessageId id = 13322;
    int32_t coin = 0;
    int32_t gold = 0;
    void fields(auto& io) { io(coin, gold); }
};

struct FamilyCreate {
    static constexpr MessageId id = 13307;
    std::string name;
    uint8_t flag = 1;
    void fields(auto& io) { io(name, flag); }
};

/// Carries a whole union even when it refuses.
struct FamilyCreateResult {
    static constexpr MessageId id = 13308;
    enum : int8_t { founded = 0, alreadyInUnion = 5, nameEmpty = 9 };
    int8_t result = founded;
    Vey_FamilyInfo info;
    uint32_t coolDownEnd = 0;
    void fields(auto& io) { io(result, info, coolDownEnd); }
};

/// The value of these two is a union's id.
using FamilyRequestJoin = ValueMessage<13309, uint32_t>;
using FamilyCancelJoin = ValueMessage<13311, uint32_t>;

struct FamilyRequestJoinResult {
    static constexpr MessageId id = 13310;
    int8_t result = 0;
    /// Otherwise someone has applied to the player's union.
    bool isSelf = false;
    uint32_t coolDownEnd = 0;
    uint32_t familyID = 0;
    void fields(auto& io) { io(result, isSelf, coolDownEnd, familyID); }
};

struct FamilyCancelJoinResult {
    static constexpr MessageId id = 13312;
    int8_t result = 0;
    bool isSelf = false;
    uint32_t familyID = 0;
    void fields(auto& io) { io(result, isSelf, familyID); }
};

using FamilyRequestList = EmptyMessage<13327>;
using FamilyRequestListReply = FamilyReply<13328, 0, std::vector<Vey_FamilyReuest>>;

/// The value of these three is a role id.
using FamilyAgreeJoin = ValueMessage<13313, uint32_t>;
using FamilyRefuseJoin = ValueMessage<13315, uint32_t>;
using FamilyInviteRequest = ValueMessage<13393, uint32_t>;

/// The applicant gets it too, with the flag 1.
using FamilyAgreeJoinResult = FamilyReply<13314, 0, FamilyChange<Vey_FamilyInfo>>;
inline constexpr int8_t familyApplicationGone = 2;
/// The flag of an approval that tells the applicant himself that he is in.
inline constexpr uint8_t acceptedApplicant = 1;
inline constexpr ResultText familyAgreeJoinFailures[] = {
    {familyApplicationGone, TextId{"20000032"}},
    {10, TextId{"20000217"}},
};

using FamilyRefuseJoinResult = FamilyReply<13316, 0, uint8_t>;

using FamilyInviteResult = ResultMessage<13394>;
inline constexpr ResultText familyInviteTexts[] = {
    {1, TextId{"50000072"}}, {2, TextId{"50000073"}}, {3, TextId{"50000074"}},
    {4, TextId{"50000075"}}, {5, TextId{"50000076"}}, {6, TextId{"50000077"}},
    {7, TextId{"50000084"}}, {8, TextId{"50000085"}}, {9, TextId{"50000091"}},
};

// The own union.

using FamilyGetInfo = EmptyMessage<13317>;

/// Carries a whole union even for a player who has none.
struct FamilyGetInfoReply {
    static constexpr MessageId id = 13318;
    bool noUnion = false;
    Vey_FamilyInfo info;
    uint32_t coolDownEnd = 0;
    void fields(auto& io) {
        exactFlag(io, noUnion);
        io(info, coolDownEnd);
    }
};

using FamilyUpdate = RecordMessage<13343, Vey_FamilyInfo>;

/// The value is a role id.
using FamilyKick = ValueMessage<13319, uint32_t>;
using FamilyKickResult = FamilyReply<13320, 0, FamilyChange<Vey_FamilyInfo>>;

using FamilyLeave = EmptyMessage<13323>;
using FamilyLeaveResult = FamilyReply<13324, 0, FamilyChange<Vey_FamilyInfo>>;
inline constexpr ResultText familyLeaveFailures[] = {{2, TextId{"20000057"}}, {6, TextId{"20000211"}}};

using FamilyChangeNotice = ValueMessage<13325, std::string>;
using FamilyChangeNoticeResult = FamilyReply<13326, 0, FamilyChange<std::string>>;
using FamilyChangeSlogan = ValueMessage<13368, std::string>;
using FamilyChangeSloganResult = FamilyReply<13369, 0, FamilyChange<std::string>>;

using FamilyGetLogList = EmptyMessage<13330>;

struct FamilyGetLogListReply {
    static constexpr MessageId id = 13331;
    int8_t result = 0;
    std::vector<Vey_FamilyLogDtl> entries;
    void fields(auto& io) {
        io(result);
        if (result == 0) io(wire::counted<int16_t>(entries));
    }
};
inline constexpr ResultText familyLogListFailures[] = {{0, ""}, {otherResult, TextId{"20000118"}}};

// Titles and powers.

enum class UnionPower : uint8_t {
    addMember = 1,
    delMember = 2,
    changeOwner = 3,
    changePower = 4,
    unionWar = 5,
    disband = 6,
    /// Also the slogan and the name.
    changeNotice = 7,
};

inline const std::vector<UnionPower> allUnionPowers = {
    UnionPower::addMember, UnionPower::delMember, UnionPower::changeOwner, UnionPower::changePower,
    UnionPower::unionWar,  UnionPower::disband,   UnionPower::changeNotice};

using FamilyGetMemberPower = EmptyMessage<13350>;
using FamilyGetMemberPowerReply = ValueMessage<13351, std::vector<UnionPower>>;

enum class UnionAppointment : uint16_t { makeLeader = 1, makeDeputy = 2, dismissDeputy = 3 };

struct FamilyChangeMemberPower {
    static constexpr MessageId id = 13341;
    uint32_t roleID = 0;
    UnionAppointment appointment{};
    void fields(auto& io) { io(roleID, appointment); }
};
using FamilyChangeMemberPowerResult = ResultMessage<13342, int8_t>;

using FamilyOwnerImpeach = EmptyMessage<13364>;
using FamilyOwnerImpeachResult = ResultMessage<13365, int8_t>;

using FamilyImpeachList = EmptyMessage<13388>;
using FamilyImpeachListReply = FamilyReply<13389, 1, std::vector<uint32_t>>;

// Worship.

enum class UnionWorshipKind : uint8_t { worship = 1, refreshTask = 2 };
using FamilyWorship = ValueMessage<13370, UnionWorshipKind>;
using FamilyWorshipChallenge = EmptyMessage<13372>;
/// Carries a fight; only the worship window decodes it.
inline constexpr MessageId familyWorshipChallengeReply = 13373;

using FamilyWorshipInfo = EmptyMessage<13374>;

struct FamilyWorshipInfoReply {
    static constexpr MessageId id = 13375;
    uint8_t personalTimes = 0;
    uint8_t unionTimes = 0;
    uint32_t reward = 0;
    void fields(auto& io) { io(personalTimes, unionTimes, reward); }
};

using FamilyPersonalWorshipUpdate = ValueMessage<13376, uint8_t>;

struct FamilyUnionWorshipUpdate {
    static constexpr MessageId id = 13378;
    uint8_t unionTimes = 0;
    uint32_t reward = 0;
    void fields(auto& io) { io(unionTimes, reward); }
};

using FamilyWorshipLimit = EmptyMessage<13379>;

struct FamilyWorshipLimitReply {
    static constexpr MessageId id = 13380;
    uint8_t personalLimit = 0;
    uint8_t unionLimit = 0;
    uint16_t taskRefreshCost = 0;
    void fields(auto& io) { io(personalLimit, unionLimit, taskRefreshCost); }
};

// Who has donated what.

/// The value is a role id.
using FamilyGetDonateContributeList = ValueMessage<13383, uint32_t>;
using FamilyDonateContributeReply = FamilyReply<13384, 1, Vey_FamilyDonateContribution>;

using FamilyDonateContributionSummary = EmptyMessage<13390>;

struct FamilyDonateSummaryReply {
    static constexpr MessageId id = 13391;
    int8_t result = 1;
    std::vector<Vey_FamilyDonateInfo> lines;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(wire::counted<int16_t>(lines));
    }
};
inline constexpr ResultText familyDonateSummaryFailures[] = {{2, TextId{"50000001"}}};
