// The three summon boxes, and the boxes in the bag.
#include "Common/Lookup.h"
#include "Game/shop/data/SummonMessages.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/shop/Shops.h"

namespace sandbox {
namespace {

constexpr int drawsAtOnce = 10;
constexpr int guaranteeEvery = 10;
constexpr int guaranteedStar = 5;
constexpr uint32_t day = 24 * 3600;
constexpr uint8_t noDiamonds = 2, noTickets = 3, noSuchBox = 4;

// The array of boxes is searched by id for a paid summon and by kind for a free one, so both must
// be unique in it.
struct Box {
    SummonBox kind;
    uint16_t id;
    // Ten draws cost as much as nine single ones: 9 * 280 = 2520 for the monster box.
    int32_t cost1, cost10;
    /// Per cent; 0 for none.
    int32_t discount;
    uint16_t ticket;

    // Places the box in the arrays of SummonState and of the count reply, and picks its row of
    // coins in coinsWith. The kinds must therefore number from 0 to below summonBoxCount.
    size_t index() const { return static_cast<size_t>(kind); }
};

constexpr Box boxes[] = {
    {SummonBox::monster, 24001, 280, 2520, 0, ItemId::monsterTicket},
    {SummonBox::equipment, 24002, 160, 1440, 80, ItemId::equipmentTicket},
    {SummonBox::trainerEquipment, trainerEquipmentBoxId, 240, 2160, 0, ItemId::trainerEquipmentTicket},
};

struct SummonState {
    static constexpr auto name = "summons";
    // Draws left up to and including the guaranteed one. Between draws it runs from 10 down to 1,
    // and each box has its own count.
    std::array<int32_t, summonBoxCount> untilGuarantee{guaranteeEvery, guaranteeEvery, guaranteeEvery};
    // Seconds of the last free draw; the initial 0 makes a new player's first one ready at once.
    std::array<uint32_t, summonBoxCount> lastFree{};
    void fields(auto& io) { io(untilGuarantee, lastFree); }
};

BoxGetSpiritEquipCountReply countsOf(Player& player) {
    BoxGetSpiritEquipCountReply reply;
    for (const Box& box : boxes)
        reply.boxes[box.index()] = {player.state<SummonState>().untilGuarantee[box.index()], box.ticket, 1};
    return reply;
}

TypedReward drawOne(Player& player, const Box& box) {
    // A reference, so the countdown is saved by the decrement below. With 3 left, the third draw
    // has five stars and the count returns to 10; seven more draws leave it at 3 again. Ten draws
    // in a row thus hold exactly one guaranteed draw, wherever they start.
    int32_t& left = player.state<SummonState>().untilGuarantee[box.index()];
    const int star = --left == 0 ? guaranteedStar : player.random(3, 4);
    if (left == 0) left = guaranteeEvery;
    // An equipment's id is its family's, a hundred for each star, and its position.
    switch (box.kind) {
        case SummonBox::monster: return TypedReward::monster(randomMonsterKind(player, star));
        // For five stars this gives 10501 to 10506, and the trainer's equipment below 13501 to
        // 13509. The monster box leaves the choice within the star to randomMonsterKind.
        case SummonBox::equipment: return TypedReward::item(10000 + 100 * star + player.random(1, 6));
        default: return TypedReward::item(13000 + 100 * star + player.random(1, 9));
    }
}

/// The coins that the summon page advertises.
uint32_t coinsWith(const Box& box, int draws) {
    // The table has three rows to a box, and the first of them holds the coins of one draw: index
    // 0 reads row 1, index 1 row 4. The value is multiplied by the number of draws.
    const auto row = static_cast<int32_t>(3 * box.index() + 1);
    return static_cast<uint32_t>(shopTables().shopBuyValues.at(row).value * draws);
}

/// The coins are granted too, but not listed.
Vey_RewardView draw(Player& player, const Box& box, int draws) {
    // Paid, ticket and free summons all end here, after the caller has settled the cost or the
    // waiting time. Nothing in here can refuse, so call it only when the draw is due.
    Vey_RewardView rewards;
    for (int i = 0; i < draws; ++i) rewards.entries.push_back(drawOne(player, box));
    grant(player, rewards);
    gain(player, Currency::coins, coinsWith(box, draws));
    // Sent after the loop, so the client receives the countdown as the draws have left it.
    player.push(countsOf(player));
    if (box.kind == SummonBox::monster)
        countForTasks(player, TaskCount::summons, static_cast<uint32_t>(draws));
    return rewards;
}

// The price is taken before the draw, and a failed payment returns without touching the guarantee.
// A draw type that is neither a ticket one nor tenByDiamonds is handled as one draw for diamonds.
BoxShopResult summon(Player& player, const BoxShop& request) {
    const Box* box = findBy(boxes, &Box::id, request.boxID);
    if (!box) return {{noSuchBox}};
    int draws = 1;
    if (request.drawType == DrawKind::oneByTicket || request.drawType == DrawKind::manyByTickets) {
        if (request.drawType == DrawKind::manyByTickets)
            draws = static_cast<int>(std::clamp<uint32_t>(countItem(player, box->ticket), 1, drawsAtOnce));
        if (!takeItem(player, box->ticket, draws)) return {{noTickets}};
    } else {
        if (request.drawType == DrawKind::tenByDiamonds) draws = drawsAtOnce;
        if (!spend(player, Currency::diamonds, draws == 1 ? box->cost1 : box->cost10)) return {{noDiamonds}};
    }
    return {{1, draw(player, *box, draws)}};
}

BoxFreeOpenResult summonForFree(Player& player, const BoxFreeOpen& request) {
    const Box* box =
        findIf(boxes, [&](const Box& each) { return freeDrawKindOf(each.kind) == request.value; });
    if (!box) return {{noSuchBox}};
    uint32_t& last = player.state<SummonState>().lastFree[box->index()];
    // A full day must have passed since the last free draw, to the second and not by calendar day;
    // at exactly 86400 seconds it is still refused.
    if (last + day >= player.now()) return {{freeDrawNotReady}};
    last = player.now();
    // The pages take a free draw's list of two for one reward and its coins.
    Vey_RewardView rewards = draw(player, *box, 1);
    // Added after draw has already granted the coins, so this entry is for display and does not
    // pay them twice.
    rewards.entries.push_back({TypedReward::Kind::coins, coinsWith(*box, 1)});
    return {{1, rewards}};
}

/// What a box's text promises, of its star: the silver and golden boxes equipment or its pieces, the rune
/// box a rune, the wooden one a small gift.
std::vector<TypedReward> giftsOf(const ItemTemplete& box) {
    constexpr uint16_t silverBox = 22002, goldenBox = 22003, runeBox = 22004;
    constexpr uint16_t slots = 6, runeKinds = 4, piecesAtOnce = 5;
    const auto star = static_cast<uint16_t>(box.itemStar);
    std::vector<TypedReward> gifts;
    // Ids are put together by arithmetic and may name no item, so those absent from the item table
    // are dropped here. The other branches rely on this check and do not test their ids.
    const auto offer = [&](int id, uint16_t count) {
        if (itemTables().getItemTempleteByID(static_cast<uint16_t>(id)))
            gifts.push_back(TypedReward::item(static_cast<uint16_t>(id), count));
    };
    // A box of three stars offers the equipment 10301 to 10306 one at a time, and 40301 to 40306
    // five at a time.
    if (box.itemID == silverBox || box.itemID == goldenBox) {
        for (int slot = 1; slot <= slots; ++slot) {
            offer(10000 + 100 * star + slot, 1);
            offer(40000 + 100 * star + slot, piecesAtOnce);
        }
    } else if (box.itemID == runeBox) {
        for (int kind = 1; kind <= runeKinds; ++kind) offer(12000 + 100 * star + kind, 1);
    } else {
        offer(ItemId::rankStone, star);
        offer(ItemId::talentStudy, star);
        gifts.push_back({TypedReward::Kind::coins, 1000u * star});
    }
    // If the item table knew none of the ids, the list would be empty and open would have nothing
    // to pick from. Coins fill the gap, 3000 for three stars.
    if (gifts.empty()) gifts.push_back({TypedReward::Kind::coins, 1000u * star});
    return gifts;
}

// The type check comes before the taking, so an item that is not a box is not used up by this
// request. A count of 0 is refused in the same way.
OpenedBoxes open(Player& player, uint16_t itemType, int count) {
    const ItemTemplete* box = itemTables().getItemTempleteByID(itemType);
    if (!box || box->itemType != ItemType::box || count == 0) return {noSuchBox};
    if (!takeItemSilently(player, itemType, count)) return {2};
    // The list depends only on the box type and is built once; the loop then picks from it anew
    // for each box, so the same gift can come up several times.
    const std::vector<TypedReward> gifts = giftsOf(*box);
    OpenedBoxes opened{.result = 1, .itemType = itemType};
    for (int i = 0; i < count; ++i)
        opened.rewards.entries.push_back(gifts[player.random(0, std::ssize(gifts) - 1)]);
    grant(player, opened.rewards);
    return opened;
}

}  // namespace

void serveSummons(Server& server) {
    server.onLogin([](Player& player) { player.push(countsOf(player)); });
    server.answer([](Player& player, const BoxGetSpiritEquipCount&) { return countsOf(player); });
    server.answer([](Player& player, const BoxShopInfo&) {
        // Again, since the push at login may come before the client has made its shop manager.
        player.push(countsOf(player));
        // The next multiple of 86400 seconds: at 100000 the division gives 1, and the result is
        // 172800. At an exact multiple it is a whole day ahead.
        const auto midnight = static_cast<int32_t>((player.now() / day + 1) * day);
        BoxShopInfoReply reply;
        for (const Box& box : boxes)
            reply.value.push_back({box.id, box.cost1, box.cost10, box.discount != 0, box.discount, midnight});
        return reply;
    });
    server.answer([](Player& player, const BoxFreeInfo&) {
        // Sends the times of the last free draws and the length of the wait, from which the client
        // can work out when the next is ready.
        return BoxFreeInfoReply{player.state<SummonState>().lastFree, day};
    });
    server.answer(summon);
    server.answer(summonForFree);
    server.answer(
        [](Player& player, const BoxItem& request) { return BoxItemResult{open(player, request.value, 1)}; });
    server.answer([](Player& player, const BoxItemMulti& request) {
        return BoxItemMultiResult{open(player, request.itemType, request.count)};
    });
    server.offerPush("mystery-box", [](Player& player) {
        const Vey_RewardView rewards{
            {TypedReward::item(ItemId::monsterTicket), {TypedReward::Kind::diamonds, 50}}};
        // The reward is granted before the notice, which only shows it; no claim from the client
        // is awaited.
        grant(player, rewards);
        player.push(BoxMysteryNotice{"神秘宝箱", "战斗结束后，你在场边发现了一个宝箱！", rewards});
    });
}

}  // namespace sandbox
