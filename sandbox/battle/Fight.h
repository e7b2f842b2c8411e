// Fights for the sandbox's features to answer with:
//
//     reply.fight = makeFight(sideOf({4010, 3020}), sideOf({2010, 2010, 2030}), true);
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Vey_GerView.h"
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
    /// The skin that the trainer wears, whose figures the fight shows him in; 0 for none.
    int32_t trainerSkin = 0;
};

FightSide sideOf(const std::vector<uint16_t>& typeIDs, int64_t hp = 1000);
/// A team as a comparison shows it, each monster in its form.
FightSide sideOf(const std::vector<Vey_GerView>& team);
/// Anyone's line-up as the screens that show him show it: the player's own, or another trainer's.
FightSide sideOfRole(Player& player, uint32_t roleID);
/// The player's line-up.
FightSide ownSide(Player& player);

/// The sides trade blows until all of the losing one have fallen. An empty side gets one small monster.
sc_fight makeFight(const FightSide& own, const FightSide& other, bool win, uint32_t seed = 0);
/// Two trainers a side: the second one's monsters wait behind the first one's, and each steps into its
/// slot once the slot is empty.
sc_fight makePairFight(const std::array<FightSide, 2>& own, const std::array<FightSide, 2>& other, bool win,
                       uint32_t seed = 0);

/// A world boss as one fight against it finds it, and what the fight takes from it.
struct BossTarget {
    uint16_t typeID = 0;
    /// Chooses the form that the fight shows.
    uint8_t rank = 0;
    int64_t hpMax = 0;
    /// Before the fight.
    int64_t hp = 0;
    /// At most its hp; all of it fells the boss.
    int64_t harm = 0;
};

/// The line-up's blows on the boss add up to the harm, so that the record, the result and the boss's state
/// tell one story. A boss that stands hits back until the line-up has fallen.
sc_fight makeBossFight(const FightSide& own, const BossTarget& boss, uint32_t seed = 0);

}  // namespace sandbox
