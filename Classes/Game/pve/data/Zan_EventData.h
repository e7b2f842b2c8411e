// The state of one world boss, Hu Lao or Nan Man, and the report on the boss before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The damage that one player has done.
struct Zan_EventHarm {
    std::string name;
    uint64_t harm = 0;
    void fields(auto& io) { io(name, harm); }
};

struct Zan_EventLastReport {
    int16_t bossLevel = 0;
    /// How long the boss lived.
    int32_t interValSec = 0;
    uint64_t bossMaxHp = 0;
    /// Nan Man only.
    uint32_t gerTypeID = 0;
    /// The damage ranking.
    std::vector<Zan_EventHarm> huaInfoList;
    std::vector<std::string> luckyRoleList;
};

enum class NanManPhase : uint8_t { unknown = 0, waiting = 1, preparation = 2, fight = 3, reward = 4 };

enum class NanManBox : uint8_t { unknown = 0, unavailable = 1, ready = 2, alsoReady = 3, bossSurvived = 4 };

struct Zan_EventData {
    uint8_t eventID = 0;
    std::string eventName;
    /// Hu Lao only: the fight is running.
    bool isOpen = false;
    /// Server time of Hu Lao's opening, or of the end of Nan Man's phase.
    int32_t beginTime = 0;

    // Nan Man only.
    NanManPhase currentState = NanManPhase::unknown;
    uint32_t gerTypeID = 0;
    NanManBox boxStatus = NanManBox::unknown;

    uint16_t bossLevel = 0;
    uint64_t maxHp = 0;
    uint64_t curHp = 0;

    /// The player has bought a buff.
    bool isBuffed = false;
    /// The attack bonus in per cent.
    uint16_t buffNum = 0;
    bool isOfflinePlay = false;
    /// The reinforcement bonus in per cent.
    uint16_t buffNumYuanJun = 0;
    uint64_t curHarm = 0;
    uint16_t curRank = 0;
    /// Server time at which the player may fight again; 0 or less for now.
    int32_t rebornTime = 0;
    int32_t curSaveInfoID = 0;

    std::vector<Zan_EventHarm> harmList;
    Zan_EventLastReport eventLastReport;

    void setIsOfflinePlay(bool on) {
        constexpr uint16_t reinforcementPercent = 100;
        isOfflinePlay = on;
        buffNumYuanJun = on ? reinforcementPercent : 0;
    }
};
