// The messages of the world bosses. Those that both have carry Hu Lao's id: see BossEvent.h.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/pve/data/Zan_EventData.h"

using BossOpenTime = EmptyMessage<11250>;

struct BossOpenTimeReply {
    static constexpr MessageId id = 11251;
    int32_t beginTime = 0;
    void fields(auto& io) { io(beginTime); }
};

/// Asks for the state, and for the pushes until BossClose.
using BossOpen = EmptyMessage<11201>;
/// Has no reply.
using BossClose = EmptyMessage<11204>;

/// Its switches are on only when they are exactly 1.
struct BossOpenState {
    // Both open replies embed this record, so a change to the order in fields() changes the layout
    // of both messages.
    uint64_t maxHp = 0;
    uint16_t bossLevel = 0;
    uint8_t buffed = 0;
    uint16_t buffNum = 0;
    uint8_t offlinePlay = 0;
    int32_t beginTime = 0;
    void fields(auto& io) { io(maxHp, bossLevel, buffed, buffNum, offlinePlay, beginTime); }
};

struct HuLaoOpenReply {
    static constexpr MessageId id = 11202;
    uint8_t open = 0;
    BossOpenState state;
    void fields(auto& io) { io(open, state); }
};

struct NanManOpenReply {
    static constexpr MessageId id = 12402;
    NanManPhase phase = NanManPhase::unknown;
    uint32_t gerTypeID = 0;
    BossOpenState state;
    NanManBox boxStatus = NanManBox::unknown;
    void fields(auto& io) { io(phase, gerTypeID, state, boxStatus); }
};

/// Follows either of those while the fight is running.
struct BossFightState {
    static constexpr MessageId id = 11203;
    uint64_t curHp = 0;
    uint64_t curHarm = 0;
    uint32_t rank = 0;
    int32_t rebornTime = 0;
    void fields(auto& io) { io(curHp, curHarm, rank, rebornTime); }
};

// Kinds count from 1 while bossBuffPercents counts from 0, so kind 3 is found at index 2 and
// stands for 30 per cent. A kind of 0 has no entry and must not be used as kind - 1.
struct BossBuff {
    static constexpr MessageId id = 11205;
    /// 1 to 3.
    uint8_t kind = 0;
    void fields(auto& io) { io(kind); }
};

/// The bonus that each kind buys, in per cent.
inline constexpr std::array<uint16_t, 3> bossBuffPercents{1, 5, 30};

struct BossBuffResult {
    static constexpr MessageId id = 11206;
    uint8_t kind = 0;
    uint8_t result = 0;
    void fields(auto& io) { io(kind, result); }
};

/// One of the three reports below answers it.
struct BossLastInfo {
    static constexpr MessageId id = 11211;
    // BossEvent::send adds the event's shift to each of these as well as to the request's id. For
    // Nan Man the request goes out as 12411 and waits for 12412, 12413 or 12414.
    static constexpr MessageId answers[] = {11212, 11213, 11214};
    int32_t saveInfoID = 0;
    void fields(auto& io) { io(saveInfoID); }
};

using BossNoReport = EmptyMessage<11212>;

struct BossBeatenReport {
    static constexpr MessageId id = 11213;
    int16_t bossLevel = 0;
    int32_t secondsLived = 0;
    uint64_t bossMaxHp = 0;
    std::vector<Zan_EventHarm> ranking;
    std::vector<std::string> luckyRoles;
    void fields(auto& io) { io(bossLevel, secondsLived, bossMaxHp, ranking, luckyRoles); }
};

/// Nan Man's form of it.
struct NanManBeatenReport : BossBeatenReport {
    // Hides the base's id. It is Hu Lao's 11213 with the shift of 1200 already added, so it is
    // used as it stands and not through idOf.
    static constexpr MessageId id = 12413;
    uint32_t gerTypeID = 0;
    void fields(auto& io) {
        // The base's part has to come first, since the monster id follows the lucky roles on the
        // wire. The call is qualified because this fields() hides the inherited one.
        BossBeatenReport::fields(io);
        io(gerTypeID);
    }
};

// Unlike the report of a beaten boss, one layout serves both events, so the monster id is read for
// Hu Lao too.
struct BossSurvivedReport {
    static constexpr MessageId id = 11214;
    int16_t bossLevel = 0;
    int32_t secondsLived = 0;
    /// Means nothing for Hu Lao.
    uint32_t gerTypeID = 0;
    void fields(auto& io) { io(bossLevel, secondsLived, gerTypeID); }
};

