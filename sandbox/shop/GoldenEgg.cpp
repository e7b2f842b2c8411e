// The golden egg, in rounds of four days: two to smash eggs, one to spend the points, which then vanish, and
// one closed before the next round.
#include "Common/Lookup.h"
#include "Game/shop/data/GoldenEggMessages.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/shop/Shops.h"

namespace sandbox {
namespace {

constexpr uint32_t day = 24 * 3600;

struct EggGoods {
    uint16_t shop, id, item, count;
    int32_t price, limit;
    Currency currency;
};

constexpr int32_t unlimited = Zan_ShopGoodsItem::unlimited;
// Shop and id together name a row in requests, yet findEggGoods searches by id alone and checks
// the shop afterwards. An id must therefore stay unique across both shops: a second row with a
// used id would not be found.
constexpr EggGoods eggGoods[] = {
    {ShopId::egg, 1, EggTool::silverHammer, 1, 20, unlimited, Currency::diamonds},
    {ShopId::egg, 2, EggTool::goldenHammer, 1, 80, unlimited, Currency::diamonds},
    {ShopId::egg, 3, EggTool::potion, 1, 30, 10, Currency::diamonds},
    {ShopId::egg, 4, EggTool::luckyCharm, 1, 30, 10, Currency::diamonds},
    {ShopId::eggScore, 11, ItemId::rankStone, 10, 30, unlimited, Currency::eggPoints},
    {ShopId::eggScore, 12, ItemId::monsterTicket, 1, 120, 5, Currency::eggPoints},
    {ShopId::eggScore, 13, 36030, 5, 300, 3, Currency::eggPoints},
    {ShopId::eggScore, 14, 10601, 1, 1500, 1, Currency::eggPoints},
};

// Server days start eight hours before UTC midnight, so startOf(1) is 86400 - 28800 = 57600. The
// day counts passed to startOf must be server days, as player.today() gives them.
constexpr uint32_t hoursAhead = 8 * 3600;
// Two days of smashing and one of exchange leave the fourth day closed. The closed time has no
// constant of its own; it is what roundDays leaves over.
constexpr uint32_t smashingDays = 2, exchangeDays = 1, roundDays = 4;
constexpr uint8_t notOpen = 2;

// Rounds run from the player's own firstDay, not from a shared calendar. Read the score through
// scoreOf, which first clears points left from another round.
struct EggState {
    static constexpr auto name = "golden-egg";
    uint32_t score = 0;
    /// The server's day on which the first round began.
    uint32_t firstDay = 0;
    /// The round that the score was earned in.
    uint32_t round = 0;
    /// Whether the next phase is awaited; not kept, since nothing is awaited after a restart.
    bool awaitsPhase = false;
    // The round stays 0 here. That agrees with phaseOf, where today minus firstDay is 0, so
    // scoreOf does not wipe a veteran's 360 points on first use.
    void start(Player& player) {
        score = player.isVeteran() ? 360 : 0;
        firstDay = player.today();
    }
    void fields(auto& io) { io(score, firstDay, round); }
};

/// When the server's day begins.
uint32_t startOf(uint32_t serverDay) {
    return serverDay * day - hoursAhead;
}

// The phase is worked out from the clock on request and not stored, so callers that need it after
// a wait must ask phaseOf again.
struct Phase {
    GoldenEggStatus status;
    /// When it ends; for a closed egg, when the next round opens.
    uint32_t end;
    // Counted from 0 at the player's firstDay; scoreOf compares it with the round saved beside the
    // score.
    uint32_t round;
    /// When the round's points vanish.
    uint32_t pointsEnd;
};

// With firstDay 100 and today 106, six days have passed: round 1 began on day 104 and this is its
// day 2. That is past the two smashing days, so the status is exchanging until startOf(107).
Phase phaseOf(Player& player) {
    const EggState& state = player.state<EggState>();
    const uint32_t days = player.today() - state.firstDay, round = days / roundDays;
    const uint32_t roundStart = state.firstDay + round * roundDays, dayOfRound = days % roundDays;
    const uint32_t pointsEnd = startOf(roundStart + smashingDays + exchangeDays);
    // A nonzero end set on the server replaces the calendar for the status and both end times:
    // smashing lasts until that moment, and the exchange is given one day after it. The round
    // number still comes from the calendar.
    if (const uint32_t smashingEnd = player.server().goldenEggEnds()) {
        const uint32_t exchangeEnd = smashingEnd + exchangeDays * day;
        if (player.now() < smashingEnd) return {GoldenEggStatus::smashing, smashingEnd, round, exchangeEnd};
        return {GoldenEggStatus::exchanging, exchangeEnd, round, exchangeEnd};
    }
    if (dayOfRound < smashingDays)
        return {GoldenEggStatus::smashing, startOf(roundStart + smashingDays), round, pointsEnd};
    if (dayOfRound < smashingDays + exchangeDays)
        return {GoldenEggStatus::exchanging, pointsEnd, round, pointsEnd};
    // On the closed day pointsEnd already lies in the past, while end points at the start of the
    // next round.
    return {GoldenEggStatus::closed, startOf(roundStart + roundDays), round, pointsEnd};
}

/// The points of a round are gone once it has closed.
uint32_t& scoreOf(Player& player) {
    // There is no timer that clears points. The reset happens here on access, so even a plain read
    // may write the state. The returned reference points into that state, which lets smash and
    // spendEggPoints change the score in place.
    EggState& state = player.state<EggState>();
    const Phase phase = phaseOf(player);
    if (state.round != phase.round || phase.status == GoldenEggStatus::closed) state.score = 0;
    state.round = phase.round;
    return state.score;
}

GoldenEggPoints pointsOf(Player& player) {
    return {scoreOf(player), static_cast<int32_t>(phaseOf(player).pointsEnd)};
}

GoldenEggOpenReply openState(Player& player) {
    const Phase phase = phaseOf(player);
    return {phase.status, static_cast<int32_t>(phase.end)};
}

/// Each phase tells the game when it begins: the panel and the home page's entrance follow it.
void awaitNextPhase(Player& player) {
    // A phase set to end early ends unsaid.
    if (player.server().goldenEggEnds()) return;
    // The panel can be opened many times, but a chain of timers must run just once. The exchange
    // sets the flag and returns its old value, so a second call stops here.
    if (std::exchange(player.state<EggState>().awaitsPhase, true)) return;
    player.after(static_cast<float>(phaseOf(player).end - player.now()), [](Player& later) {
        // The flag has to be cleared before awaitNextPhase is called again below. Left set, it
        // would make that call return at once and the chain would end after one phase.
        later.state<EggState>().awaitsPhase = false;
        later.push(GoldenEggPointsUpdate{pointsOf(later)});
        later.push(openState(later));
        awaitNextPhase(later);
    });
}

// The checks run before anything is taken, in the order phase, hammer, extras. A smash refused for
// one of them leaves the bag as it was.
GoldenEggSmashResult smash(Player& player, const GoldenEggSmash& request) {
    using Result = GoldenEggSmashResult;
    const bool golden = request.hammer == EggTool::goldenHammer;
    if (phaseOf(player).status != GoldenEggStatus::smashing) return {notOpen};
    if (!golden && request.hammer != EggTool::silverHammer) return {5};
    // The extras are looked for before the hammer is taken, so a missing one does not cost the
    // player a hammer.
    if (findIf(request.useItems, [&](uint32_t item) { return countItem(player, item) == 0; })) return {7};
    if (!takeItem(player, request.hammer)) return {3};
    for (const uint32_t item : request.useItems) takeItem(player, item);

    uint32_t& score = scoreOf(player);
    // Both bounds can be drawn. 0 is an empty egg, 1 a tool, and 2 to 4 are points. The lucky
    // charm raises the lower bound to 1, which rules out the empty egg.
    const int luck = player.random(contains(request.useItems, EggTool::luckyCharm) ? 1 : 0, 4);
    if (luck == 0) return {Result::wasEmpty};
    if (luck == 1) {
        // The tool's id is drawn between silverHammer and luckyCharm, so the ids in that span must
        // all be egg tools. The score goes back unchanged with it.
        const Vey_RewardView tool{
            {TypedReward::item(player.random(EggTool::silverHammer, EggTool::luckyCharm))}};
        grant(player, tool);
        return {Result::gaveReward, score, tool};
    }
    // Luck 3 with a golden hammer and a potion gives 3 * 20 * 2 = 120 points; the same luck with a
    // silver hammer and no potion gives 3 * 5 = 15.
    score += luck * (golden ? 20 : 5) * (contains(request.useItems, EggTool::potion) ? 2 : 1);
    return {Result::gavePoints, score};
}

/// The point shops refresh when the server's day begins.
int32_t nextRefresh(Player& player) {
    return static_cast<int32_t>(startOf(player.today() + 1));
}

// While the egg is closed the reply has no goods but still carries the refresh time. Otherwise one
// list holds the rows of both shops, told apart by the shop number in each row.
GoldenEggShopReply listGoods(Player& player, const GoldenEggShop&) {
    GoldenEggShopReply reply{.result = 1, .shopEndTime = nextRefresh(player)};
    if (phaseOf(player).status == GoldenEggStatus::closed) {
        reply.result = notOpen;
        return reply;
    }
    for (const EggGoods& goods : eggGoods) {
        reply.goods.push_back({goods.id,
                               {.items = {{.typeID = goods.item, .count = goods.count}}},
                               static_cast<uint32_t>(goods.price),
                               goods.currency,
                               static_cast<uint32_t>(goods.limit),
                               boughtCount(player, goods.shop, goods.id),
                               goods.shop});
    }
    return reply;
}

}  // namespace

// Shops.cpp buys through this result: it compares buyNum with realBuyNum for the limit, and
// multiplies the reward count by the number of purchases. The count here is thus for a single
// purchase.
std::optional<Zan_ShopGoodsItem> findEggGoods(Player& player, uint16_t shopId, uint16_t goodsId) {
    const EggGoods* goods = findBy(eggGoods, &EggGoods::id, goodsId);
    if (!goods || goods->shop != shopId || phaseOf(player).status == GoldenEggStatus::closed)
        return std::nullopt;
    return Zan_ShopGoodsItem{
        .buyNum = goods->limit,
        .realBuyNum = boughtCount(player, shopId, goodsId),
        .price = goods->price,
        .coinType = goods->currency,
        .rewards = {Zan_ShopGoodsReward::from({RewardKind::item, goods->item, goods->count})}};
}

void announceEggShop(Player& player) {
    if (phaseOf(player).status != GoldenEggStatus::closed) player.push(listGoods(player, {}));
}

// Going through scoreOf first means that points of a finished round are cleared before the
// comparison and cannot pay. The update is pushed after the subtraction, so it shows the new
// total.
bool spendEggPoints(Player& player, int64_t amount) {
    uint32_t& score = scoreOf(player);
    if (score < amount) return false;
    score -= amount;
    player.push(GoldenEggPointsUpdate{pointsOf(player)});
    return true;
}

// Opening the panel is what starts the phase timer; asking for the points alone does not.
void serveGoldenEgg(Server& server) {
    server.answer([](Player& player, const GoldenEggOpen&) {
        awaitNextPhase(player);
        return openState(player);
    });
    server.answer(
        [](Player& player, const GoldenEggRoleInfo&) { return GoldenEggRoleInfoReply{pointsOf(player)}; });
    server.answer(smash);
    server.answer(listGoods);
}

}  // namespace sandbox
