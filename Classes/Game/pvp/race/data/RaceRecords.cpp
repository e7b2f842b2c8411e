#include "Game/pvp/race/data/RaceRecords.h"

bool resolvRaceRecord(const Vey_RaceRecord& record, std::vector<Vey_RaceRoundRecord>& rounds) {
    int attackerWins = 0;
    int defenderWins = 0;
    for (size_t index = 0; index < record.roundCount(); ++index) {
        const bool won = record.roundWon(index);
        const bool swapped = index % 2 == 1;
        Vey_RaceRoundRecord round{.step = record.step, .groupId = record.groupId};
        if (!swapped) {
            round.atkName = record.atkName;
            round.defName = record.defName;
            round.atkRoleId = record.atkRoleId;
            round.defRoleId = record.defRoleId;
            round.atkIsMale = record.atkIsMale;
            round.defIsMale = record.defIsMale;
            round.atkHead = record.atkHead;
            round.defHead = record.defHead;
        } else {
            round.atkName = record.defName;
            round.defName = record.atkName;
            round.atkRoleId = record.defRoleId;
            round.defRoleId = record.atkRoleId;
            round.atkIsMale = record.defIsMale;
            round.defIsMale = record.atkIsMale;
            round.atkHead = record.defHead;
            round.defHead = record.atkHead;
        }
        // An odd round is attacked by the record's defender, so its win is his.
        ++((won != swapped) ? attackerWins : defenderWins);
        round.atkScore = swapped ? defenderWins : attackerWins;
        round.defScore = swapped ? attackerWins : defenderWins;
        round.isAtkWin = won;
        round.recordUID = record.recordUIDs[index];
        rounds.push_back(std::move(round));
    }
    return !rounds.empty();
}

RaceResult getResult(const Vey_RaceRecord& record) {
    int attackerWins = 0;
    for (size_t index = 0; index < record.roundCount(); ++index) {
        if (record.roundWon(index) == (index % 2 == 0)) ++attackerWins;
    }
    const int defenderWins = static_cast<int>(record.roundCount()) - attackerWins;
    if (attackerWins >= defenderWins)
        return {attackerWins, defenderWins, record.atkName, record.defName, true};
    return {defenderWins, attackerWins, record.defName, record.atkName, false};
}

Vey_RacePos racePosOf(const Vey_RaceFighter& fighter) {
    return {fighter.roleId, fighter.roleName, fighter.isMale, fighter.title, fighter.head, 0};
}
