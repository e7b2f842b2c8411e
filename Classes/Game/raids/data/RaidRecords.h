// What the four raids have in common on the wire: map positions, player keys, chat lines and reports.
#pragma once

#include "Common/Engine.h"
#include "Common/net/Wire.h"

/// Also the top four bits of a match room's id.
enum class RaidKind : uint8_t { karos, dragon, galactica, twins };
inline constexpr RaidKind raidKinds[] = {RaidKind::karos, RaidKind::dragon, RaidKind::galactica,
                                         RaidKind::twins};

/// The sides of the Karos and Galactica raids.
namespace RaidCamp {
inline constexpr int8_t attackers = 1;
inline constexpr int8_t defenders = 2;
}  // namespace RaidCamp

namespace wire {

/// A length on a raid map, which travels as signed 16-bit tenths.
struct Tenths {
    float& value;
    /// Drops the fraction on reading.
    bool whole = false;

    void fields(auto& io) {
        auto tenths = static_cast<int16_t>(std::lround(value * 10));
        io(tenths);
        const float exact = static_cast<float>(tenths) / 10;
        if (io.reading) value = whole ? std::trunc(exact) : exact;
    }
};

inline std::pair<Tenths, Tenths> mapPoint(Point& point) {
    return {{point.x}, {point.y}};
}

inline std::pair<Tenths, Tenths> wholeMapPoint(Point& point) {
    return {{point.x, true}, {point.y, true}};
}

}  // namespace wire

/// Tells apart the players of a raid, who come from several servers.
using RaidPlayerKey = int64_t;

constexpr RaidPlayerKey raidPlayerKey(int32_t roleID, int32_t serverID) {
    constexpr uint64_t rolesPerServer = 10'000'000'000;
    // Unsigned, because a large server id wraps around.
    return static_cast<RaidPlayerKey>(static_cast<uint64_t>(serverID) * rolesPerServer +
                                      static_cast<uint64_t>(roleID));
}

/// How a record names its player. The server id is 16 bits wide in some and 32 in others.
template <class ServerID>
struct RaidPlayerId {
    int32_t roleID = 0;
    ServerID serverID = 0;

    RaidPlayerKey key() const { return raidPlayerKey(roleID, serverID); }
    void fields(auto& io) { io(roleID, serverID); }
};

/// A repeated key keeps its first record.
template <class Record>
std::map<RaidPlayerKey, Record> byPlayerKey(const std::vector<Record>& records) {
    std::map<RaidPlayerKey, Record> index;
    for (const Record& record : records) index.try_emplace(record.key(), record);
    return index;
}

/// An aircraft of the Karos or the Dragon raid. An update carries the whole record again.
struct Vey_Carlos_Player : RaidPlayerId<int32_t> {
    /// Equal while the aircraft stands still.
    Point startPos;
    Point endPos;
    /// The aircraft's template.
    int8_t fly = 0;
    /// The camp in the Karos raid, the nature in the Dragon raid.
    int8_t type = 0;
    /// The mine or island that the player heads for or stands at.
    int8_t targetID = 0;
    /// Per cent.
    int8_t blood = 0;
    /// The player is down until then; 0 when alive.
    int32_t rebornSec = 0;
    std::string name;
    int32_t startSec = 0;
    int64_t power = 0;
    int16_t level = 0;

    void fields(auto& io) {
        io(roleID, serverID, wire::wholeMapPoint(startPos), wire::wholeMapPoint(endPos));
        io(fly, type, targetID, blood, rebornSec, name, startSec, power, level);
    }
};

/// A monster in a player's report.
struct Vey_Carlos_Fairy {
    int32_t typeID = 0;
    int32_t maxHp = 0;
    int32_t nowHp = 0;
    int8_t rank = 0;

    void fields(auto& io) { io(typeID, maxHp, nowHp, rank); }
};

/// A fight in a player's report.
struct Vey_Carlos_Replay_Dtl {
    bool isAttackWin = false;
    uint64_t replayUID = 0;
    std::string attackName;
    std::string defName;

    void fields(auto& io) { io(isAttackWin, replayUID, attackName, defName); }
};

/// A line of the party's chat.
struct Vey_Carlos_Talk {
    int32_t roleID = 0;
    std::string name;
    /// The player's words; of a system line, the id of its pattern in "team_richbox.xml".
    std::string data;
    /// The mine, or the nature of the island, that a system line is about.
    int8_t ext = 0;

    bool isSystemLine() const { return roleID == 0; }
    void fields(auto& io) { io(roleID, name, data, ext); }
};
