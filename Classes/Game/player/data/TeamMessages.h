// The messages about the line-up, its lieutenants and other players' teams. Positions count from 1.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Zan_DataTeamCompare.h"

// The `result` that stands for success in the replies below. The failure tables start at 2, so a
// code is either this one or a refusal to look up.
inline constexpr uint8_t teamSuccess = 1;

// What the team and the lieutenants have in common.

template <MessageId Id>
struct TeamPlacement {
    static constexpr MessageId id = Id;
    uint8_t position = 0;
    uint64_t gerID = 0;
    // The order of the arguments is the order on the wire, so it has to stay as it is even if the
    // members are rearranged.
    void fields(auto& io) { io(position, gerID); }
};

// The reply to a placement. The result goes first because it decides whether anything follows it.
template <MessageId Id>
struct TeamPlacementResult {
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    uint8_t position = 0;
    uint64_t gerID = 0;
    void fields(auto& io) {
        io(result);
        // A refusal carries the result alone. Asking for more would read bytes that do not belong
        // to it, so after result 4 a fresh reply still has position 0 and gerID 0.
        if (result == teamSuccess) io(position, gerID);
    }
};

template <MessageId Id>
struct TeamSwap {
    static constexpr MessageId id = Id;
    uint8_t from = 0;
    uint8_t to = 0;
    void fields(auto& io) { io(from, to); }
};

// Follows the same rule as TeamPlacementResult: `from` and `to` exist on the wire only after a
// success.
template <MessageId Id>
struct TeamSwapResult {
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    uint8_t from = 0;
    uint8_t to = 0;
    void fields(auto& io) {
        io(result);
        if (result == teamSuccess) io(from, to);
    }
};

// One filled place, in the lists of both the team and the lieutenants, so a change to its fields
// alters both replies. Here gerID precedes position, the reverse of TeamPlacement.
struct TeamPosition {
    uint64_t gerID = 0;
    uint8_t position = 0;
    std::vector<uint64_t> itemUIDs;
    void fields(auto& io) { io(gerID, position, itemUIDs); }
};

// The team.

using GerStandup = TeamPlacement<10407>;
using GerStandupResult = TeamPlacementResult<10408>;

// Keyed by the result of GerStandupResult. An entry holds either the text itself or a TextId, as 6
// does.
inline constexpr ResultText gerStandupFailures[] = {
    {2, "请求数据错误"},
    {3, "该精灵不存在"},
    {4, "不能上阵相同精灵"},
    {6, TextId{"50000083"}},
};

using GerMovePos = TeamSwap<10409>;
using GerMovePosResult = TeamSwapResult<10410>;

using GerPosList = EmptyMessage<10411>;
struct GerPosListReply {
    static constexpr MessageId id = 10412;
    std::vector<TeamPosition> positions;
    void fields(auto& io) { io(positions); }
};

using GerUnload = ValueMessage<10477, uint8_t>;
// Names only the place that was emptied, so whoever needs the monster's id has to look it up
// before clearing the place.
struct GerUnloadResult {
    static constexpr MessageId id = 10478;
    uint8_t result = 0;
    uint8_t position = 0;
    void fields(auto& io) {
        io(result);
        if (result == teamSuccess) io(position);
    }
};

inline constexpr ResultText gerUnloadFailures[] = {
    {2, TextId{"20000351"}},
    {3, TextId{"20000352"}},
    {4, TextId{"20000353"}},
};

struct GerRefreshPower {
    static constexpr MessageId id = 10440;
    /// Each a position and its fight power.
    std::vector<std::pair<uint8_t, uint64_t>> powers;
    void fields(auto& io) { io(powers); }
};

/// What the trainer's specialization adds to the team's fight power.
using SpecialFightPowerUpdate = ValueMessage<15207, uint64_t>;

// The lieutenants.

/// The three attribute cells of a lieutenant: each a LiBoxTemlete, and 1 while it is kept from refreshing.
struct LieutenantCells {
    // Cell 1 is specialID with lock1, cell 2 is atkID with lock2, and cell 3 is hpID with lock3.
    uint16_t specialID = 0;
    uint8_t lock1 = 0;
    uint16_t atkID = 0;
    uint8_t lock2 = 0;
    uint16_t hpID = 0;
    uint8_t lock3 = 0;

    // Ids and locks alternate on the wire; sending the three ids first would shift every field
    // after specialID.
    void fields(auto& io) { io(specialID, lock1, atkID, lock2, hpID, lock3); }

    /// Of cell 1 to 3, else null.
    uint8_t* lock(uint8_t cell) {
        // Points into this object, so the caller can change the lock in place, but only while the
        // object lives. Cell 2 gives `&lock2`; cells 0 and 4 give null, which has to be checked.
        return cell == 1 ? &lock1 : cell == 2 ? &lock2 : cell == 3 ? &lock3 : nullptr;
    }
};

// Ties a set of cells to its lieutenant's place. Unlocking, the full list and a refresh all
// deliver this record, so one way of storing it serves all three.
struct LieutenantCellRecord {
    uint8_t position = 0;
    LieutenantCells cells;
    void fields(auto& io) { io(position, cells); }
};

