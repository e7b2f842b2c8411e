#include "sandbox/battle/Fight.h"

#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"

#include "Game/battle/data/Zan_ActionData.h"

namespace sandbox {
namespace {

constexpr size_t slotCount = 6;
constexpr uint16_t smallMonster = 1010;
constexpr uint16_t hurtAction = 2;
constexpr int8_t spiritPerBlow = 25;
constexpr int fullSpirit = 100;
constexpr int blowsToFall = 2;
/// A loser's blow takes this fraction of what its victim has left, so that no winner falls.
constexpr int loserShare = 8;

std::vector<p_fighter> lineUp(const FightSide& side, int sign) {
    std::vector<p_fighter> fighters;
    for (size_t slot = 0; slot < std::min(side.size(), slotCount); ++slot) {
        const Combatant& one = side[slot];
        if (one.typeID == 0) continue;
        const int64_t hp = std::max<int64_t>(one.hp, 1);
        fighters.push_back({.fighterId = one.uid,
                            .typeID = one.typeID,
                            .position = static_cast<int8_t>(sign * static_cast<int>(slot + 1)),
                            .hp = hp,
                            .hpMax = hp,
                            .spMax = fullSpirit,
                            .rank = one.rank});
    }
    return fighters.empty() ? lineUp(sideOf({smallMonster}), sign) : fighters;
}

/// Each of the attackers strikes the foremost defender.
void attack(sc_fight& fight, const std::vector<p_fighter>& attackers, std::vector<p_fighter>& defenders,
            bool deadly) {
    for (const p_fighter& attacker : attackers) {
        if (defenders.empty()) return;
        p_fighter& victim = defenders.front();
        const int64_t damage =
            deadly ? std::min(victim.hp, victim.hpMax / blowsToFall + 1) : victim.hp / loserShare;
        victim.hp -= damage;
        const bool falls = victim.hp == 0;
        fight.actions.push_back({.actor = attacker.position,
                                 .actionID = ActionId::plainAttack,
                                 .targets = {victim.position},
                                 .spDelta = spiritPerBlow});
        fight.actions.push_back({.actor = victim.position,
                                 .actionID = hurtAction,
                                 .hpDelta = -damage,
                                 .flags = falls ? uint16_t{ActionFlag::dies} : uint16_t{0}});
        if (falls) defenders.erase(defenders.begin());
    }
}

}  // namespace

FightSide sideOf(const std::vector<uint16_t>& typeIDs, int64_t hp) {
    FightSide side;
    for (uint16_t typeID : typeIDs) side.push_back({.typeID = typeID, .hp = hp});
    return side;
}

FightSide ownSide(Player& player) {
    FightSide side;
    for (const uint64_t uid : lineUpOf(player)) {
        Combatant& slot = side.emplace_back();
        if (const GerData* monster = findMonster(player, uid)) {
            slot = {monster->typeID, static_cast<uint8_t>(monster->quallity),
                    static_cast<int64_t>(monster->hpMax), uid};
        }
    }
    return side;
}

sc_fight makeFight(const FightSide& own, const FightSide& other, bool win) {
    std::vector<p_fighter> ours = lineUp(own, 1);
    std::vector<p_fighter> theirs = lineUp(other, -1);
    sc_fight fight{.fighters = ours, .result = win};
    fight.fighters.insert(fight.fighters.end(), theirs.begin(), theirs.end());
    while (!ours.empty() && !theirs.empty()) {
        fight.actions.push_back({.actor = 1, .actionID = ActionId::turnMarker});
        attack(fight, ours, theirs, win);
        attack(fight, theirs, ours, !win);
    }
    return fight;
}

}  // namespace sandbox
