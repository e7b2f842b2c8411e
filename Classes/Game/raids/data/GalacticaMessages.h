// The records and messages of the Galactica raid, where two camps escort ships to their homes.
#pragma once

#include "Game/raids/data/RaidMessages.h"

inline constexpr uint8_t galacticaSignedResults[] = {0, 4};
inline constexpr ResultText galacticaSignTexts[] = {
    {0, TextId{"20000516"}}, {1, TextId{"20000507"}}, {2, TextId{"20000508"}},
    {4, TextId{"20000509"}}, {5, TextId{"20000510"}}, {6, TextId{"20000511"}},
    {7, TextId{"20000512"}}, {9, raidSignTooSoon},    {otherResult, TextId{"20000513"}},
};
inline constexpr ResultText galacticaBuyFailures[] = {{1, TextId{"20000514"}},
                                                      {otherResult, TextId{"20000515"}}};
inline constexpr ResultText galacticaUnrequestTexts[] = {{0, TextId{"20000517"}}};

inline constexpr RaidDescription galacticaRaid{
    .kind = RaidKind::galactica,
    .name = "卡拉狄加",
    .info = {15501, 15502},
    .sign = {15503, 15504, 20},
    .buy = {15505, 15506, 20},
    .unrequest = {15547, 15548, 20},
    .warBaseInfo = {15518, 15519},
    .self = {15520, 15521},
    .move = {15522, 15523},
    .moveStop = {15533, 15534},
    .attack = {15524, 15525, 15},
    .roleDetail = {15529, 15530, 16},
    .talk = {15538, 15543},
    .getTalk = {15539, 15540},
    .getRank = {15541, 15542},
    .replay = {15531, 15532, 16},
    .reborn = {15545, 15546, 20},
    .battleTimesPush = 15507,
    .warEndPush = 15544,
    .signedResults = galacticaSignedResults,
    .signTexts = galacticaSignTexts,
    .buyFailures = galacticaBuyFailures,
    .unrequestTexts = galacticaUnrequestTexts,
};

using Vey_Galactica_p_s = RaidPlayerId<int16_t>;

/// What changes of an aircraft.
struct Vey_Galactica_Player_s : Vey_Galactica_p_s {
    /// The ship that the player heads for or is at.
    int8_t targetID = 0;
    /// Per cent.
    int8_t blood = 0;
    /// Where and when the present flight began.
    Point startPos;
    int32_t startSec = 0;
    /// The player is down until then; 0 when alive.
    int32_t rebornSec = 0;

    void fields(auto& io) {
        io(roleID, serverID, targetID, blood, wire::mapPoint(startPos), rebornSec, startSec);
    }
};

struct Vey_Galactica_Player : Vey_Galactica_Player_s {
    /// The aircraft's template.
    int8_t fly = 0;
    /// The camp.
    int8_t type = 0;
    std::string name;
    int64_t power = 0;
    int16_t level = 0;

    void update(const Vey_Galactica_Player_s& change) { Vey_Galactica_Player_s::operator=(change); }
    void fields(auto& io) {
        io(roleID, serverID, fly, type, blood, targetID, rebornSec, name, power, level);
        io(wire::mapPoint(startPos), startSec);
    }
};

/// What changes of a ship.
struct Vey_Galactica_Mine_s {
    int8_t resID = 0;
    /// The home that it moves to.
    int8_t moveTarget = 0;
    /// Where and when the present move began.
    Point pos;
    int32_t startSec = 0;
    /// Those on board, and those who wait beside it.
    std::vector<Vey_Galactica_p_s> attackers, defenders;
    std::vector<Vey_Galactica_p_s> attackersW, defendersW;

    void fields(auto& io) {
        io(resID, moveTarget, wire::mapPoint(pos), attackers, defenders, startSec, attackersW, defendersW);
    }
};

/// A ship: the resource that the camps fight over.
struct Vey_GalacticaRes : Vey_Galactica_Mine_s {
    /// Places for aircraft: 1, 3 or 5.
    int8_t maxNum = 0;
    int32_t value = 0;
    /// The client's own: the player has looked inside.
    bool lastLook = false;

    void update(const Vey_Galactica_Mine_s& change) { Vey_Galactica_Mine_s::operator=(change); }
    void fields(auto& io) {
        io(resID, moveTarget, maxNum, wire::mapPoint(pos), attackers, defenders, value, startSec);
        io(attackersW, defendersW);
    }
};

struct Vey_Galactica_Home {
    int8_t homeID = 0;
    /// The camp.
    int8_t type = 0;
    /// The ships that have arrived.
    std::vector<int8_t> mineIDs;
    Point pos;

    void fields(auto& io) { io(homeID, type, mineIDs, wire::mapPoint(pos)); }
};

struct Vey_Galactica_Rank_Dtl : RaidPlayerId<int32_t> {
    int16_t level = 0;
    int16_t score = 0;
    int16_t kill = 0;
    std::string name;
    int8_t type = 0;

    void fields(auto& io) { io(roleID, serverID, level, score, kill, name, type); }
};

struct GalaticaGas {
    static constexpr MessageId id = 15516;
    int32_t attackers = 0;
    int32_t defenders = 0;
    void fields(auto& io) { io(attackers, defenders); }
};

struct GalaticaWarBaseInfoReply {
    static constexpr MessageId id = galacticaRaid.warBaseInfo.reply;
    uint8_t result = 0;
    int32_t endTime = 0;
    Point attackersBase;
    Point defendersBase;
    std::vector<Vey_GalacticaRes> ships;
    std::vector<Vey_Galactica_Player> players;
    std::vector<Vey_Galactica_Home> homes;
    GalaticaGas gas;

    void fields(auto& io) {
        io(result);
        if (result != raidAtWar) return;
        io(endTime, wire::mapPoint(attackersBase), wire::mapPoint(defendersBase), ships, players, homes, gas);
    }
};

using GalaticaSelfReply = RecordMessage<galacticaRaid.self.reply, Vey_Galactica_Player_s>;

/// Ships have arrived.
struct GalaticaHomeMines {
    static constexpr MessageId id = 15526;

    struct Home {
        int8_t homeID = 0;
        std::vector<int8_t> mineIDs;
        void fields(auto& io) { io(homeID, mineIDs); }
    };

    std::vector<Home> homes;
    void fields(auto& io) { io(homes); }
};

struct GalaticaWarUpdate {
    static constexpr MessageId id = 15528;
    std::vector<Vey_Galactica_Player_s> players;
    std::vector<Vey_Galactica_Mine_s> ships;
    void fields(auto& io) { io(players, ships); }
};

using GalaticaMovIn = RecordMessage<15549, RaidValue<int8_t>>;
using GalaticaMovInResult = ResultMessage<15550>;
inline constexpr ResultText galaticaMovInTexts[] = {{1, ""}, {otherResult, "没有空位，或者您不在公共点"}};

using GalaticaGetRankReply =
    RecordMessage<galacticaRaid.getRank.reply, RaidRankReply<Vey_Galactica_Rank_Dtl>>;
using GalaticaWarEnd = RecordMessage<galacticaRaid.warEndPush, CampRaidWarEnd<Vey_Galactica_Rank_Dtl>>;
