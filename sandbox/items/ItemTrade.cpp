// Turning items into something else: using, selling, composing and exchanging.
#include "Common/Lookup.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/ItemRules.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

/// Gives tries. One without is used up for an effect that the sandbox does not keep.
struct Potion {
    uint16_t tid;
    // For one potion; using several multiplies it. It is 0 where no tries are given.
    int amount;
    kBuyTimesType tries = kBuyTimesType::none;
};

constexpr Potion potions[] = {
    {20011, 20, kBuyTimesType::energy},   {20012, 60, kBuyTimesType::energy},
    {20013, 5, kBuyTimesType::discovery}, {20014, 5, kBuyTimesType::pvp},
    {ItemId::plunderProtection, 0},
};

/// What a refill of tries that stand at their cap is answered with.
constexpr uint8_t triesFull = 5;

// Counts the uses of one day by item id. It is read through usedToday, which drops the counts of
// an earlier day.
struct UseState {
    static constexpr auto name = "item uses";
    uint32_t day = 0;
    std::map<uint16_t, uint8_t> used;
    void fields(auto& io) { io(day, used); }
};

std::map<uint16_t, uint8_t>& usedToday(Player& player) {
    UseState& state = player.state<UseState>();
    // Stores today and compares the day that stood there before, so the first call on a new day
    // empties the counts and later calls leave them alone. No timer is needed at midnight.
    if (std::exchange(state.day, player.today()) != player.today()) state.used.clear();
    return state.used;
}

// Answers the client's request and is also pushed by use, so that the shown numbers follow a
// change. Potions without a daily limit are left out.
ItemUseInfoReply usesLeft(Player& player, const ItemUseInfo&) {
    ItemUseInfoReply reply;
    for (const Potion& potion : potions) {
        const int limit = itemTables().getUseItemLastTimesByTID(potion.tid);
        if (limit == ItemTables::unlimitedUses) continue;
        // Indexing creates a zero entry for a potion not yet used today, which gives the full
        // limit.
        reply.usesLeft.emplace_back(potion.tid, limit - usedToday(player)[potion.tid]);
    }
    return reply;
}

ItemUseResult use(Player& player, const ItemUse& request) {
    const ItemData* item = findItem(player, request.itemUid);
    // Count 0 is refused here, before the limits and the stock are touched.
    if (!item || request.count == 0 || item->itemNumber < request.count) return {2};
    // Items outside the table have no use here and are refused.
    const Potion* potion = findBy(potions, &Potion::tid, item->itemID);
    if (!potion) return {6};
    // A potion may take the tries past their cap, but none is taken once they stand there.
    if (potion->tries != kBuyTimesType::none && triesAreFull(player, potion->tries)) return {triesFull};
    if (const int limit = itemTables().getUseItemLastTimesByTID(potion->tid);
        limit != ItemTables::unlimitedUses) {
        uint8_t& used = usedToday(player)[potion->tid];
        // With a limit of 10 and 8 used, a request for 3 is refused whole, while 2 brings the
        // count to 10 and leaves none.
        if (used + request.count > limit) return {4};
        used += request.count;
        player.push(usesLeft(player, {}));
    }

    // Takes by kind, oldest spare stack first, which need not be the stack named in the request.
    // The item pointer may be stale afterwards, so the rest works from the potion's row.
    takeItemSilently(player, potion->tid, request.count);
    // Three potions of 20 give 60 tries at once.
    const int amount = potion->amount * request.count;
    if (potion->tries != kBuyTimesType::none) gainTries(player, potion->tries, amount);
    return {itemResultOk, request.itemUid, request.count};
}

// Checks and prices the whole list before removing anything, so one bad uid refuses the sale and
// leaves the bag as it was.
ItemSellResult sell(Player& player, const ItemSell& request) {
    uint32_t coins = 0;
    for (const uint64_t uid : request.itemUids) {
        const ItemData* item = findItem(player, uid);
        if (!item) return {2};
        if (item->getUsed()) return {3};
        // A sale price of 0 in the template marks a kind that cannot be sold.
        if (kindOf(*item).itemCost == 0) return {4};
        // An entry is sold as a whole stack: at a value of 50, a stack of 3 brings 150. This has
        // to be summed before the removal, which takes the counts away.
        coins += itemSaleValue(kindOf(*item), *item) * item->itemNumber;
    }
    removeItemsSilently(player, request.itemUids);
    gain(player, Currency::coins, coins);
    return {itemResultOk, ItemSaleProceeds{{{{RewardKind::item, CurrencyItem::coins, coins}}}, coins}};
}

ItemCompoundResult compose(Player& player, const ItemCompound& request) {
    const ItemTemplete* piece = itemTables().getItemTempleteByID(request.pieceTid);
    if (!piece) return {2};
    const uint16_t universal = universalPieceSpentOn(*piece);
    const uint32_t owned = countItem(player, request.pieceTid);
    // Own and universal pieces are judged together, so a player short of the former may still
    // compose.
    if (composableCount(*piece, owned, countItem(player, universal)) == 0) return {2};

    // Own pieces go first and universal ones fill the gap. A kind that needs 30, with 22 owned,
    // takes 22 and 8; with 40 owned it takes 30 and 0, and drawing 0 changes nothing.
    const uint32_t taken = std::min<uint32_t>(owned, piece->composeNum);
    takeItemSilently(player, request.pieceTid, taken);
    takeItemSilently(player, universal, piece->composeNum - taken);
    // The composed id names a monster or an item depending on the type of the piece, so the branch
    // decides which table it is read against.
    if (piece->itemType == ItemType::monsterPiece) {
        giveMonster(player, piece->composeItemID);
    } else {
        giveItem(player, piece->composeItemID);
    }
    return {itemResultOk, request.pieceTid};
}

ItemXGetResult exchange(Player& player, const ItemXGet& request) {
    const ItemTemplete* target = itemTables().getItemTempleteByID(request.targetTid);
    if (!target || !isMonsterEquipment(target->itemType)) return {2};
    // Worn, refined or foreign pieces refuse the whole exchange before anything is removed.
    for (const uint64_t uid : request.itemUids) {
        const ItemData* item = findItem(player, uid);
        if (!item || item->getUsed()) return {3};
        if (!isMonsterEquipment(item->itemType)) return {5};
        if (item->itemRank > 0) return {6};
    }
    // A target of seven stars or more asks for four pieces, a lesser one for two.
    if (request.itemUids.size() < (target->itemStar >= 7 ? 4 : 2)) return {4};
    removeItemsSilently(player, request.itemUids);
    // The reply carries just a result, so the client learns of the new piece from the push that
    // giveItem makes.
    giveItem(player, request.targetTid);
    return {itemResultOk};
}

}  // namespace

void serveItemTrade(Server& server) {
    server.answer(usesLeft);
    server.answer(use);
    server.answer(sell);
    server.answer(compose);
    server.answer(exchange);
}

}  // namespace sandbox
