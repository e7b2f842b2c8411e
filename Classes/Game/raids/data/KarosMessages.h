// The records and messages of the Karos raid, where two camps hold and rob mines, and of the aircraft.
#pragma once

#include "Game/raids/data/RaidMessages.h"

inline constexpr uint8_t karosSignedResults[] = {0};
inline constexpr ResultText karosSignTexts[] = {
    {0, TextId{"20000429"}}, {5, TextId{"20000420"}}, {6, TextId{"20000421"}},
    {7, TextId{"20000422"}}, {8, raidSignTooSoon},    {9, raidSignTooSoon},
};
inline constexpr ResultText karosUnrequestTexts[] = {{0, TextId{"20000430"}}};

inline constexpr RaidDescription karosRaid{
    .kind = RaidKind::karos,
    .name = "卡洛斯",
    .info = {14807, 14808},
    .sign = {14801, 14802, 15},
    .buy = {14805, 14806, 15},
    .unrequest = {14847, 14848, 15},
    .warBaseInfo = {14815, 14816, 15},
    .self = {14820, 14821, 15},
    .move = {14822, 14823, 15},
    .moveStop = {14833, 14834},
    .attack = {14824, 14825, 15},
    .roleDetail = {14829, 14830, 15},
    .talk = {14838, 14843, 15},
    .getTalk = {14839, 14840},
    .getRank = {14841, 14842, 15},
    .replay = {14831, 14832, 20},
    .reborn = {14845, 14846, 15},
    .battleTimesPush = 14809,
    .warEndPush = 14844,
    .signedResults = karosSignedResults,
    .signTexts = karosSignTexts,
    .signTextBase = 20000389,
    .buyFailures = raidBuyFailures,
    .unrequestTexts = karosUnrequestTexts,
};

/// An update carries the whole record again.
struct Vey_Carlos_Mine {
    int8_t targID = 0;
    /// The camp that holds it.
    int8_t owner = 0;
    int8_t attackerNum = 0;
    int8_t defenderNum = 0;
    int32_t gas = 0;
    int32_t nowGas = 0;
    /// What the attackers and the defenders have drawn from it.
    int32_t aGas = 0;
    int32_t dGas = 0;
    /// The owner's capture runs until then.
    int32_t ownSec = 0;
    Point pos;
    /// The client's own: the player has looked inside.
    bool lastLook = false;

    void fields(auto& io) {
        io(targID, owner, attackerNum, defenderNum, gas, nowGas, aGas, dGas, ownSec,
           wire::wholeMapPoint(pos));
    }
};

/// A row of one war's ranking.
struct Vey_Carlos_Rank_Dtl : RaidPlayerId<int32_t> {
    int16_t level = 0;
    /// The gas gathered.
    int16_t get = 0;
    int16_t score = 0;
    int16_t kill = 0;
    std::string name;
    int8_t type = 0;

    void fields(auto& io) { io(roleID, serverID, level, get, score, kill, name, type); }
};

/// A row of the season's ranking.
struct Vey_Carlos_RankData {
    uint32_t roleID = 0;
    std::string name;
    bool isMale = false;
    uint32_t head = 0;
    uint8_t roleTitle = 0;
    uint16_t level = 0;
    int64_t score = 0;
    int32_t winCount = 0;
    int32_t failCount = 0;
    int32_t equailCount = 0;
    int32_t rank = 0;
    int32_t serverID = 0;
    int8_t planeType = 0;

    void fields(auto& io) {
        io(roleID, name, isMale, head, roleTitle, level, score);
        io(winCount, failCount, equailCount, rank, serverID, planeType);
    }
};

/// Tells the purchases even when it refuses.
struct CarlosBuyResult {
    static constexpr MessageId id = karosRaid.buy.reply;
    uint8_t result = 0;
    RaidPurchases purchases;
    void fields(auto& io) { io(result, purchases); }
};

// The war

struct CarlosWarBaseInfoReply {
    static constexpr MessageId id = karosRaid.warBaseInfo.reply;
    uint8_t result = 0;
    int32_t endTime = 0;
    Point attackersBase;
    Point defendersBase;
    std::vector<Vey_Carlos_Mine> mines;
    std::vector<Vey_Carlos_Player> players;

