// Awakening a slot, rolling it again, and taking or leaving what was rolled.
#include "Common/Lookup.h"
#include "Game/monsters/data/AwakeTables.h"
#include "Game/monsters/data/GerMessages.h"
#include "sandbox/Server.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/monsters/Price.h"
#include "sandbox/player/Lineup.h"

namespace sandbox {
namespace {

// Shared by all four handlers here; the other refusal codes belong to each reply. notAwake is 4
// after a recast but 3 from checkRecast, so the enums cannot be merged.
constexpr uint8_t noMonster = 2;

const AwakeTables& awakeTables() {
    static const AwakeTables tables = AwakeTables::load();
    return tables;
}

// Passing except leaves that skill out of the draw, so a recast cannot give back the skill the
// slot already has. At least one other skill must remain, since the draw indexes from 0 to size -
// 1.
uint32_t rollSkill(Player& player, uint32_t except = 0) {
    std::vector<uint32_t> skills;
    for (const auto& [skillID, skill] : awakeTables().skills) {
        if (skillID != except) skills.push_back(skillID);
    }
    return skills[player.random(0, static_cast<int>(skills.size()) - 1)];
}

/// As the window counts them: of the kind and unranked, at any level, and neither in the line-up nor a
/// partner.
std::vector<uint64_t> spareTwins(Player& player, const GerData& monster, size_t count) {
    std::vector<uint64_t> twins;
    for (const GerData& twin : monstersOf(player)) {
        // Stops at count, so a result shorter than count means that the player has too few. A
        // count of 0 gives an empty list.
        if (twins.size() == count) break;
        const bool fields =
            contains(lineUpOf(player), twin.gerID) || contains(lieutenantsOf(player), twin.gerID);
        if (twin.typeID == monster.typeID && twin.quallity == 0 && twin.gerID != monster.gerID && !fields)
            twins.push_back(twin.gerID);
    }
    return twins;
}

AwakeGerResult awaken(Player& player, const AwakeGer& request) {
    enum : uint8_t { tooFewMaterials = 3, rankTooLow, wrongSlot, tooFewStars };
    constexpr int starsNeeded = 7;
    GerData* monster = findMonster(player, request.gerID);
    if (!monster) return {noMonster};
    if (gerTables().templates.at(monster->typeID).star < starsNeeded) return {tooFewStars};
    const auto* cost = awakeTables().findAwakeCost(monster->typeID, request.slot);
    // Slots open strictly in order from 1: with slots 1 and 2 awake, only slot 3 passes. This
    // keeps the keys of awakeMap without gaps, on which the size check itself relies.
    if (!cost || request.slot != monster->awakeMap.size() + 1) return {wrongSlot};
    if (monster->quallity < awakeTables().rankNeeded(monster->typeID, request.slot)) return {rankTooLow};

    // The number of twins is read from the first row alone, while the items of all rows are added
    // up below.
    const size_t twinsNeeded = cost->front().consumeSameGerNum;
    const auto twins = spareTwins(player, *monster, twinsNeeded);
    Price price;
    // Rows that name the same item are summed: 3 and 5 of one item make a price of 8.
    for (const auto& item : *cost) price[item.itemTypeID] += item.itemNum;
    // The twins are counted first, so pay is not reached when they are too few and no items are
    // spent on a refusal.
    if (twins.size() < twinsNeeded || !pay(player, price)) return {tooFewMaterials};

    // Must come before takeMonsters, which erases from the vector that monster points into. After
    // that the pointer may refer to another monster, so the steps below use only the copied
    // skillID and the request's ID.
    const uint32_t skillID = monster->awakeMap[request.slot] = rollSkill(player);
    takeMonsters(player, twins);
    // The skill is in the figures at once, which the line-up page and the header follow.
    restateWearer(player, request.gerID);
    return {gerResultOk, skillID, request.gerID, request.slot};
}

AwakeRecastGerResult recast(Player& player, const AwakeRecastGer& request) {
    enum : uint8_t { tooFewMaterials = 3, notAwake };
    GerData* monster = findMonster(player, request.gerID);
    if (!monster) return {noMonster};
    const uint32_t* current = valueAt(monster->awakeMap, request.slot);
    if (!current) return {notAwake};

    Price price;
    for (const auto* cost : awakeTables().findRecastCosts(monster->typeID, request.slot)) {
        for (const auto& item : cost->consumeList) price[item.itemTypeID] += item.itemNum;
    }
    if (!pay(player, price)) return {tooFewMaterials};

    // The roll waits in resetAwakeMap and awakeMap stays as it was, so no figures need restating.
    // Another recast overwrites the waiting skill; only the skill in use is excluded, so the same
    // roll may come up again.
    const uint32_t skillID = monster->resetAwakeMap[request.slot] = rollSkill(player, *current);
    return {gerResultOk, skillID, request.gerID, request.slot};
}

// Gives both answers to a roll the same conditions. Only gerResultOk promises that monster is not
// null and that both maps hold the slot, which the callers rely on when they dereference it.
uint8_t checkRecast(const GerData* monster, uint8_t slot) {
    enum : uint8_t { notAwake = 3, nothingRolled };
    if (!monster) return noMonster;
    if (!monster->awakeMap.contains(slot)) return notAwake;
    if (!monster->resetAwakeMap.contains(slot)) return nothingRolled;
    return gerResultOk;
}

AwakeExchangeSkillResult takeRecast(Player& player, const AwakeExchangeSkill& request) {
    GerData* monster = findMonster(player, request.gerID);
    if (const uint8_t result = checkRecast(monster, request.slot); result != gerResultOk) return {result};
    const uint32_t skillID = monster->awakeMap[request.slot] = monster->resetAwakeMap.at(request.slot);
    // Once erased, the roll cannot be taken twice: a repeated request gets nothingRolled. The
    // restating that follows is needed because awakened skills count in attack, life and the
    // unique skill's damage.
    monster->resetAwakeMap.erase(request.slot);
    restateWearer(player, request.gerID);
    return {gerResultOk, request.gerID, request.slot, skillID};
}

AwakeCancelSkillResult leaveRecast(Player& player, const AwakeCancelSkill& request) {
    GerData* monster = findMonster(player, request.gerID);
    const uint8_t result = checkRecast(monster, request.slot);
    // The skill in use was never replaced, so dropping the roll is enough and nothing is restated.
    if (result == gerResultOk) monster->resetAwakeMap.erase(request.slot);
    return {result, request.gerID, request.slot};
}

}  // namespace

void serveAwakening(Server& server) {
    server.answer(awaken);
    server.answer(recast);
    server.answer(takeRecast);
    server.answer(leaveRecast);
}

}  // namespace sandbox
