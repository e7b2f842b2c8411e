// The records and messages of the Twins raid, where a party fights four moving bosses and two big ones.
#pragma once

#include "Game/raids/data/RaidMessages.h"

inline constexpr uint8_t twinsSignedResults[] = {0, 1, 4};
inline constexpr ResultText twinsSignTexts[] = {
    {0, TextId{"20000525"}},
    {1, TextId{"20000390"}},
    {2, "钻石不够"},
    {3, TextId{"50000119"}},
    {4, "重复报名"},
    {5, "队伍中有人次数不够！"},
    {6, "队伍中有人正在战场中"},
    {7, "队伍中有成员有人等级或者战力不够！"},
    {8, "网络异常！"},
    {9, "属性不匹配"},
    {10, "难度系数异常"},
    {11, raidSignTooSoon},
};
inline constexpr ResultText twinsUnrequestTexts[] = {{0, "您离开了双子的队列！"}};

inline constexpr RaidDescription twinsRaid{
    .kind = RaidKind::twins,
    .name = "双子",
    .info = {15401, 15402},
    .sign = {15403, 15404, 15},
    .buy = {15405, 15406, 15},
    .unrequest = {15416, 15417, 15},
    .warBaseInfo = {15418, 15419, 15},
    .self = {15420, 15421, 15},
    .move = {15422, 15423, 15},
    .moveStop = {15433, 15434},
    .attack = {15424, 15425, 15},
    .roleDetail = {15429, 15430, 15},
    .talk = {15438, 15443, 15},
    .getTalk = {15439, 15440},
    .getRank = {15441, 15442},
    .openRewardBox = {15446, 15447, 15},
    .battleTimesPush = 15407,
    .warEndPush = 15444,
    .signedResults = twinsSignedResults,
    .signTexts = twinsSignTexts,
    .buyFailures = raidBuyFailures,
    .unrequestTexts = twinsUnrequestTexts,
};

using Vey_Twins_P_S = RaidPlayerId<int16_t>;

struct Vey_Twins_Box_info {
    static constexpr int8_t unopened = 0;

    int8_t id = 0;
    int8_t status = unopened;
    int8_t level = 0;
    void fields(auto& io) { io(id, status, level); }
};

struct Vey_Twins_Home {
    int8_t homeID = 0;
    Point pos;
    void fields(auto& io) { io(homeID, wire::mapPoint(pos)); }
};

enum class TwinsBossState : int8_t { none = 0, alive = 1, destroyed = 2, invincible = 3, absent = 4 };

/// What changes of a boss.
struct Vey_Twins_Mine_s {
    int8_t mineID = 0;
    /// The home that it moves to.
    int8_t moveTarget = 0;
    TwinsBossState state{};
    int8_t blood = 0;
    int64_t nowBlood = 0;
    /// Where and when the present move began.
    Point pos;
    int32_t startSec = 0;
    std::vector<Vey_Twins_P_S> occupants;

    void fields(auto& io) {
        io(mineID, moveTarget, state, blood, startSec, nowBlood, wire::mapPoint(pos));
        io(wire::counted<int16_t>(occupants));
    }
};

/// A boss. The ids 1 to 4 are the small ones.
struct Vey_Twins_Mine : Vey_Twins_Mine_s {
    static constexpr int8_t bigBossIDs[] = {5, 6};

    /// Its nature.
    int8_t attr = 0;
    /// The island template that gives it its look.
    int16_t display = 0;
    float speed = 0;
    int64_t maxBlood = 0;
    /// The client's own: the player has looked at it closely.
    bool lastLook = false;

    void update(const Vey_Twins_Mine_s& change) { Vey_Twins_Mine_s::operator=(change); }
    void fields(auto& io) {
        io(mineID, moveTarget, attr, state, display, wire::Tenths{speed}, startSec, maxBlood, nowBlood);
        io(wire::mapPoint(pos), wire::counted<int16_t>(occupants), blood);
    }
};

