// Levels, ranks, feeding and enchanting. A refusal's number is that of the text beside its message.
#include "Common/Lookup.h"
#include "Game/growth/data/Vey_PerfectEnhanceManager.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/monsters/Price.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Serves the requests that improve an item the player owns, and a timed push that lowers a rank. A
// handler looks up the pieces involved, answers with a numbered refusal while nothing has changed
// yet, and then takes the cost and alters the item in place. Pointers from findItem go stale once
// items leave the bag, so what is needed afterwards is copied out before the removal, or the item
// is looked up again. The handlers for level, rank and exp end by restating the wearer.
constexpr uint8_t lastPlainRank = 10;
// Added for a treasure eaten, on top of the exp that it had gathered itself.
constexpr int expOfAnEatenTreasure = 10;

// Decides the currency, and with it the price table and the refusal number, wherever a trainer's
// piece differs from a monster's.
bool isPaidInReputation(const ItemData& item) {
    return isTrainerEquipment(item.itemType);
}

Currency currencyOf(const ItemData& item) {
    return isPaidInReputation(item) ? Currency::reputation : Currency::coins;
}

/// Raises the item by as many of the levels as the player can pay.
ItemMaxReinforceResult reinforce(Player& player, uint64_t uid, size_t mostLevels) {
    // The pointer stays good through the whole method, since nothing below gives or takes an item
    // before its last use.
    ItemData* item = findItem(player, uid);
    if (!item) return {4};
    if (!canBeEnhanced(kindOf(*item))) return {6};
    if (item->itemLevel >= trainer(player).level) return {3};

    ItemMaxReinforceResult reply{itemResultOk, uid};
    // The balance is not touched inside the loop, so the running total stands in for what has been
    // promised so far. It is 64 bits wide, so that adding up many 32-bit prices does not wrap.
    int64_t total = 0;
    // The trainer's level is the ceiling. With the item at 5, the trainer at 8, prices of 100, 120
    // and 150 and a balance of 250, the total goes to 100 and then 220; 370 would be too much, so
    // the levels reached are 6 and 7 and 220 is spent.
    while (reply.levels.size() < mostLevels && item->itemLevel < trainer(player).level) {
        // A trainer's piece costs what its window shows, with no ratio of star or part.
        const uint32_t price = isPaidInReputation(*item) ? trainerEnhanceCost(item->itemLevel)
                                                         : itemEnhanceCost(kindOf(*item), item->itemLevel);
        // Tested before the level is raised, so a level that cannot be paid leaves no trace.
        if (total + price > balance(player, currencyOf(*item))) break;
        total += price;
        reply.levels.push_back(++item->itemLevel);
    }
    // The ceiling was ruled out above, so an empty list here means that even the first level was
    // too dear.
    if (reply.levels.empty()) return {static_cast<uint8_t>(isPaidInReputation(*item) ? 9 : 2)};
    // One payment for all levels. It cannot exceed the balance, because the loop stopped short of
    // that.
    spend(player, currencyOf(*item), total);
    restateWearer(player, item->itemGerID);
    return reply;
}

ItemReinforceResult reinforceOnce(Player& player, const ItemReinforce& request) {
    const ItemMaxReinforceResult outcome = reinforce(player, request.itemUid, 1);
    if (outcome.result != itemResultOk) return {outcome.result};
    // A good outcome holds at least one level, which makes front() valid here.
    return {itemResultOk, request.itemUid, outcome.levels.front()};
}

ItemMaxReinforceResult reinforceFully(Player& player, const ItemMaxReinforce& request) {
    // SIZE_MAX lifts the limit on the number of levels, leaving the trainer's level and the
    // balance to end the loop.
    return reinforce(player, request.itemUid, SIZE_MAX);
}

/// As the refine windows offer them: a piece of the same part and star, for the trainer of the same name.
bool canBeEaten(const ItemData& material, const ItemData& item) {
    const ItemTemplete &eaten = kindOf(material), &eater = kindOf(item);
    if (material.itemType != item.itemType || eaten.itemStar != eater.itemStar) return false;
    // Part and star are enough for a monster's piece; a trainer's piece must also match by name.
    return !isPaidInReputation(item) || eaten.name == eater.name;
}

/// What the refine windows show: the value of the rank reached, less those of the rank left and of the
/// rank of the piece eaten. Without all three a trainer's piece pays the first, or nothing.
std::optional<int64_t> refinePrice(const ItemData& item, const ItemData& material, uint8_t rank) {
    // Looks up the value of one piece's kind at a given rank; empty when the table has no such
    // row.
    const auto valueOf = [](const ItemData& piece, uint8_t at) -> std::optional<int64_t> {
        const auto* row = itemTables().getQualityCost(kindOf(piece), at);
        return row ? std::optional(row->coin) : std::nullopt;
    };
    const auto goal = valueOf(item, rank), paid = valueOf(item, item.itemRank),
               eaten = valueOf(material, material.itemRank);
    // With values of 1000 for the rank reached, 300 for the present one and 200 for the piece
    // eaten, the price is 500. A sum below zero becomes 0, so refining never pays the player.
    if (goal && paid && eaten) return std::max<int64_t>(*goal - *paid - *eaten, 0);
    if (isPaidInReputation(item)) return goal.value_or(0);
    return std::nullopt;
}

