/*
 * Makes up fight records whose outcome the caller has already chosen. `lineUp` turns each side
 * into an `Army`, with positive positions for the own side and negative ones for the other;
 * `playOut` lists the fighters as they start, then lets `Exchange` wear the armies down and write
 * an action for each step. The dice are seeded, so the same sides and seed give the same record. A
 * boss fight has a loop of its own, which records the blows first and shares the harm out among
 * them at the end.
 */
#include "sandbox/battle/Fight.h"

#include <random>

#include "Game/battle/data/Zan_ActionData.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Talents.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr size_t slotCount = 6;
constexpr uint16_t smallMonster = 1010;
// Two plain blows fill the spirit from 0 (50, then 100), and the turn after them goes to a skill.
constexpr int fullSpirit = 100, spiritPerBlow = 50, fullAnger = 4;

// The sample table's own actions.
constexpr uint16_t hurt = 2, healed = 3, firstSkill = 20, skillCount = 4, healingRain = 24, cutIn = 30;
constexpr uint16_t poisoned = 40, trainerSkill = 50, trainerAngers = 51;
/// A trainer at full anger takes his second figure (a skin's 无双 one) until his skill has spent it.
constexpr uint16_t trainerTransforms = 52, trainerTransformsBack = 53;

// The stun is kept here only to make the monster miss its next turn; the record shows it through
// action flags.
struct Monster : p_fighter {
    bool stunned = false;
};

// Added to the slot in a waiting monster's position: 13 and -13 both wait behind slot 3, and
// `slotOf` gets the 3 back as the remainder.
constexpr int8_t partnerPlaces = 10;

struct Army {
    /// Those that stand.
    std::vector<Monster> monsters;
    /// A second trainer's, each waiting behind the slot of its own place.
    std::vector<Monster> reserves;
    // He shares position 1 or -1 with the monster in the first slot, so his actions carry
    // `ActionFlag::trainer` to tell them apart. He is never a target.
    std::optional<p_fighter> trainer;
    // Listed among the fighters only; `Exchange` gives him no actions.
    std::optional<p_fighter> partner;
    bool wins = false;

    static int slotOf(const p_fighter& one) { return std::abs(one.position) % partnerPlaces; }
    bool waitsFor(const Monster& one) const {
        return std::ranges::any_of(reserves, [&](const Monster& r) { return slotOf(r) == slotOf(one); });
    }
};

// A slot's number survives the gaps before it: a side of a monster, an empty slot and a monster
// gets positions 1 and 3, or -1 and -3. Slots past the sixth are ignored.
Army lineUp(const FightSide& side, int sign, bool wins) {
    Army army{.wins = wins};
    for (size_t slot = 0; slot < std::min(side.size(), slotCount); ++slot) {
        const Combatant& one = side[slot];
        if (one.typeID == 0) continue;
        // At 0 it would count as fallen before the first blow.
        const int64_t hp = std::max<int64_t>(one.hp, 1);
        army.monsters.push_back({{.fighterId = one.uid,
                                  .typeID = one.typeID,
                                  .position = static_cast<int8_t>(sign * static_cast<int>(slot + 1)),
                                  .hp = hp,
                                  .hpMax = hp,
                                  .sp = slot % 2 ? spiritPerBlow : 0,
                                  .spMax = fullSpirit,
                                  .rank = one.rank}});
    }
    // Also taken when every slot is empty. It guarantees at least one monster, on which the calls
    // of `front()` rely; the side's trainer is dropped with it.
    if (army.monsters.empty()) return lineUp(sideOf({smallMonster}), sign, wins);
    // His `hpMax` carries the skin and his `sp` the anger, which starts at half.
    if (side.trainer)
        army.trainer = {.fighterId = *side.trainer,
                        .position = static_cast<int8_t>(sign),
                        .hpMax = side.trainerSkin,
                        .sp = fullAnger / 2};
    return army;
}

