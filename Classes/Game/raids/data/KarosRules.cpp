/*
 * Turns mine records and the time `now` into the scores, looks and bar that the war's windows
 * show. No state is kept: each result follows from the arguments, so a running capture becomes a
 * held mine once `now` reaches its ownSec, without a new message.
 */
#include "Game/raids/data/KarosRules.h"

namespace {

bool heldBy(const Vey_Carlos_Mine& mine, int8_t camp, int64_t now) {
    // At ownSec == now the capture already counts, just as captureLeft then gives 0; the two must
    // agree, or the score would differ from the mine's look.
    return mine.owner == camp && (mine.ownSec == 0 || mine.ownSec <= now);
}

}  // namespace

KarosScore karosScore(const std::map<int8_t, Vey_Carlos_Mine>& mines, int8_t myCamp, int64_t now) {
    KarosScore attackers;
    int defenderMines = 0;
    int64_t defenderGas = 0;
    for (const auto& [id, mine] : mines) {
        attackers.ourMines += heldBy(mine, RaidCamp::attackers, now);
        defenderMines += heldBy(mine, RaidCamp::defenders, now);
        attackers.ourGas += mine.aGas;
        defenderGas += mine.dGas;
    }
    if (myCamp == RaidCamp::defenders) {
        return {defenderMines, attackers.ourMines, defenderGas, attackers.ourGas};
    }
    return {attackers.ourMines, defenderMines, attackers.ourGas, defenderGas};
}

int64_t captureLeft(const Vey_Carlos_Mine& mine, int64_t now) {
    return mine.ownSec == 0 ? 0 : std::max<int64_t>(0, mine.ownSec - now);
}

MineHold mineHold(const Vey_Carlos_Mine& mine, int8_t myCamp, int64_t now) {
    if (mine.owner != RaidCamp::attackers && mine.owner != RaidCamp::defenders) return MineHold::free;
    const bool ours = mine.owner == myCamp;
    if (captureLeft(mine, now) > 0) return ours ? MineHold::ourTaking : MineHold::enemyTaking;
    return ours ? MineHold::ourHeld : MineHold::enemyHeld;
}

const std::string& mineHoldEffect(MineHold hold, const KarosMineArt& art) {
    switch (hold) {
        case MineHold::ourTaking: return art.imageOuring;
        case MineHold::ourHeld: return art.imageOured;
        case MineHold::enemyTaking: return art.imageEning;
        case MineHold::enemyHeld: return art.imageEned;
        case MineHold::free: break;
    }
    return art.imageNormal;
}

int captureBarPercent(int64_t secondsLeft) {
    // 60 seconds left give 0, 15 give 100 - 25 = 75 and 0 give 100, while 90 give -50.
    return static_cast<int>(100 - secondsLeft * 100 / captureBarSeconds);
}