    void fields(auto& io) {
        io(result, endTime, wire::mapPoint(attackersBase), wire::mapPoint(defendersBase), mines, players);
    }
};

struct CarlosWarUpdate {
    static constexpr MessageId id = 14817;
    std::vector<Vey_Carlos_Player> players;
    void fields(auto& io) { io(players); }
};

struct CarlosUpdate {
    static constexpr MessageId id = 14828;
    std::vector<Vey_Carlos_Player> players;
    std::vector<Vey_Carlos_Mine> mines;
    void fields(auto& io) { io(players, mines); }
};

using CarlosMineDetail = RecordMessage<14818, RaidValue<int8_t>>;

struct CarlosMineDetailReply {
    static constexpr MessageId id = 14819;
    Vey_Carlos_Mine mine;
    std::vector<Vey_Carlos_Player> attackers;
    std::vector<Vey_Carlos_Player> defenders;
    void fields(auto& io) { io(mine, wire::Unused{1}, attackers, defenders); }
};

using CarlosOwnMine = RecordMessage<14826, RaidValue<int8_t>>;

struct CarlosOwnMineResult {
    static constexpr MessageId id = 14827;
    uint8_t result = 0;
    int32_t ownSec = 0;
    void fields(auto& io) { io(result, ownSec); }
};

using CarlosGetRankReply = RecordMessage<karosRaid.getRank.reply, RaidRankReply<Vey_Carlos_Rank_Dtl>>;
using CarlosWarEnd = RecordMessage<karosRaid.warEndPush, CampRaidWarEnd<Vey_Carlos_Rank_Dtl>>;

// The season

enum class KarosSeason : uint8_t { current = 1, previous = 2 };

using CarlosRankList = RecordMessage<14849, RaidValue<KarosSeason>>;

struct CarlosRankListReply {
    static constexpr MessageId id = 14850;
    static constexpr uint8_t listed = 1;

    uint8_t result = listed;
    KarosSeason season = KarosSeason::current;
    /// The two numbers in the season's name.
    std::array<uint32_t, 2> seasonNumbers{};
    std::vector<Vey_Carlos_RankData> ranks;
    Vey_Carlos_RankData own;

    void fields(auto& io) {
        io(result);
        if (result == listed) io(season, seasonNumbers, ranks, own);
    }
};
inline constexpr ResultText carlosRankListFailures[] = {{otherResult, TextId{"20000441"}}};

using CarlosSeasonInfo = EmptyMessage<14852>;

struct CarlosSeasonInfoReply {
    static constexpr MessageId id = 14853;
    static constexpr uint8_t running = 1;

    uint8_t result = running;
    uint32_t endTime = 0;
    void fields(auto& io) { io(result, endTime); }
};

// The aircraft, which serves all four raids

using CarlosPlaneUplevel = EmptyMessage<14803>;
/// 0 when raised.
using CarlosPlaneUplevelResult = ResultMessage<14804>;
inline constexpr int planeUplevelTextBase = 20000393;

using CarlosPlaneSelect = RecordMessage<14854, RaidValue<uint8_t>>;
using CarlosPlaneSelectResult = ResultMessage<14855>;

/// The uid of the item that switches a special aircraft on.
using CarlosPlaneChangePlane = RecordMessage<14897, RaidValue<uint64_t>>;
/// 1 when it is on.
using CarlosPlaneChangePlaneResult = ResultMessage<14898>;
inline constexpr std::string_view oneSpecialPlaneOnly = "同时只能激活一种飞机";
inline constexpr ResultText changePlaneFailures[] = {
    {2, "没有道具"},
    {3, "当前飞机等级无法使用道具"},
    {4, oneSpecialPlaneOnly},
    {5, "道具数量不足"},
};

/// The two types are offsets from the aircraft's level.
struct CarlosSpecialPlane {
    static constexpr MessageId id = 14899;
    /// The special aircraft that is on.
    int8_t flyType = 0;
    /// The aircraft that the player has chosen to fly.
    int8_t displayType = 0;
    int32_t validUntil = 0;
    void fields(auto& io) { io(flyType, displayType, validUntil); }
};