/// What changes of an aircraft.
struct Vey_Twins_Player_S : Vey_Twins_P_S {
    /// The boss that the player heads for or is at.
    int8_t mineID = 0;
    int8_t blood = 0;
    /// Where and when the present flight began.
    Point pos;
    int32_t startSec = 0;
    int64_t score = 0;

    void fields(auto& io) { io(roleID, serverID, mineID, blood, wire::mapPoint(pos), startSec, score); }
};

struct Vey_Twins_Player : Vey_Twins_Player_S {
    /// The aircraft's template.
    int8_t fly = 0;
    /// The player's nature.
    int8_t attr = 0;
    int64_t fightPower = 0;
    std::string name;

    void update(const Vey_Twins_Player_S& change) { Vey_Twins_Player_S::operator=(change); }
    void fields(auto& io) {
        io(roleID, serverID, fly, blood, mineID, attr, startSec, fightPower, score, wire::mapPoint(pos),
           name);
    }
};

/// A row of the damage ranking.
struct Vey_Twins_Rank_Del : RaidPlayerId<int32_t> {
    int16_t level = 0;
    std::string name;
    int64_t score = 0;
    int8_t type = 0;

    void fields(auto& io) { io(roleID, serverID, level, name, score, type); }
};

struct TwinsInfoReply {
    static constexpr MessageId id = twinsRaid.info.reply;
    int16_t battleTimes = 0;
    RaidPurchases purchases;
    /// Diamonds, in the order of the purchases.
    std::vector<int32_t> prices;
    int8_t boxRank = 0;
    int8_t display = 0;
    std::vector<Vey_Twins_Box_info> boxes;
    std::vector<Vey_Twins_Rank_Del> ranks;

    void fields(auto& io) {
        io(battleTimes, purchases, wire::Unused{2}, wire::counted<int16_t>(prices), boxRank, display);
        io(wire::counted<int16_t>(boxes), wire::counted<int16_t>(ranks));
    }
};

/// May end anywhere after its result.
struct TwinsWarBaseInfoReply {
    static constexpr MessageId id = twinsRaid.warBaseInfo.reply;
    uint8_t result = 0;
    int8_t state = 0;
    int32_t endTime = 0;
    Point rebornPoint;
    std::vector<Vey_Twins_Home> homes;
    std::vector<Vey_Twins_Mine> bosses;
    std::vector<Vey_Twins_Player> players;

    void fields(auto& io) {
        io(result, state, endTime, wire::mapPoint(rebornPoint));
        io(wire::counted<int16_t>(homes), wire::counted<int16_t>(bosses), wire::counted<int16_t>(players));
    }
};

struct TwinsSelfReply {
    static constexpr MessageId id = twinsRaid.self.reply;
    Vey_Twins_Player_S self;
    /// The trainer's specialization.
    int16_t specialID = 0;
    void fields(auto& io) { io(self, specialID); }
};

struct TwinsUpdate {
    static constexpr MessageId id = 15428;
    std::vector<Vey_Twins_Player_S> players;
    std::vector<Vey_Twins_Mine_s> bosses;
    void fields(auto& io) { io(players, bosses); }
};

struct TwinsAttackReply : RaidAttackReply {
    static constexpr MessageId id = twinsRaid.attack.reply;
    std::vector<Zan_RewardData> rewards;

    void fields(auto& io) {
        RaidAttackReply::fields(io);
        if (fought()) io(rewards);
    }
};

using TwinsGetRankReply = RecordMessage<twinsRaid.getRank.reply, RaidRankReply<Vey_Twins_Rank_Del>>;

struct TwinsWarEnd {
    static constexpr MessageId id = twinsRaid.warEndPush;
    static constexpr uint8_t victory = 1;

    uint8_t result = victory;
    int8_t boxLevel = 0;
    std::vector<Vey_Twins_Rank_Del> ranks;

    void fields(auto& io) {
        io(result);
        if (result == victory) io(boxLevel, ranks);
    }
};