/// The second trainer of a side and his monsters, who wait to step in.
void addPartner(Army& army, const FightSide& side, int sign) {
    // `lineUp` numbers them as if they stood in front; the shift then turns slot 3 into 13, or -3
    // into -13.
    Army second = lineUp(side, sign, army.wins);
    for (Monster& one : second.monsters) {
        one.position = static_cast<int8_t>(one.position + sign * partnerPlaces);
        army.reserves.push_back(one);
    }
    if (second.trainer) {
        army.partner = second.trainer;
        army.partner->position = static_cast<int8_t>(2 * sign);
    }
}

/// Writes the blows down as they fall. The dice decide how, never who wins.
class Exchange {
public:
    explicit Exchange(sc_fight& fight, uint32_t seed) : actions_(fight.actions), dice_(seed) {}

    void open(Army& army) {
        Monster& leader = army.monsters.front();
        actions_.push_back({.actor = leader.position,
                            .actionID = ActionId::talentSpiritGain,
                            .hpDelta = spiritPerBlow,
                            .flags = ActionFlag::talent});
        leader.sp = std::min(leader.sp + spiritPerBlow, fullSpirit);
    }

    // One side's half of a turn. Blows add to and remove from the defenders only, so the loop over
    // the attackers keeps valid iterators.
    void attack(Army& attackers, Army& defenders) {
        if (attackers.trainer && !attackers.monsters.empty()) command(attackers, defenders);
        for (Monster& attacker : attackers.monsters) {
            // An earlier blow of this same half may have felled the last defender.
            if (defenders.monsters.empty()) return;
            if (std::exchange(attacker.stunned, false)) {
                actions_.push_back({.actor = attacker.position, .actionID = ActionId::endStun});
            } else if (attacker.sp < fullSpirit) {
                strike(attacker, ActionId::plainAttack, spiritPerBlow, defenders, 1);
            } else if (!attackers.wins && oneIn(2)) {
                heal(attacker, attackers);
            } else {
                // Shown once in a fight, before the winning side's first skill.
                if (attackers.wins && !std::exchange(hadCutIn_, true))
                    actions_.push_back({.actor = attacker.position, .actionID = cutIn});
                // The type picks one of four skills: 4010 gives 401 % 4 = 1 and so action 21, 3020
                // gives 302 % 4 = 2 and so 22.
                strike(attacker, firstSkill + attacker.typeID / 10 % skillCount, -fullSpirit, defenders, 3);
            }
        }
    }

private:
    bool oneIn(unsigned times) { return dice_() % times == 0; }

    // Anger moves in steps of 2 from a start of 2, so it meets 4 exactly. The first turn fills it
    // and transforms him, the second spends it on the skill and turns him back, and from then on
    // the skill comes every third turn.
    void command(Army& attackers, Army& defenders) {
        p_fighter& trainer = *attackers.trainer;
        if (trainer.sp == fullAnger) {
            strike(trainer, trainerSkill, -fullAnger, defenders, 2);
            return transform(trainer, trainerTransformsBack);
        }
        trainer.sp += fullAnger / 2;
        actions_.push_back({.actor = trainer.position,
                            .actionID = trainerAngers,
                            .spDelta = fullAnger / 2,
                            .flags = ActionFlag::trainer});
        if (trainer.sp == fullAnger) transform(trainer, trainerTransforms);
    }

    void transform(const p_fighter& trainer, uint16_t action) {
        actions_.push_back({.actor = trainer.position, .actionID = action, .flags = ActionFlag::trainer});
    }

