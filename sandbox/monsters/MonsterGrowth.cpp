// Eating, rank-up and selling. The changed monster is pushed ahead of the reply, whose handlers read it.
#include "Common/Lookup.h"
#include "Game/monsters/data/GerMessages.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/monsters/Price.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Throws std::out_of_range for a type that the tables lack. The reference stays valid, as the
// tables are loaded once and kept.
const GerTemplete& templateOf(const GerData& monster) {
    return gerTables().templates.at(monster.typeID);
}

GerEatResult eat(Player& player, const GerEat& request) {
    enum : uint8_t { foodInTeam = 2, tooMany, atTrainersLevel, missing = 6, blockCannotEat = 8 };
    constexpr size_t mostFood = 20;
    const int topLevel = trainer(player).level;
    GerData* eater = findMonster(player, request.eater);
    if (!eater) return refused<GerEatResult>(missing);
    if (isExperienceGerType(eater->typeID)) return refused<GerEatResult>(blockCannotEat);
    if (request.food.size() > mostFood) return refused<GerEatResult>(tooMany);
    if (eater->level >= topLevel) return refused<GerEatResult>(atTrainersLevel);

    uint64_t exp = eater->exp;
    // The whole meal is checked and summed before anything changes, so one bad ID refuses it and
    // leaves every monster as it was.
    for (uint64_t gerID : request.food) {
        const GerData* food = findMonster(player, gerID);
        // Both pointers lead into the same vector, so equal addresses mean that the eater was
        // listed as its own food.
        if (!food || food == eater) return refused<GerEatResult>(missing);
        if (contains(lineUpOf(player), gerID) || contains(lieutenantsOf(player), gerID))
            return refused<GerEatResult>(foodInTeam);
        exp += calGerEatPreviewExp(templateOf(*food).star, food->exp);
    }
    // Stops one point short of the experience at which makeMonster starts the level above the
    // trainer's. For a trainer of level 30 that is getExpByLevel(30) - 1, so surplus food is lost.
    eater->exp = std::min(exp, gerTables().getExpByLevel(topLevel) - 1);
    const uint16_t before = eater->level;
    eater->level = gerTables().calLevelByExp(eater->exp);
    countForTasks(player, TaskCount::monsterLevelUps, eater->level - before);
    player.push(GerUpdateExp{eater->gerID, eater->exp});
    // Has to precede the removal of the food: erasing shifts the vector, and eater could then
    // refer to a different monster.
    updateMonster(player, *eater);
    takeMonstersSilently(player, request.food);
    return {gerResultOk, request.eater};
}

GerUpRankResult rankUp(Player& player, const GerUpRank& request) {
    enum : uint8_t { atTop = 2, noTarget, noMaterial, otherStar, tooFewCoins, tooFewItems = 8, acrossForms };
    GerData* target = findMonster(player, request.target);
    if (!target) return {noTarget};
    if (target->quallity >= maxGerRank) return {atTop};
    const GerTemplete& kind = templateOf(*target);

    // Where the tables have a cost for this kind at its present rank, items pay for a single rank
    // and no material may be named. Otherwise another monster is consumed, and its rank counts
    // towards the new one.
    if (const auto* cost = gerTables().findGodCost(kind, target->quallity)) {
        if (request.material != 0) return {acrossForms};
        Price price;
        for (const auto& item : cost->items) price[item.itemTypeID] += item.num;
        if (!pay(player, price)) return {tooFewItems};
        ++target->quallity;
    } else {
        const GerData* material = findMonster(player, request.material);
        if (!material || material == target) return {noMaterial};
        // Only the stars must match, so a monster of another kind will do as material.
        if (templateOf(*material).star != kind.star) return {otherStar};
        // Both ranks go into the price, so it is worked out and paid before the target's rank
        // changes.
        const int64_t coins =
            gerTables().calRankUpCoins(kind.star, target->quallity, kind.star, material->quallity);
        if (!spend(player, Currency::coins, coins)) return {tooFewCoins};
        target->quallity = static_cast<uint16_t>(gerRankAfter(target->quallity, material->quallity));
    }
    // The target is rated and pushed while its pointer still holds; taking the material moves the
    // elements behind it.
    updateMonster(player, *target);
    takeMonstersSilently(player, {request.material});
    return {gerResultOk, request.target, request.material};
}

GerSellResult sell(Player& player, const GerSell& request) {
    constexpr uint8_t missing = 2;
    int64_t coins = 0;
    // Prices everything before taking anything: a single unknown ID refuses the whole sale, with
    // no monster gone and no coins paid.
    for (uint64_t gerID : request.gerIDs) {
        const GerData* monster = findMonster(player, gerID);
        if (!monster) return {missing};
        // The price is that of the kind alone, so rank and level add nothing to it.
        coins += templateOf(*monster).cost;
    }
    takeMonstersSilently(player, request.gerIDs);
    gain(player, Currency::coins, coins);
    return {gerResultOk};
}

}  // namespace

void serveMonsterGrowth(Server& server) {
    server.answer(eat);
    server.answer(rankUp);
    server.answer(sell);
}

}  // namespace sandbox
