// What the player may do about a battle: speed it up, shorten its numbers, or skip it.
#pragma once

#include "Game/battle/data/startBattle.h"

struct TrainerStanding {
    int level = 0;
    int vipLevel = 0;

    static TrainerStanding ofPlayer();

    /// 2 or 3.
    int topSpeed() const;
    /// 1 to 3.
    int topSpeedInGroupMatch() const;
    bool mayShortenNumbers() const;
    /// Why the battle cannot be skipped; empty when it can.
    std::string_view skipRefusal(const BattleSetup& battle) const;
};

/// 1 to 3, whatever the settings hold.
int storedBattleSpeed();
void storeBattleSpeed(int speed);
constexpr int speedAfter(int speed, int topSpeed) {
    return speed < topSpeed ? speed + 1 : 1;
}

bool showsShortNumbers();
void storeShortNumbers(bool shortened);
/// With its sign; shortened, 12500 is "+13k".
std::string battleNumberText(int64_t value, bool shortened);
