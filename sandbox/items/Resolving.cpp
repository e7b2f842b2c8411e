// Resolving items and monsters into resolve coins and a lucky draw, which can be drawn again.
#include "Game/items/data/ItemDecomposeMessages.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Turns chosen items and monsters into resolve coins, plain coins and one lucky item. The choices
// are all checked and valued before any is removed. A resolve is answered with an id, and that id
// together with a ticket buys another draw, which gets an id of its own. A draw for diamonds
// stands apart and needs no earlier resolve. Both costs can be asked for beforehand and come from
// the same constants that are charged.
constexpr uint16_t againTicket = 20031;
constexpr uint32_t diamondsPerDraw = 50;
// Plain coins paid for each resolve coin.
constexpr int coinsPerValue = 100;
constexpr uint16_t luckyItems[] = {21141, 21142, 21144, 21145, 34050, 40401, ItemId::rankStone};

struct ResolveState {
    static constexpr auto name = "resolving";
    // The id given to the latest resolve or repeated draw; 0 until there has been one.
    uint64_t lastId = 0;
    void fields(auto& io) { io(lastId); }
};

Vey_RewardView luckyDraw(Player& player) {
    const uint16_t tid = luckyItems[player.random(0, std::size(luckyItems) - 1)];
    const Vey_RewardView reward{{TypedReward::item(tid, static_cast<uint16_t>(player.random(1, 3)))}};
    // The draw is paid out here, so callers only have to show the result.
    grant(player, reward);
    return reward;
}

ItemDecomposeResult decompose(Player& player, const ItemDecompose& request) {
    std::vector<uint64_t> items, monsters;
    // Summed as a fraction over all choices and rounded once at the end, so small values are not
    // lost one by one.
    float value = 0;
    for (const auto& [kind, uid] : request.choices) {
        if (kind == ResolveKind::monster) {
            const GerData* monster = findMonster(player, uid);
            if (!monster) return {{2}};
            const int star = gerTables().templates.at(monster->typeID).star;
            value += itemTables().calculateItemValue(kind, star, monster->quallity);
            monsters.push_back(uid);
        } else {
            const ItemData* item = findItem(player, uid);
            // A worn item refuses the whole request, and at this point nothing has been taken.
            if (!item || item->getUsed()) return {{2}};
            value += itemTables().calculateItemValue(kind, kindOf(*item).itemStar, item->itemRank);
            items.push_back(uid);
        }
    }
    if (request.choices.empty()) return {{2}};
    removeItems(player, items);
    if (!monsters.empty()) takeMonsters(player, monsters);

    // Cut down to a whole number of at least 1: a sum of 12.7 gives 12 resolve coins and 1,200
    // coins, a sum of 0.4 gives 1 and 100. The upper bound is what the 16-bit amount can hold.
    const auto amount = static_cast<uint16_t>(std::clamp<float>(value, 1, UINT16_MAX));
    gain(player, Currency::resolveCoins, amount);
    gain(player, Currency::coins, amount * coinsPerValue);
    Vey_RewardView rewards = luckyDraw(player);
    // These two entries are for show. Both amounts were credited above, and the view had been
    // granted before they were added, so they are not paid twice.
    rewards.entries.push_back(TypedReward::item(ItemId::resolveCoin, amount));
    rewards.entries.push_back({TypedReward::Kind::coins, uint32_t{amount} * coinsPerValue});
    return {{itemResultOk, ++player.state<ResolveState>().lastId, rewards}};
}

ItemDecomposeAgainResult decomposeAgain(Player& player, const ItemDecomposeAgain& request) {
    uint64_t& lastId = player.state<ResolveState>().lastId;
    // Just the latest id is honoured. After a resolve with id 4, drawing again with 4 answers 5,
    // and a second request with 4 is refused.
    if (lastId == 0 || request.decomposeId != lastId) return {{2}};
    // The ticket is taken after the id has been checked, so a refused id costs nothing.
    if (!takeItem(player, againTicket)) return {{5}};
    return {{itemResultOk, ++lastId, luckyDraw(player)}};
}

}  // namespace

void serveResolving(Server& server) {
    server.answer(decompose);
    server.answer(decomposeAgain);
    server.answer([](Player&, const ItemDecomposeAgainCost&) {
        return ItemDecomposeAgainCostReply{itemResultOk, {{TypedReward::item(againTicket)}}};
    });
    server.answer([](Player& player, const ItemDecomposeByMoney&) -> ItemDecomposeByMoneyResult {
        // Leaves the last id as it is, so a resolve made earlier can still be drawn again.
        if (!spend(player, Currency::diamonds, diamondsPerDraw)) return {2};
        return {itemResultOk, luckyDraw(player)};
    });
    server.answer([](Player&, const ItemDecomposeByMoneyCost&) {
        return ItemDecomposeByMoneyCostReply{itemResultOk, diamondsPerDraw};
    });
}

}  // namespace sandbox
