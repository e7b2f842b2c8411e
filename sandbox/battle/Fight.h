// Fights for the sandbox's features to answer with:
//
//     reply.fight = makeFight(sideOf({4010, 3020}), sideOf({2010, 2010, 2030}), true);
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "sandbox/Player.h"

namespace sandbox {

struct Combatant {
    /// 0 leaves the slot empty.
    uint16_t typeID = 0;
    uint8_t rank = 0;
    int64_t hp = 1000;
    /// That of an owned monster.
    uint64_t uid = 0;
};

/// Up to six slots, the front row first.
struct FightSide : std::vector<Combatant> {
    using vector::vector;

    /// Its image in the upper half and its element in the lower.
    std::optional<uint64_t> trainer;
};

FightSide sideOf(const std::vector<uint16_t>& typeIDs, int64_t hp = 1000);
/// The player's line-up.
FightSide ownSide(Player& player);

/// The sides trade blows until all of the losing one have fallen. An empty side gets one small monster.
sc_fight makeFight(const FightSide& own, const FightSide& other, bool win, uint32_t seed = 0);

}  // namespace sandbox
