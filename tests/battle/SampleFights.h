// Fight records for the battle scenes' tests and benchmarks.
#pragma once

#include <random>

#include "Game/battle/data/FightRecord.h"
#include "Game/battle/data/Zan_ActionData.h"

namespace samples {

// Actions of the sample table.
inline constexpr uint16_t hurt = 2, healed = 3, fireball = 20, cutIn = 30, transform = 31, poison = 40,
                          endPoison = 41, trainerSkill = 50;

inline p_fighter monster(int position, int64_t hp = 1000) {
    constexpr uint16_t kinds[] = {1010, 2010, 4010, 3020, 1020};
    // Adding 128 lifts the lowest int8_t position to zero, so the remainder is a valid index for
    // either side. Position 1 gives 129 % 5 = 4 and kind 1020; position -1 gives 127 % 5 = 2 and
    // kind 4010.
    return {.fighterId = 1,
            .typeID = kinds[(position + 128) % std::size(kinds)],
            .position = static_cast<int8_t>(position),
            .hp = hp,
            .hpMax = hp,
            .spMax = 300};
}

inline p_fighter trainer(int position, uint32_t element = 0) {
    // The upper 32 bits tell the sides apart, 1 for positive positions and 2 for the rest, and the
    // lower 32 hold the element. The braces widen the number to 64 bits before the shift.
    return {.fighterId = uint64_t{position > 0 ? 1u : 2u} << 32 | element,
            .position = static_cast<int8_t>(position),
            .sp = 2};
}

// The trainers take the first two places and the monsters follow in pairs, so index 2 is position
// 1 and index 3 is position -1. The list has 14 fighters and no actions.
inline sc_fight sixAgainstSix() {
    sc_fight fight{.fighters = {trainer(-1), trainer(1, 1002)}, .result = 1};
    for (int slot = 1; slot <= 6; ++slot) {
        fight.fighters.push_back(monster(slot));
        fight.fighters.push_back(monster(-slot));
    }
    return fight;
}

/// Any action but a cut-in, by anyone and with any flags, whether or not it makes sense.
inline sc_fight randomFight(uint32_t seed, int actionCount) {
    constexpr uint16_t ids[] = {1,  2,  2,  2,  3,  4,  5,  6,  7,  8,  9,  9,   10,  16,  20,  21, 22,
                                23, 24, 31, 32, 40, 41, 42, 43, 50, 52, 53, 101, 103, 107, 113, 999};
    std::mt19937 random(seed);
    // With reach 6 the remainder is 0 to 12 and the result -6 to 6. The cast to int comes before
    // the subtraction, which has to go below zero.
    const auto within = [&](int reach) { return static_cast<int>(random() % (2 * reach + 1)) - reach; };
    const auto position = [&] { return static_cast<int8_t>(within(6)); };

    sc_fight fight = sixAgainstSix();
    for (p_fighter& fighter : fight.fighters) fighter.proHp = fighter.proHpMax = random() % 2 * 300;
    while (std::ssize(fight.actions) < actionCount) {
        const uint16_t id = ids[random() % std::size(ids)];
        // A bit is set only if three draws agree on it, one time in eight, so flags stay sparse.
        // The mask keeps bit 0 clear.
        const auto flags = static_cast<uint16_t>(random() & random() & random() & 0xFE);
        // A braced list is evaluated from left to right, so changing the order of these draws
        // changes the fight that a seed gives.
        fight.actions.push_back({position(),
                                 id,
                                 {position(), position()},
                                 static_cast<int8_t>(within(127)),
                                 within(600),
                                 within(1) * 100,
                                 static_cast<uint16_t>(flags | (id > 100 ? ActionFlag::talent : 0))});
    }
    return fight;
}

/// Each monster in turn strikes, or casts at a whole row, until the enemy has fallen.
inline sc_fight pitchedBattle() {
    constexpr int turns = 4;
    sc_fight fight = sixAgainstSix();
    for (int turn = 1; turn <= turns; ++turn) {
        fight.actions.push_back({.actionID = ActionId::turnMarker});
        for (int8_t slot = 1; slot <= 6; ++slot) {
            // Side -1 moves first, so an enemy marked to fall in the last turn has already made
            // its own move.
            for (const int side : {-1, 1}) {
                const auto at = [](int position) { return static_cast<int8_t>(position); };
                // Slots 1 to 4 cast once each, in the turn of their own number, with ids 20 to 23;
                // slots 5 and 6 only strike.
                const bool casts = slot == turn;
                p_action blow{at(side * slot), ActionId::plainAttack, {at(-side * slot)}, 35};
                if (casts) {
                    if (turn == 2) fight.actions.push_back({blow.actor, cutIn});
                    blow.actionID = static_cast<uint16_t>(fireball + turn - 1);
                    blow.targets = {at(-side * 4), at(-side * 5), at(-side * 6)};
                }
                fight.actions.push_back(blow);
                for (const int8_t target : blow.targets) {
                    const bool falls = turn == turns && side > 0 && !casts;
                    // Falling takes precedence over a critical hit: in turn 4 the strike from
                    // position 2 is marked as dies alone.
                    const int flags = falls ? ActionFlag::dies : slot == 2 ? ActionFlag::critical : 0;
                    fight.actions.push_back(
                        {target, hurt, {}, 0, -60 - slot, 0, static_cast<uint16_t>(flags)});
                }
            }
        }
    }
    return fight;
}

}  // namespace samples