    void strike(p_fighter& attacker, uint16_t action, int8_t spirit, Army& defenders, size_t reach) {
        // The list is in slot order, so the blow lands on the foremost that still stand.
        const auto victims = std::span(defenders.monsters).first(std::min(reach, defenders.monsters.size()));
        // `blow` refers into the action list and must be complete before `wound` adds to that
        // list, which may move its elements.
        p_action& blow = actions_.emplace_back(
            p_action{.actor = attacker.position, .actionID = action, .spDelta = spirit});
        if (attacker.isTrainer()) blow.flags = ActionFlag::trainer;
        for (const Monster& victim : victims) blow.targets.push_back(victim.position);
        attacker.sp = std::min(attacker.sp + spirit, fullSpirit);

        // A winner's monster may fall where another waits to take its place.
        for (Monster& victim : victims) wound(victim, defenders.wins && !defenders.waitsFor(victim));
        // Only the first to fall in the whole fight, on either side, gets this chance: the flag is
        // set even when the dice then refuse. It must come before the fallen are erased.
        for (Monster& victim : victims) {
            if (victim.hp == 0 && !std::exchange(hadRevival_, true) && oneIn(2)) revive(victim);
        }
        // This ends the life of `victims`, which points into the same vector.
        std::erase_if(defenders.monsters, [](const Monster& one) { return one.hp == 0; });
        reinforce(defenders);
    }

public:
    /// Each waiting monster whose slot is empty steps into it, and acts from there.
    void reinforce(Army& army) {
        for (auto waiting = army.reserves.begin(); waiting != army.reserves.end();) {
            const int slot = Army::slotOf(*waiting);
            if (std::ranges::any_of(army.monsters,
                                    [&](const Monster& m) { return Army::slotOf(m) == slot; })) {
                ++waiting;
                continue;
            }
            // The entry is recorded under the waiting position, such as 13; later actions use the
            // slot's own, 3.
            actions_.push_back({.actor = waiting->position, .actionID = ActionId::enter});
            Monster entering = *waiting;
            entering.position = static_cast<int8_t>(waiting->position < 0 ? -slot : slot);
            waiting = army.reserves.erase(waiting);
            // Inserting before the next higher slot keeps the list in the order by which `strike`
            // picks its victims.
            const auto place =
                std::ranges::find_if(army.monsters, [&](const Monster& m) { return Army::slotOf(m) > slot; });
            army.monsters.insert(place, entering);
        }
    }

private:
    /// A winner loses only a part of what it has left, so that none of them falls.
    void wound(Monster& victim, bool wins) {
        const bool critical = oneIn(4);
        // From 1000 of 1000 hp, a winner's monster loses 125, or 250 when critical, while a
        // loser's loses 401 or 802 and so falls at the third plain wound at the latest unless
        // healed.
        const int64_t damage = (wins ? victim.hp / 8 : victim.hpMax / 5 * 2 + 1) * (critical ? 2 : 1);
        // Capped so that hp stops at exactly 0, the value by which the fallen are found, and the
        // record shows no more than was there.
        const int64_t lost = std::min(damage, victim.hp);
        victim.hp -= lost;
        const bool stuns = victim.hp > 0 && !victim.stunned && oneIn(8);
        victim.stunned |= stuns;
        const auto flags =
            static_cast<uint16_t>((critical ? ActionFlag::critical : 0) | (stuns ? ActionFlag::stunned : 0) |
                                  (victim.hp == 0 ? ActionFlag::dies : 0));
        actions_.push_back({.actor = victim.position, .actionID = hurt, .hpDelta = -lost, .flags = flags});
        // Only an action in the record; it takes no hp.
        if (victim.hp > 0 && oneIn(12)) actions_.push_back({.actor = victim.position, .actionID = poisoned});
    }

    void revive(Monster& fallen) {
        // The added 1 keeps a monster with an `hpMax` below 4 from coming back with nothing.
        fallen.hp = fallen.hpMax / 4 + 1;
        actions_.push_back({.actor = fallen.position, .actionID = ActionId::revival, .hpDelta = fallen.hp});
    }

    void heal(Monster& healer, Army& army) {
        healer.sp = 0;
        actions_.push_back({.actor = healer.position, .actionID = healingRain, .spDelta = -fullSpirit});
        for (Monster& friendly : army.monsters) {
            // A tenth of the maximum, but never past it: at 950 of 1000 the gain is 50, not 100.
            const int64_t gain = std::min(friendly.hpMax / 10, friendly.hpMax - friendly.hp);
            friendly.hp += gain;
            actions_.push_back({.actor = friendly.position, .actionID = healed, .hpDelta = gain});
        }
    }