ItemUpRankResult rankUp(Player& player, const ItemUpRank& request) {
    ItemData* item = findItem(player, request.mainUid);
    const ItemData* material = findItem(player, request.materialUid);
    if (!item) return {3};
    // An item cannot be its own material, as it would be removed after being raised.
    if (!material || material == item) return {4};
    if (!canBeEnhanced(kindOf(*item))) return {7};
    if (!canBeEaten(*material, *item)) return {5};
    if (item->itemRank >= lastPlainRank) return {2};
    // A material at exactly the last plain rank is still accepted; one beyond it is not.
    if (material->itemRank > lastPlainRank) return {10};
    // The eaten piece brings its own rank and one more: 4 and 3 give 8, while 7 and 5 would give
    // 13 and stop at 10.
    const uint8_t rank = std::min<uint8_t>(item->itemRank + material->itemRank + 1, lastPlainRank);
    // Must be worked out while the item still has its old rank, which the price subtracts.
    const std::optional<int64_t> price = refinePrice(*item, *material, rank);
    if (!price) return {8};
    // The last of the refusals, so a payment that goes through is followed by the rank in any
    // case.
    if (!spend(player, currencyOf(*item), *price)) {
        return {static_cast<uint8_t>(isPaidInReputation(*item) ? 9 : 6)};
    }

    item->itemRank = rank;
    // The higher level of the two survives, so feeding a well-levelled piece to a lower one does
    // not lose its levels.
    item->itemLevel = std::max(item->itemLevel, material->itemLevel);
    // Copied now, because the removal below shifts the bag and leaves both pointers stale.
    const std::pair levelAndRank(item->itemLevel, item->itemRank);
    // One who wore the piece eaten has lost it.
    const std::vector<uint64_t> wearers{item->itemGerID, material->itemGerID};
    removeItemsSilently(player, {request.materialUid});
    restateWearers(player, wearers);
    return {itemResultOk, request.mainUid, request.materialUid, levelAndRank};
}

ItemPftUprankResult rankUpPerfectly(Player& player, const ItemPftUprank& request) {
    // Loaded at the first request and kept for later ones, so the pointers into it stay good
    // throughout.
    static const PerfectEnhanceTables tables = PerfectEnhanceTables::load();
    ItemData* item = findItem(player, request.itemUid);
    if (!item) return {2};
    const auto* stages = valueAt(tables.costs, item->itemID);
    if (!stages) return {8};
    if (item->itemRank < lastPlainRank) return {7};
    // Stages count from 1 at the last plain rank: rank 10 looks up stage 1, rank 12 stage 3. No
    // row for the stage means that there is nothing further to reach.
    const auto* cost = valueAt(*stages, static_cast<uint8_t>(item->itemRank - lastPlainRank + 1));
    if (!cost) return {5};
    for (const uint64_t uid : request.materials) {
        const ItemData* material = findItem(player, uid);
        if (!material || material->itemID != item->itemID) return {3};
        // This also keeps the item itself out of its materials, since its own rank is at least 10
        // by now.
        if (material->itemRank > 0) return {4};
    }
    // Payment stands last in the chain, so coins leave the player only when the pieces and the
    // stones are already found to suffice.
    if (request.materials.size() < cost->currentEquipNum ||
        countItem(player, ItemId::rankStone) < cost->rankStoneNum ||
        !spend(player, Currency::coins, cost->coin)) {
        return {6};
    }

    const uint8_t rank = ++item->itemRank;
    std::vector<uint64_t> wearers{item->itemGerID};
    // The wearers have to be collected before the materials are removed, while findItem can still
    // find them.
    for (const uint64_t uid : request.materials) wearers.push_back(findItem(player, uid)->itemGerID);
    // This may erase emptied stacks and move the bag's items, so the item pointer is not used from
    // here on.
    takeItem(player, ItemId::rankStone, cost->rankStoneNum);
    removeItemsSilently(player, request.materials);
    restateWearers(player, wearers);
    return {itemResultOk, rank, request.itemUid, request.materials};
}

