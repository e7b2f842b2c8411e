// The Karos war's rules that its windows share: the score of the two camps, how a mine looks while it is
// free, being taken or held, and the bar of a capture's last minute.
#pragma once

#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/RaidTables.h"

struct KarosScore {
    /// Mines that count for the camp: held, and no capture of it still running.
    int ourMines = 0;
    int enemyMines = 0;
    /// What each camp has drawn from all mines.
    int64_t ourGas = 0;
    int64_t enemyGas = 0;
};
KarosScore karosScore(const std::map<int8_t, Vey_Carlos_Mine>& mines, int8_t myCamp, int64_t now);

/// Free, being taken or held by a camp, as the own camp sees it.
enum class MineHold { free, ourTaking, ourHeld, enemyTaking, enemyHeld };
MineHold mineHold(const Vey_Carlos_Mine& mine, int8_t myCamp, int64_t now);
/// The effect file of that state, without its folder.
const std::string& mineHoldEffect(MineHold hold, const KarosMineArt& art);
/// Seconds until a capture counts; 0 when none runs.
int64_t captureLeft(const Vey_Carlos_Mine& mine, int64_t now);

/// The capture's bar fills over its last minute; before that it reads below 0.
inline constexpr int captureBarSeconds = 60;
int captureBarPercent(int64_t secondsLeft);