    std::vector<p_action>& actions_;
    std::minstd_rand dice_;
    bool hadCutIn_ = false;
    bool hadRevival_ = false;
};

/// The sides trade blows until all of the losing one have fallen.
sc_fight playOut(Army ours, Army theirs, uint32_t seed) {
    sc_fight fight{.result = ours.wins};
    for (const Army* army : {&theirs, &ours}) {
        for (const auto& trainer : {army->trainer, army->partner})
            if (trainer) fight.fighters.push_back(*trainer);
    }
    // Copied before the first blow, so the record shows everyone with starting values. Those in
    // reserve are listed too, under their waiting positions.
    for (const Army* army : {&ours, &theirs}) {
        fight.fighters.insert(fight.fighters.end(), army->monsters.begin(), army->monsters.end());
        fight.fighters.insert(fight.fighters.end(), army->reserves.begin(), army->reserves.end());
    }

    // The first opponent's type goes into the seed, so different opponents vary the fight even
    // under the default seed.
    Exchange exchange(fight, seed + theirs.monsters.front().typeID);
    exchange.open(ours.wins ? ours : theirs);
    while (!ours.monsters.empty() && !theirs.monsters.empty()) {
        fight.actions.push_back({.actor = 1, .actionID = ActionId::turnMarker});
        // Brings in those who wait behind a slot that the first trainer left empty; a slot emptied
        // by a blow is refilled in `strike`.
        exchange.reinforce(ours);
        exchange.reinforce(theirs);
        exchange.attack(ours, theirs);
        exchange.attack(theirs, ours);
    }
    return fight;
}

}  // namespace

FightSide sideOf(const std::vector<uint16_t>& typeIDs, int64_t hp) {
    FightSide side;
    for (uint16_t typeID : typeIDs) side.push_back({.typeID = typeID, .hp = hp});
    return side;
}

FightSide sideOf(const std::vector<Vey_GerView>& team) {
    FightSide side;
    // The view's hp is not used, so each monster keeps the default of 1000.
    for (const Vey_GerView& monster : team)
        side.push_back({.typeID = monster.typeID, .rank = static_cast<uint8_t>(monster.rank)});
    return side;
}

FightSide sideOfRole(Player& player, uint32_t roleID) {
    if (roleID == trainer(player).uid) return ownSide(player);
    return sideOf(teamOf(player, roleID).team);
}

FightSide ownSide(Player& player) {
    FightSide side;
    for (const uint64_t uid : lineUpOf(player)) {
        // The slot is added before the lookup, so a uid without a monster leaves a gap and the
        // others keep their places.
        Combatant& slot = side.emplace_back();
        if (const GerData* monster = findMonster(player, uid)) {
            slot = {monster->typeID, static_cast<uint8_t>(monster->quallity),
                    static_cast<int64_t>(monster->hpMax), uid};
        }
    }
    // Image 2 in the upper half, element 1002 in the lower.
    constexpr uint64_t fireTrainer = uint64_t{2} << 32 | 1002;
    if (player.isVeteran()) side.trainer = fireTrainer;
    side.trainerSkin = wornSkin(player);
    return side;
}

sc_fight makeFight(const FightSide& own, const FightSide& other, bool win, uint32_t seed) {
    // The two flags are opposites, so exactly one side is spared in `wound`.
    return playOut(lineUp(own, 1, win), lineUp(other, -1, !win), seed);
}

sc_fight makePairFight(const std::array<FightSide, 2>& own, const std::array<FightSide, 2>& other, bool win,
                       uint32_t seed) {
    Army ours = lineUp(own[0], 1, win);
    Army theirs = lineUp(other[0], -1, !win);
    addPartner(ours, own[1], 1);
    addPartner(theirs, other[1], -1);
    return playOut(std::move(ours), std::move(theirs), seed);
}

