/*
 * Places a moment in the war's calendar, merges the blocks of a side, books a fight's stars and
 * turns a union's own record into a ranking row. These work on the records passed in or on their
 * own fields and keep no other state.
 */
#include "Game/union/data/UnionWarRecords.h"

// Relies on the times ascending, since the first limit still ahead wins. A limit belongs to the
// next phase: with preEndTime 200 and randomEndTime 300, 200 is already matching.
UnionWarPhase UnionWarCalendar::phaseAt(uint32_t now) const {
    if (now < preBeginTime) return UnionWarPhase::beforeSignUp;
    if (now < preEndTime) return UnionWarPhase::signUp;
    if (now < randomEndTime) return UnionWarPhase::matching;
    if (now < battleTime) return UnionWarPhase::battle;
    return now < resultTime ? UnionWarPhase::result : UnionWarPhase::closed;
}

Zan_FightUnionData Zan_FightUnionData::join(const std::vector<Zan_FightUnionData>& blocks) {
    if (blocks.empty()) return {};
    Zan_FightUnionData side = blocks.back();
    // The copied block brings its own fighters, which the loop adds again; without this they would
    // be there twice.
    side.fighters.clear();
    for (const Zan_FightUnionData& block : blocks) {
        side.fighters.insert(side.fighters.end(), block.fighters.begin(), block.fighters.end());
    }
    return side;
}

void Zan_FightUnionData::moveStars(uint32_t attackerID, uint32_t defenderID, uint16_t stars) {
    Zan_UnionFighter* fighter = findIf(fighters, [&](const Zan_UnionFighter& candidate) {
        return candidate.roleId == attackerID || candidate.roleId == defenderID;
    });
    if (!fighter) return;
    // An attacker adds to his own stars and the side's total; a defender only loses stars that can
    // still be taken.
    if (fighter->roleId == attackerID) {
        fighter->roleStar = static_cast<uint8_t>(fighter->roleStar + stars);
        star += stars;
    } else {
        // The subtraction is done in int, so 1 - 3 gives -2 and is raised to 0 before the cast.
        fighter->defineTimes = static_cast<uint8_t>(std::max(fighter->defineTimes - stars, 0));
    }
}

Zan_FamilyFight_Ranker Zan_FamilyFight_Ranker::create(const Vey_FamilyInfo& info, uint16_t serverID) {
    return {.familyID = info.familyID,
            .serverID = serverID,
            .level = static_cast<uint16_t>(info.level),
            .rank = static_cast<uint32_t>(info.worldRank),
            .name = info.name,
            .ownerRoleName = info.ownerRoleName,
            .fightPower = static_cast<uint64_t>(info.fightPower),
            .score = static_cast<uint16_t>(info.familyScore)};
}
