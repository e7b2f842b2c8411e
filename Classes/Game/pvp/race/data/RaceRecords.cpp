/*
 * Turns a fight's record into what the windows show: one row for each round with a running score,
 * or a single outcome. The sides take turns to attack while the results are stored from the
 * attacking side's view, so both functions translate each result back to the record's own two
 * sides before counting. They must keep the same rule, or the rows and the total would disagree.
 */
#include "Game/pvp/race/data/RaceRecords.h"

#include <utility>

bool resolvRaceRecord(const Vey_RaceRecord& record, std::vector<Vey_RaceRoundRecord>& rounds) {
    int attackerWins = 0;
    int defenderWins = 0;
    for (size_t index = 0; index < record.roundCount(); ++index) {
        const bool won = record.roundWon(index);
        const bool swapped = index % 2 == 1;
        Vey_RaceRoundRecord round{.atkName = record.atkName,
                                  .defName = record.defName,
                                  .atkRoleId = record.atkRoleId,
                                  .defRoleId = record.defRoleId,
                                  .step = record.step,
                                  .groupId = record.groupId,
                                  .atkIsMale = record.atkIsMale,
                                  .defIsMale = record.defIsMale,
                                  .atkHead = record.atkHead,
                                  .defHead = record.defHead};
        // Only what belongs to a side changes places; step and group belong to the whole fight.
        if (swapped) {
            std::swap(round.atkName, round.defName);
            std::swap(round.atkRoleId, round.defRoleId);
            std::swap(round.atkIsMale, round.defIsMale);
            std::swap(round.atkHead, round.defHead);
        }
        // An odd round is attacked by the record's defender, so its win is his.
        ++((won != swapped) ? attackerWins : defenderWins);
        // Results 1, 1, 0 give 1:0, then 1:1, then 1:2, since the second round's win is the
        // defender's and the third is lost by the attacker.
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
    // Two rounds each won by their attacking side make 1:1, which goes to the record's attacker,
    // as does 0:0 without rounds.
    if (attackerWins >= defenderWins)
        return {attackerWins, defenderWins, record.atkName, record.defName, true};
    return {defenderWins, attackerWins, record.defName, record.atkName, false};
}

Vey_RacePos racePosOf(const Vey_RaceFighter& fighter) {
    // Place 0 lies outside the bracket's 1 to 15, as the fighter carries no place.
    return {fighter.roleId, fighter.roleName, fighter.isMale, fighter.title, fighter.head, 0};
}