/// Answered by BossNoHarmList or BossHarmList.
using BossCurInfo = AnsweredBy<EmptyMessage<11216>, 11217, 11218>;
using BossNoHarmList = EmptyMessage<11217>;

// The body of two messages, the answered list and the pushed hits. A field added here appears in
// both.
struct BossHarms {
    std::vector<Zan_EventHarm> harms;
    void fields(auto& io) { io(harms); }
};

using BossHarmList = RecordMessage<11218, BossHarms>;
/// The latest hits of all players.
using BossHitsPush = RecordMessage<11221, BossHarms>;

struct BossHpPush {
    static constexpr MessageId id = 11220;
    uint64_t curHp = 0;
    void fields(auto& io) { io(curHp); }
};

struct BossBuffPush {
    static constexpr MessageId id = 11224;
    uint16_t buffNum = 0;
    void fields(auto& io) { io(buffNum); }
};

struct BossStopped {
    static constexpr MessageId id = 11225;
    uint8_t killed = 0;
    /// The player's, and what it earned.
    uint64_t harm = 0;
    uint32_t coin = 0;
    uint32_t reputation = 0;
    void fields(auto& io) {
        io(killed);
        // The flag is read first because it decides whether anything follows. With another value
        // than 1, harm, coin and reputation are not read, and in a fresh record they stay 0.
        if (killed == 1) io(harm, coin, reputation);
    }
};

struct BossRankPush {
    static constexpr MessageId id = 11227;
    uint16_t rank = 0;
    void fields(auto& io) { io(rank); }
};

using BossFight = EmptyMessage<11231>;

struct BossFightResult {
    static constexpr MessageId id = 11232;
    uint8_t result = 0;
    sc_fight fight;
    int32_t rebornTime = 0;
    uint32_t coin = 0;
    uint32_t reputation = 0;
    void fields(auto& io) {
        io(result);
        // Only a result of 1 is followed by a fight. The unused part stands between the result and
        // the fight and has to be passed over, or the fight and all fields behind it would be read
        // from the wrong place.
        if (result == 1) io(wire::Unused{2}, fight, rebornTime, coin, reputation);
    }
};

// Codes start at 2 because 1 is success. The two bosses give different texts for 3 and 4, so the
// table has to be picked by the event although the result message is shared.
inline constexpr ResultText huLaoFightFailures[] = {
    {2, TextId{"10000087"}}, {3, TextId{"10000107"}}, {4, TextId{"10000108"}},
    {5, TextId{"10000091"}}, {6, "未知错误"},
};
inline constexpr ResultText nanManFightFailures[] = {
    {2, TextId{"10000087"}}, {3, TextId{"10000089"}}, {4, TextId{"10000090"}},
    {5, TextId{"10000091"}}, {6, "未知错误"},
};

using BossReborn = EmptyMessage<11241>;
using BossRebornResult = ResultMessage<11242>;

inline constexpr ResultText huLaoRebornFailures[] = {{2, TextId{"10000092"}}, {3, TextId{"10000107"}}};
// Differs from Hu Lao's table only in the text for 3.
inline constexpr ResultText nanManRebornFailures[] = {{2, TextId{"10000092"}}, {3, TextId{"10000093"}}};

struct BossOfflinePlayResult {
    static constexpr MessageId id = 11244;
    uint8_t result = 0;
    uint8_t on = 0;
    // The switch is sent only with a result of 1. After a failure the 0 in a fresh record says
    // nothing about the current setting.
    void fields(auto& io) {
        io(result);
        if (result == 1) io(on);
    }
};

inline constexpr ResultText bossOfflinePlayFailures[] = {
    {2, "设置以后将不能关闭"},
    {3, "vip等级不足"},
    {4, "钻石不足"},
    {5, "未知错误"},
};

using NanManOpenBox = EmptyMessage<12452>;

// The box belongs to Nan Man alone, so the ids of this reply and its request are final and take no
// shift.
struct NanManOpenBoxResult {
    static constexpr MessageId id = 12453;
    uint8_t result = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};

inline constexpr ResultText nanManBoxFailures[] = {
    {2, TextId{"60000064"}},
    {3, TextId{"60000065"}},
    {4, TextId{"60000066"}},
    {5, TextId{"60000067"}},
};

// Names its boss in the body, by the eventID of huLaoEvent or nanManEvent, instead of by a shifted
// id. For another event the online byte is not read.
struct BossOnlinePush {
    static constexpr MessageId id = 12501;
    uint8_t eventID = 0;
    uint8_t online = 0;
    void fields(auto& io) {
        io(eventID);
        if (eventID == 1 || eventID == 2) io(online);
    }
};