using GerLieuPosList = EmptyMessage<10450>;
struct GerLieuPosListReply {
    static constexpr MessageId id = 10451;
    std::vector<TeamPosition> positions;
    /// 1 once the lieutenants are open to the player.
    std::optional<uint8_t> isStart;
    // As an optional, isStart keeps "not told" apart from a told 0.
    void fields(auto& io) { io(positions, isStart); }
};

using GerLieuStandup = TeamPlacement<10452>;
using GerLieuStandupResult = TeamPlacementResult<10453>;

// Differs from the team's table: 5 and 7 exist only here, and 6 only there.
inline constexpr ResultText gerLieuStandupFailures[] = {
    {2, "请求数据错误"}, {3, "该精灵不存在"},         {4, "不能上阵相同精灵"},
    {5, "小伙伴未解锁"}, {7, "不能上阵魔镜中的精灵"},
};

using GerLieuDequeue = TeamPlacement<10454>;
using GerLieuDequeueResult = TeamPlacementResult<10455>;

// The request and reply have the same shape as for GerLieuStandup and differ only in message id,
// but this table has no code 7.
inline constexpr ResultText gerLieuDequeueFailures[] = {
    {2, "请求数据错误"},
    {3, "该精灵不存在"},
    {4, "不能上阵相同精灵"},
    {5, "小伙伴未解锁"},
};

using GerLieuUntie = ValueMessage<10456, uint8_t>;
// The reply to a request for one position, yet it holds a list, so a reader has to go through
// every record rather than take the first.
struct GerLieuUntieResult {
    static constexpr MessageId id = 10457;
    uint8_t result = 0;
    std::vector<LieutenantCellRecord> unlocked;
    void fields(auto& io) {
        io(result);
        if (result == teamSuccess) io(unlocked);
    }
};

// Codes have meaning only within their own reply: 2 is a level too low here, but a place not yet
// unlocked in gerLieuRefreshFailures.
inline constexpr ResultText gerLieuUntieFailures[] = {{2, "等级不足"}, {3, "消耗品不足"}, {4, "未知错误"}};

using GerLieuInfoList = EmptyMessage<10459>;
using GerLieuInfoListReply = ValueMessage<10460, std::vector<LieutenantCellRecord>>;

using GerLieuMovePos = TeamSwap<10461>;
using GerLieuMovePosResult = TeamSwapResult<10462>;

// Sent both to lock and to unlock a cell; the message id alone tells which. `cell` counts the way
// LieutenantCells::lock does.
struct LieutenantCellChoice {
    uint8_t position = 0;
    /// 1 to 3.
    uint8_t cell = 0;
    void fields(auto& io) { io(position, cell); }
};

using GerLieuLockClo = RecordMessage<10463, LieutenantCellChoice>;
using GerLieuLockCloResult = ResultMessage<10464>;

// Code 2 means "already locked" here and "not locked" in gerLieuUnlockFailures, so the two tables
// cannot stand in for each other.
inline constexpr ResultText gerLieuLockFailures[] = {
    {2, "该格子已锁定"},
    {3, "该格子未解锁"},
    {4, "资源不足,无法锁定"},
    {5, "不能锁定更多的格子"},
};

using GerLieuUnlockClo = RecordMessage<10465, LieutenantCellChoice>;
using GerLieuUnlockCloResult = ResultMessage<10466>;

inline constexpr ResultText gerLieuUnlockFailures[] = {
    {2, "该格子未锁定"}, {3, "该格子未解锁"}, {4, "未知错误"}};

using GerLieuRefreshClo = ValueMessage<10467, uint8_t>;
// Brings the whole record of the refreshed place, locks included, so it can replace the old cells
// outright. After a refusal `refreshed` is still all zeros and must not be stored.
struct GerLieuRefreshCloResult {
    static constexpr MessageId id = 10468;
    uint8_t result = 0;
    LieutenantCellRecord refreshed;
    void fields(auto& io) {
        io(result);
        if (result == teamSuccess) io(refreshed);
    }
};

inline constexpr ResultText gerLieuRefreshFailures[] = {{2, "未解锁小伙伴"}, {3, "消耗品不足"}};

using GerLieuTieInfo = EmptyMessage<10469>;
/// The positions that are unlocked.
using GerLieuTieInfoReply = ValueMessage<10470, std::vector<uint8_t>>;

using GerLieuRefreshFreeTimes = EmptyMessage<10472>;
using GerLieuRefreshFreeTimesReply = ValueMessage<10473, uint16_t>;

// Other players.

struct OtherPlayer {
    // Needs the server as well as the role, whereas TeamViewOther sends a single number.
    uint32_t roleID = 0;
    uint16_t serverID = 0;
    void fields(auto& io) { io(roleID, serverID); }
};

using GerViewOther = RecordMessage<10419, OtherPlayer>;
using GerViewOtherReply = RecordMessage<10420, Zan_DataTeamCompare>;
using TeamViewOther = ValueMessage<13527, uint32_t>;
using TeamViewOtherReply = RecordMessage<13528, Zan_DataTeamCompare>;

// The replies with the details are decoded by the card that asked for them.
using GerViewOtherDtl = RecordMessage<10442, OtherPlayer>;
// Answers GerViewOtherDtl.
inline constexpr MessageId gerViewOtherDtlReplyId = 10443;
using TeamViewOtherDtl = ValueMessage<13529, uint32_t>;
// Answers TeamViewOtherDtl.
inline constexpr MessageId teamViewOtherDtlReplyId = 13530;