sc_fight makeBossFight(const FightSide& own, const BossTarget& boss, uint32_t seed) {
    constexpr int8_t bossPlace = -2;
    constexpr size_t bossReach = 3;
    constexpr int turnsToFell = 3;
    // Decides both the result and the length: a boss that falls does so after three turns, in
    // which the line-up cannot be wiped out.
    const bool falls = boss.harm >= boss.hp;
    Army ours = lineUp(own, 1, falls);
    sc_fight fight{.result = falls};
    if (ours.trainer) fight.fighters.push_back(*ours.trainer);
    fight.fighters.insert(fight.fighters.end(), ours.monsters.begin(), ours.monsters.end());
    fight.fighters.push_back({.typeID = boss.typeID,
                              .position = bossPlace,
                              .hp = boss.hp,
                              .hpMax = boss.hpMax,
                              .spMax = fullSpirit,
                              .rank = boss.rank});

    std::minstd_rand dice(seed + boss.typeID);
    // The boss's wounds by their place in the record, and their weights: a critical one counts double.
    std::vector<std::pair<size_t, int64_t>> wounds;
    for (int turn = 0; !ours.monsters.empty() && !(falls && turn == turnsToFell); ++turn) {
        fight.actions.push_back({.actor = 1, .actionID = ActionId::turnMarker});
        for (const Monster& attacker : ours.monsters) {
            fight.actions.push_back(
                {.actor = attacker.position, .actionID = ActionId::plainAttack, .targets = {bossPlace}});
            const bool critical = dice() % 4 == 0;
            // The index of the hurt action added next. An index stays right while the list grows,
            // where a pointer might not; the action's `hpDelta` is filled in at the end.
            wounds.emplace_back(fight.actions.size(), critical ? 2 : 1);
            fight.actions.push_back({.actor = bossPlace,
                                     .actionID = hurt,
                                     .flags = static_cast<uint16_t>(critical ? ActionFlag::critical : 0)});
        }

        const auto victims = std::span(ours.monsters).first(std::min(bossReach, ours.monsters.size()));
        p_action& blow = fight.actions.emplace_back(
            p_action{.actor = bossPlace,
                     .actionID = static_cast<uint16_t>(firstSkill + boss.typeID / 10 % skillCount)});
        for (const Monster& victim : victims) blow.targets.push_back(victim.position);
        // With 1000 hp each, victims of a falling boss go to 875, 766 and 671. Against one that
        // stands they go to 599, 198 and 0, so a full line-up of six lasts six turns, three for
        // each half.
        for (Monster& victim : victims) {
            // Against a boss that falls, the line-up stands to the end.
            const int64_t lost = std::min(falls ? victim.hp / 8 : victim.hpMax / 5 * 2 + 1, victim.hp);
            victim.hp -= lost;
            fight.actions.push_back({.actor = victim.position,
                                     .actionID = hurt,
                                     .hpDelta = -lost,
                                     .flags = static_cast<uint16_t>(victim.hp == 0 ? ActionFlag::dies : 0)});
        }
        std::erase_if(ours.monsters, [](const Monster& one) { return one.hp == 0; });
    }

    // Never 0 below, since the line-up has at least one monster and the first turn always runs.
    int64_t weights = 0;
    for (const auto& [place, weight] : wounds) weights += weight;
    int64_t dealt = 0;
    for (size_t i = 0; i < wounds.size(); ++i) {
        const auto& [place, weight] = wounds[i];
        const bool last = i + 1 == wounds.size();
        // Division rounds down, so the last wound takes what is left: a harm of 100 over weights
        // 1, 2, 2, 2 gives 14, 28, 28 and 30, which add up to exactly 100.
        const int64_t share = last ? boss.harm - dealt : boss.harm * weight / weights;
        dealt += share;
        fight.actions[place].hpDelta = -share;
        if (last && falls) fight.actions[place].flags |= ActionFlag::dies;
    }
    return fight;
}

}  // namespace sandbox
