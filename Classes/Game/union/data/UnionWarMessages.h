// The messages of the union war: signing up, the two sides, attacks, reports and the result.
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/UnionWarRecords.h"

namespace FamilyTextBase {
inline constexpr int warResult = 20000170;
inline constexpr int warAttack = 50000014;
}  // namespace FamilyTextBase

using FamilyFightInfo = EmptyMessage<13701>;
using FamilyFightInfoReply = FamilyReply<13702, 1, UnionWarInfo>;
inline constexpr ResultText familyFightInfoFailures[] = {
    {2, TextId{"20000164"}},
    {3, TextId{"20000165"}},
    {4, TextId{"20000166"}},
};

// The fighters whom the union sends, by role id.

using FamilyFightSign = ValueMessage<13703, std::vector<uint32_t>>;
using FamilyFightSignResult = ResultMessage<13704, int8_t>;
/// The union had been signed up before, by another officer.
inline constexpr int8_t familyFightAlreadySigned = 4;
/// The value is 1 when the union is signed up.
using FamilyFightSignUpdate = ValueMessage<13724, uint8_t>;

using FamilyfightGetFighter = EmptyMessage<13746>;
using FamilyfightGetFighterReply = ValueMessage<13747, std::vector<uint32_t>>;

using FamilyfightSelectFighter = ValueMessage<13748, std::vector<uint32_t>>;
using FamilyfightSelectFighterResult = ResultMessage<13749>;
inline constexpr ResultText familyfightSelectFighterTexts[] = {
    {1, "您已经成功更改出战人员！"},
    {2, "未加入公会"},
    {3, "选定队员不足20人"},
};

// The battle.

struct UnionWarSides {
    std::vector<Zan_FightUnionData> ownBlocks;
    std::vector<Zan_FightUnionData> enemyBlocks;
    void fields(auto& io) { io(ownBlocks, enemyBlocks); }
};

using FamilyFighterInfo = EmptyMessage<13708>;
using FamilyFighterInfoReply = FamilyReply<13709, 1, UnionWarSides>;
inline constexpr ResultText familyFighterInfoFailures[] = {
    {2, TextId{"20000167"}},
    {3, TextId{"20000168"}},
    {4, TextId{"20000169"}},
    {5, TextId{"20000170"}},
};

struct FamilyFightAttack {
    static constexpr MessageId id = 13710;
    uint32_t serverID = 0;
    uint32_t familyID = 0;
    uint32_t defenderID = 0;
    void fields(auto& io) { io(serverID, familyID, defenderID); }
};

struct UnionWarFight {
    uint64_t replayID = 0;
    uint8_t table = 0;
    sc_fight fight;
    void fields(auto& io) { io(replayID, table, fight); }
};
using FamilyFightAttackResult = FamilyReply<13711, 1, UnionWarFight>;

/// Follows every fight of the war.
struct FamilyfightUpdateStarInfo {
    static constexpr MessageId id = 13723;
    uint32_t attackerID = 0;
    uint32_t defenderID = 0;
    uint16_t stars = 0;
    Zan_UnionFighteRecord record;
    void fields(auto& io) { io(attackerID, defenderID, wire::Unused{1}, stars, record); }
};

// Looking back.

using FamilyFightResult = EmptyMessage<13712>;
using FamilyFightResultReply = FamilyReply<13713, 1, std::vector<UnionWarOutcome>>;
inline constexpr ResultText familyFightResultFailures[] = {{6, TextId{"20000171"}}};

using FamilyGetFightRecordList = EmptyMessage<13715>;
using FamilyGetFightRecordListReply = FamilyReply<13716, 1, std::vector<Zan_UnionFighteRecord>>;

/// The value is a record's uid. The reply has no result code.
using FamilyFightReplay = ValueMessage<13719, uint64_t>;
using FamilyFightReplayReply = ValueMessage<13720, sc_fight>;

/// The value is a role id.
using FamilyfightGetFighterHistory = ValueMessage<13721, uint32_t>;
using FamilyfightGetFighterHistoryReply = ValueMessage<13722, std::vector<Zan_UnionFighteRecord>>;