ItemEatResult refineTreasure(Player& player, const ItemEat& request) {
    ItemData* treasure = findItem(player, request.itemUid);
    if (!treasure) return {5};
    if (treasure->itemRank >= ItemTables::lastTreasureRank) return {4};
    int exp = treasure->exp;
    for (const uint64_t uid : request.materials) {
        const ItemData* food = findItem(player, uid);
        if (!food || food == treasure) return {5};
        if (food->getUsed()) return {2};
        // Capped at each step to what the 16-bit field can hold. A treasure with 120 exp that eats
        // pieces of 0 and 30 goes to 130 and then 170.
        exp = std::min(exp + food->exp + expOfAnEatenTreasure, UINT16_MAX);
    }

    treasure->exp = static_cast<uint16_t>(exp);
    // The rank follows from the new total and the star, so the exp has to be stored first.
    treasure->itemRank = itemTables().getRankByExp(treasure->exp, kindOf(*treasure).itemStar);
    // The reply and the owner are read before the removal makes the treasure pointer stale.
    const ItemEatResult reply{itemResultOk, request.itemUid, treasure->itemRank, treasure->exp};
    const uint64_t owner = treasure->itemGerID;
    removeItemsSilently(player, request.materials);
    restateWearer(player, owner);
    return reply;
}

StoneEatResult feedRune(Player& player, const StoneEat& request) {
    ItemData* rune = findItem(player, request.itemUid);
    if (!rune) return {5};
    if (rune->itemType == ItemType::experienceRune) return {8};
    if (rune->itemLevel >= StoneTables::maxLevel) return {6};
    if (request.materials.empty()) return {3};
    uint32_t exp = rune->exp;
    for (const uint64_t uid : request.materials) {
        const ItemData* food = findItem(player, uid);
        if (!food || food == rune) return {4};
        if (food->getUsed()) return {2};
        // A rune is worth the exp it has gathered plus the original exp of its kind.
        exp += food->exp + StoneTables::originalExpOf(kindOf(*food));
    }

    const StoneGrowth& growth = stoneTables().growthOf(rune->itemType);
    const int star = kindOf(*rune).itemStar;
    // Exp beyond what the highest level needs at this star is dropped.
    rune->exp = static_cast<uint16_t>(std::min(exp, growth.expFor(StoneTables::maxLevel, star)));
    // The level is derived from the capped exp, never counted up on its own, so the two stay in
    // step.
    rune->itemLevel = static_cast<uint16_t>(growth.levelAt(star, rune->exp));
    const StoneEatResult reply{itemResultOk, {*rune}};
    const uint64_t owner = rune->itemGerID;
    removeItemsSilently(player, request.materials);
    restateWearer(player, owner);
    return reply;
}

/// Enchanting with another type starts again at level 1.
ItemEnchantResult enchant(Player& player, const ItemEnchant& request) {
    static const EnchantTables tables = EnchantTables::load();
    ItemData* item = findItem(player, request.itemUid);
    if (!item) return {2};
    const uint16_t stone = Vey_EnchantManage::getEnchantStoneUidByEnchantType(request.kind);
    if (!isMonsterEquipment(item->itemType) || stone == 0) return {3};
    // The same type at level 3 goes on to 4; a different type, or none so far, gives 1.
    const auto level = static_cast<uint8_t>(item->enchantType == request.kind ? item->enchantLevel + 1 : 1);
    const auto* materials = valueAt(tables.costs, level);
    // A level without a row in the cost table lies past the last one.
    if (!materials) return {5};

    Price price;
    for (const Vey_EnchantConsumeData& material : *materials) {
        // Adds up rather than assigns, so an id listed twice is charged for both.
        price[material.enchantConsumeID] += material.num;
    }
    // The number of stones is read from the first row alone.
    if (!materials->empty()) price[stone] += materials->front().consumeStoneNum;
    if (!pay(player, price)) return {4};

    // Looked up afresh, since paying may take items from the bag and move the rest.
    item = findItem(player, request.itemUid);
    item->enchantType = request.kind;
    item->enchantLevel = level;
    return {itemResultOk, {*item}};
}

/// The end of a rank's time: the best-ranked piece of equipment worn falls back one rank and starts a new
/// while.
void decayRank(Player& player) {
    constexpr uint32_t rankSeconds = 24 * 3600;
    const ItemData* best = nullptr;
    // The comparison is strict, so among equal ranks the oldest piece is chosen: of 3, 5 and 5 the
    // first 5 becomes 4.
    for (const ItemData& item : itemsOf(player)) {
        const bool worn = item.itemGerID != 0;
        if (worn && canBeEnhanced(kindOf(item)) && item.itemRank > 0 &&
            (!best || item.itemRank > best->itemRank))
            best = &item;
    }
    if (!best) return;
    // The search ran over a read-only view of the bag; this fetches the same piece for changing.
    ItemData* item = findItem(player, best->itemUID);
    // Cannot go below zero, as pieces of rank 0 were passed over above.
    --item->itemRank;
    item->itemRankOverTim = player.now() + rankSeconds;
    player.push(ItemUpdateRank{item->itemUID, item->itemRank, item->itemRankOverTim});
}

}  // namespace

void serveItemGrowth(Server& server) {
    server.offerPush("rank-decay", decayRank);
    server.answer(reinforceOnce);
    server.answer(reinforceFully);
    server.answer(rankUp);
    server.answer(rankUpPerfectly);
    server.answer(refineTreasure);
    server.answer(feedRune);
    server.answer(enchant);
}

}  // namespace sandbox
