// The four raids between two wars: battles left and their purchase, the boxes of the veteran's last
// victories, signing up and leaving the queue, the aircraft, and the chat of the war.
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/RaidTables.h"
#include "Game/raids/data/TwinsMessages.h"
#include "sandbox/Server.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/raids/RaidState.h"

namespace sandbox {

// Answers the player's raid requests from the stored RaidStage of the raid and from RaidsState,
// which the war features and the match rooms share. A sign-up goes through refusalOf, then queue
// sets the flag and matchLater opens a room a moment later; the battle itself is taken when the
// room turns into a war, which comes back here through startRaidWar. The special aircraft is kept
// as an offset from the aircraft level together with an end time, and delayed callbacks check both
// again when they run. serveRaids registers the handlers and ends by registering those of the
// rooms.
void serveRaidRooms(Server& server);

namespace {

// Indexed by the number of purchases already made, so the first extra battle costs 20 and the
// fifth 150. The length of the list is also the limit on purchases: a sixth entry would allow a
// sixth purchase.
constexpr int32_t prices[] = {20, 40, 60, 100, 150};
// Unsigned, as it divides and multiplies the clock when the season's end is worked out in
// serveRaids.
constexpr uint32_t secondsPerWeek = 7 * 24 * 3600;
// The trainer level that a difficulty asks for; difficulty 1 is the first entry. The length sets
// the highest difficulty that refusalOf accepts, six here and four for the Twins raid.
constexpr int dragonLevels[] = {45, 80, 110, 140, 170, 200};
constexpr int twinsLevels[] = {60, 120, 170, 210};
constexpr float answerSeconds = 2;
constexpr int32_t specialSeconds = 3600;
// A cost with this ID is paid from the coin balance and not from the items; both loops of
// raisePlane have to make that distinction.
constexpr int16_t coinItem = 20007;

// One row of the table that raidBoss searches by `look`. Several looks may share a monster, as 1
// and 1001 do, and the first row doubles as the fallback for a look that is not listed.
struct BossLook {
    int16_t look;
    uint16_t typeID;
    uint8_t rank;
};

// The monsters of "raid/boss_*.png", each of its island's nature: the guardians of the water, fire, grass
// and thunder islands (a whale, a lizard, a crocodile and a tiger), whom the Twins raid's guards are too,
// the sky's eagle, the dragon of the nest, and the Twins raid's sun lion and moon wolf.
constexpr BossLook bossLooks[] = {
    {1, 7410, 10},    {2, 7420, 10},    {3, 7430, 10},    {4, 7440, 10},    {5, 7150, 10},  {9, 7280, 20},
    {1001, 7410, 10}, {1002, 7420, 10}, {1003, 7430, 10}, {1004, 7440, 10}, {21, 7450, 10}, {22, 7460, 10},
};

// Made and left both derive from purchasesMade, so after two purchases this gives 2 and 3.
RaidPurchases purchasesOf(const RaidStage& raid) {
    return {raid.purchasesMade, raidPurchasesLeft(raid)};
}

std::vector<int32_t> priceList() {
    return {std::begin(prices), std::end(prices)};
}

int16_t planeLevel(Player& player) {
    return player.state<RaidsState>().planeLevel;
}

// Shared by the two raids whose war is fought between camps, Karos and Galactica. The whole price
// list goes out, and the purchases made tell which entry comes next.
CampRaidInfoReply campInfo(Player& player, RaidKind kind) {
    const RaidStage& raid = raidOf(player, kind);
    return {raid.battleTimes, purchasesOf(raid), planeLevel(player), priceList(), karosWinGas};
}

CarlosRelicInfoReply dragonInfo(Player& player, const RaidNoFields&) {
    const RaidStage& raid = raidOf(player, RaidKind::dragon);
    // The Dragon reply carries the next price alone instead of the list; it is 0 once no purchase
    // is left.
    CarlosRelicInfoReply info{.battleTimes = raid.battleTimes,
                              .buyNeedGold = nextRaidPrice(raid),
                              .buyLeft = raidPurchasesLeft(raid),
                              .planeLevel = planeLevel(player)};
    info.canOpen = dragonBoxesToOpen(player);
    // The contents of the boxes are filled in only while at least one can still be opened;
    // otherwise the reply keeps its default.
    if (!info.canOpen.empty()) info.boxes = dragonVictoryBoxes(player);
    return info;
}

// The rows go out in the order of the list in the loop; nothing sorts them, so the player's second
// place is fixed by his position there.
std::vector<Vey_Twins_Rank_Del> twinsRanking(Player& player) {
    std::vector<Vey_Twins_Rank_Del> ranks;
    for (const Townsperson& member :
         {townsperson(3), asTownsperson(player), townsperson(12), townsperson(20)}) {
        ranks.push_back({{static_cast<int32_t>(member.roleId), member.server},
                         static_cast<int16_t>(member.level),
                         member.name,
                         static_cast<int64_t>(member.fightPower * 12)});
    }
    return ranks;
}

TwinsInfoReply twinsInfo(Player& player, const RaidNoFields&) {
    const RaidStage& raid = raidOf(player, RaidKind::twins);
    TwinsInfoReply info{
        .battleTimes = raid.battleTimes, .purchases = purchasesOf(raid), .prices = priceList(), .display = 1};
    if (player.isVeteran()) {
        // The same place as the player's in twinsRanking, and the level of the box is taken from
        // it. Whoever moves the player in that list has to change this number too.
        info.boxRank = 2;
        info.boxes = {{.id = 1, .level = info.boxRank}};
        info.ranks = twinsRanking(player);
    }
    return info;
}

// Signing up

/// 0 when the player may sign up, else the reason.
enum class Refusal { none, noBattles, signedUp, difficulty };

// Tests the queue first, so a player who is signed up hears that even when he has no battles left.
// Raids without difficulties leave `levels` empty, which skips the level test, and so
// Refusal::difficulty cannot come out for them.
Refusal refusalOf(Player& player, RaidKind kind, std::span<const int> levels = {}, uint8_t difficulty = 0) {
    RaidStage& raid = raidOf(player, kind);
    if (raid.queued) return Refusal::signedUp;
    if (raid.battleTimes <= 0) return Refusal::noBattles;
    // The range is tested before the index is used: difficulty 0 would otherwise read in front of
    // the list, and 7 behind the six Dragon levels. For the Twins raid, difficulty 2 reads
    // levels[1] and asks for level 120.
    if (!levels.empty() &&
        (difficulty < 1 || difficulty > levels.size() || trainer(player).level < levels[difficulty - 1u])) {
        return Refusal::difficulty;
    }
    return Refusal::none;
}

// Expects that refusalOf has let the player through. The flag must stand before the room is due,
// because openRoom does nothing for a raid that is not queued; that is also how leaving in the
// meantime cancels the room.
void queue(Player& player, RaidKind kind, uint8_t difficulty = 0) {
    RaidStage& raid = raidOf(player, kind);
    raid.queued = true;
    // Written on each sign-up, so a raid without difficulties stores 0.
    raid.difficulty = difficulty;
    matchLater(player, kind);
}

// The request carries the difficulty, counted from 1. The numbers of the answer belong to this
// raid: success is 1 here, while the other three raids answer 0.
RaidResult signDragon(Player& player, const RaidValue<uint8_t>& request) {
    constexpr uint8_t joined = 1, noBattles = 2, tooLow = 3, alreadySigned = 6;
    switch (refusalOf(player, RaidKind::dragon, dragonLevels, request.value)) {
        case Refusal::noBattles: return {noBattles};
        case Refusal::signedUp: return {alreadySigned};
        // Covers a difficulty outside the list as well as a trainer whose level is too low.
        case Refusal::difficulty: return {tooLow};
        case Refusal::none: break;
    }
    queue(player, RaidKind::dragon, request.value);
    return {joined};
}

RaidSignResult signTwins(Player& player, const RaidValue<uint8_t>& request) {
    constexpr uint8_t joined = 0, tooLow = 3, alreadySigned = 4, partyShort = 5;
    RaidStage& raid = raidOf(player, RaidKind::twins);
    // Read before the sign-up, yet still right after it: signing up takes no battle, that happens
    // when the war starts.
    const auto times = static_cast<uint32_t>(raid.battleTimes);
    switch (refusalOf(player, RaidKind::twins, twinsLevels, request.value)) {
        case Refusal::noBattles: return {partyShort, times};
        case Refusal::signedUp: return {alreadySigned, times};
        case Refusal::difficulty: return {tooLow, times};
        case Refusal::none: break;
    }
    queue(player, RaidKind::twins, request.value);
    return {joined, times};
}

RaidSignResult signKaros(Player& player, const RaidNoFields&) {
    constexpr uint8_t joined = 0, noBattles = 1, alreadySigned = 4;
    RaidStage& raid = raidOf(player, RaidKind::karos);
    const auto times = static_cast<uint32_t>(raid.battleTimes);
    switch (refusalOf(player, RaidKind::karos)) {
        case Refusal::noBattles: return {noBattles, times};
        case Refusal::signedUp:
        // Not reached, since no levels are passed to refusalOf; it is listed so that the switch
        // names each Refusal.
        case Refusal::difficulty: return {alreadySigned, times};
        case Refusal::none: break;
    }
    queue(player, RaidKind::karos);
    return {joined, times};
}

RaidResult signGalactica(Player& player, const RaidNoFields&) {
    constexpr uint8_t joined = 0, noBattles = 1, alreadySigned = 4;
    switch (refusalOf(player, RaidKind::galactica)) {
        case Refusal::noBattles: return {noBattles};
        case Refusal::signedUp:
        case Refusal::difficulty: return {alreadySigned};
        case Refusal::none: break;
    }
    queue(player, RaidKind::galactica);
    return {joined};
}

/// 0: out of the queue; 1: was not in it; 2: a room or a war holds the player.
RaidResult leaveQueue(Player& player, RaidKind kind) {
    RaidStage& raid = raidOf(player, kind);
    if (!raid.queued) return {1};
    // `queued` stays set while a room is open, so this test tells waiting from being matched. A
    // room is left through MatchRoomExit, which clears the room and the queue flag together.
    if (raid.roomID != 0 || raid.atWar) return {2};
    raid.queued = false;
    return {0};
}

// Buying battles: 0 bought, 1 too few diamonds, 2 none left.

uint8_t buy(Player& player, RaidKind kind) {
    RaidStage& raid = raidOf(player, kind);
    const int32_t price = nextRaidPrice(raid);
    // Has to come before the payment: with nothing left nextRaidPrice gives 0, and spending 0 must
    // not lead to another battle.
    if (raidPurchasesLeft(raid) <= 0) return 2;
    // Nothing has been counted yet at this point, so a failed payment leaves the raid as it was.
    // With two purchases made the price is 60.
    if (!spend(player, Currency::diamonds, price)) return 1;
    ++raid.purchasesMade;
    // The purchase adds to the battles that are left, and the count may go above dailyRaidBattles.
    ++raid.battleTimes;
    return 0;
}

RaidBuyResult buyAndTell(Player& player, RaidKind kind) {
    // Bought first and read afterwards, so that the purchases in the reply include this one.
    const uint8_t result = buy(player, kind);
    return {result, purchasesOf(raidOf(player, kind))};
}

// The chat of the war: the line comes back to its sender, and a mate of the party answers.

void serveTalk(Server& server, const RaidDescription& raid) {
    // No lines are stored, so a request for the earlier talk gets an empty list.
    server.answer(raid.getTalk.id, raid.getTalk.reply,
                  [](Player&, const RaidNoFields&) { return RaidTalkList{}; });
    // The handler and its delayed answer keep a reference to the description, which therefore has
    // to outlive the server's handlers; serveRaids passes the global descriptions. The mate's line
    // is pushed under the same message ID as the reply to the sender.
    server.answer(raid.talk.id, raid.talk.reply,
                  [&raid](Player& player, const RaidValue<std::string>& request) {
                      const Townsperson self = asTownsperson(player);
                      player.after(answerSeconds, [&raid](Player& later) {
                          const Townsperson& mate = townsperson(7);
                          later.push(raid.talk.reply, Vey_Carlos_Talk{static_cast<int32_t>(mate.roleId),
                                                                      mate.name, "收到！<全体>{跟上}"});
                      });
                      return Vey_Carlos_Talk{static_cast<int32_t>(self.roleId), self.name, request.value};
                  });
}

// The aircraft

const Vey_KarosAirCraftTemplete* aircraft(int id) {
    // Loaded on the first call and kept for the life of the program, so the pointers handed out
    // stay valid. Null means that there is no aircraft with that ID, which callers use as the end
    // of the list.
    static const KarosTables tables = KarosTables::load();
    const auto found = tables.aircraft.find(static_cast<uint16_t>(id));
    return found == tables.aircraft.end() ? nullptr : &found->second;
}

/// 0 raised; 1 at the top already; 2 too few materials.
CarlosPlaneUplevelResult raisePlane(Player& player, const CarlosPlaneUplevel&) {
    RaidsState& state = player.state<RaidsState>();
    const Vey_KarosAirCraftTemplete* plane = aircraft(state.planeLevel);
    // The top is reached when the table names no successor, or when the present level has no row
    // at all.
    if (!plane || plane->nextID <= 0) return {1};
    // The whole cost is checked before the next loop takes any of it, so a refusal for the second
    // material does not cost the player the first.
    for (const RewardTempleteValue& cost : plane->upgradeCost) {
        const bool enough = cost.valueID == coinItem ? balance(player, Currency::coins) >= cost.number
                                                     : countItem(player, cost.valueID) >= cost.number;
        if (!enough) return {2};
    }
    for (const RewardTempleteValue& cost : plane->upgradeCost) {
        cost.valueID == coinItem ? void(spend(player, Currency::coins, cost.number))
                                 : void(takeItem(player, cost.valueID, cost.number));
    }
    // The next level comes from the table and need not be the present one plus 1.
    state.planeLevel = plane->nextID;
    return {0};
}

void pushSpecialPlane(Player& player) {
    const RaidsState& state = player.state<RaidsState>();
    player.push(CarlosSpecialPlane{state.specialFly, state.specialDisplay, state.specialUntil});
}

/// When its time is up the special aircraft goes out of the line-up: nobody can fly it any longer, and the
/// player who had chosen it flies his own aircraft again. The panel hears it at once.
void endSpecialPlane(Player& player) {
    RaidsState& state = player.state<RaidsState>();
    // Several callbacks may be pending for one aircraft, so the state decides and not the timer.
    // Switched on at second 1000 it ends at 4600; if the end is then moved to 2005, the callback
    // at 2005 ends it and the one at 4600 finds specialFly at 0. A callback that comes before the
    // stored end returns as well.
    if (state.specialFly == 0 || state.specialUntil > static_cast<int32_t>(player.now())) return;
    // Must run before specialFly is cleared, as the comparison needs the old offset.
    if (state.specialDisplay == state.specialFly) state.specialDisplay = 0;
    state.specialFly = 0;
    pushSpecialPlane(player);
}

// Sets the offset and a new end time, counted from now. Earlier callbacks are not cancelled;
// endSpecialPlane ignores those that no longer fit. The fields are written before the push is
// scheduled because pushSpecialPlane reads them from the state.
void switchOnSpecialPlaneFor(Player& player, int8_t flyType, int32_t seconds) {
    RaidsState& state = player.state<RaidsState>();
    state.specialFly = flyType;
    state.specialUntil = static_cast<int32_t>(player.now()) + seconds;
    player.after(0, pushSpecialPlane);
    player.after(static_cast<float>(seconds), endSpecialPlane);
}

/// 1 switched on; 2 no such item; 4 another is on.
CarlosPlaneChangePlaneResult switchOnPlane(Player& player, const CarlosPlaneChangePlane& request) {
    RaidsState& state = player.state<RaidsState>();
    const ItemData* item = findItem(player, request.value);
    if (!item) return {2};
    if (state.specialUntil > static_cast<int32_t>(player.now())) return {4};
    // Walks the aircraft above the player's own until an ID is missing, so the IDs have to run
    // without gaps. The item belongs to the aircraft whose first upgrade material it is.
    for (int id = state.planeLevel + 1; aircraft(id); ++id) {
        const auto& cost = aircraft(id)->upgradeCost;
        if (cost.empty() || cost.front().valueID != item->itemID) continue;
        // Taken only once a matching aircraft is found, so an item that fits none is kept and the
        // answer is 2.
        takeItem(player, item->itemID);
        // Stored as the distance from the player's level: at level 3, an item that fits aircraft 5
        // gives 2, and flownAircraft adds it up to 5 again.
        switchOnSpecialPlaneFor(player, static_cast<int8_t>(id - state.planeLevel), specialSeconds);
        return {1};
    }
    return {2};
}

CarlosPlaneSelectResult selectPlane(Player& player, const CarlosPlaneSelect& request) {
    RaidsState& state = player.state<RaidsState>();
    // The request names the aircraft itself. At level 3, choosing 5 stores 2 and choosing 3 stores
    // 0, his own. An offset that differs from specialFly is stored too, but flownAircraft then
    // falls back to his own aircraft.
    state.specialDisplay = static_cast<int8_t>(request.value - state.planeLevel);
    player.after(0, pushSpecialPlane);
    return {0};
}

/// The season's top trainers with the player among them: this season's, in its second week, and the
/// former one's, whose last week is over, where the player finished fourth.
CarlosRankListReply karosRanks(Player& player, KarosSeason season) {
    const bool former = season == KarosSeason::previous;
    CarlosRankListReply reply{
        .season = season,
        .seasonNumbers = former ? std::array<uint32_t, 2>{2, 4} : std::array<uint32_t, 2>{3, 2}};
    const Townsperson me = asTownsperson(player);
    // The order of the list gives the starting ranks, from which the scores below are worked out;
    // the player is fourth in the former season and third in this one.
    const std::vector<Townsperson> trainers =
        former ? std::vector<Townsperson>{townsperson(1), townsperson(6), townsperson(0), me, townsperson(9)}
               : std::vector<Townsperson>{townsperson(0), townsperson(1), me, townsperson(6), townsperson(9)};
    // The former season ran its four weeks: more wars, higher scores.
    const int32_t weeks = former ? 2 : 1;
    int32_t rank = 0;
    for (const Townsperson& person : trainers) {
        ++rank;
        // Scores fall by 180 from one rank to the next. The player's row starts at 2000 - 3 * 180
        // = 1460 points and 30 - 3 * 4 = 18 wins this season, and at 4000 - 4 * 180 = 3280 points
        // in the former one.
        reply.ranks.push_back({.roleID = person.roleId,
                               .name = person.name,
                               .isMale = person.isMale,
                               .head = person.head,
                               .roleTitle = person.title,
                               .level = person.level,
                               .score = weeks * 2000 - rank * 180,
                               .winCount = weeks * 30 - rank * 4,
                               .failCount = rank * 3,
                               .equailCount = 1,
                               .rank = rank,
                               .serverID = person.server,
                               .planeType = static_cast<int8_t>(6 - rank)});
        if (person.roleId == me.roleId) {
            // The player flies the aircraft that he has raised, as the airport shows it.
            reply.ranks.back().planeType = static_cast<int8_t>(planeLevel(player));
            if (!former) {
                // This season counts the wars that he has fought in it.
                const RaidsState& raids = player.state<RaidsState>();
                // Added to the invented figures, so a season without wars still shows the starting
                // ones.
                reply.ranks.back().score += raids.karosSeasonScore;
                reply.ranks.back().winCount += raids.karosSeasonWins;
                reply.ranks.back().failCount += raids.karosSeasonLosses;
                reply.ranks.back().equailCount += raids.karosSeasonDraws;
            }
        }
    }
    // The player's wars may have moved him: 200 points more make 1660, which passes the second
    // row's 1640. With exactly 180 more he ties and stays behind, since a stable sort keeps the
    // order of equals.
    std::ranges::stable_sort(reply.ranks, std::greater{}, &Vey_Carlos_RankData::score);
    rank = 0;
    for (Vey_Carlos_RankData& row : reply.ranks) {
        row.rank = ++rank;
        // Copied after the new rank is set, so that his own row agrees with the one in the list.
        if (row.roleID == me.roleId) reply.own = row;
    }
    return reply;
}

}  // namespace

BossTarget raidBoss(int16_t look) {
    const auto* found = std::ranges::find(bossLooks, look, &BossLook::look);
    // A look that is not in the table gets the first row, so the caller has a monster to fight in
    // any case.
    if (found == std::end(bossLooks)) found = std::begin(bossLooks);
    return {.typeID = found->typeID, .rank = found->rank};
}

// Registers the handlers once for the whole server; the player comes in with each call, so the
// lambdas hold nothing that belongs to one player.
void serveRaids(Server& server) {
    server.answer(karosRaid.info.id, karosRaid.info.reply,
                  [](Player& player, const RaidNoFields&) { return campInfo(player, RaidKind::karos); });
    server.answer(galacticaRaid.info.id, galacticaRaid.info.reply,
                  [](Player& player, const RaidNoFields&) { return campInfo(player, RaidKind::galactica); });
    server.answer(dragonRaid.info.id, dragonRaid.info.reply, dragonInfo);
    server.answer(twinsRaid.info.id, twinsRaid.info.reply, twinsInfo);

    server.answer(dragonRaid.sign.id, dragonRaid.sign.reply, signDragon);
    server.answer(twinsRaid.sign.id, twinsRaid.sign.reply, signTwins);
    server.answer(karosRaid.sign.id, karosRaid.sign.reply, signKaros);
    server.answer(galacticaRaid.sign.id, galacticaRaid.sign.reply, signGalactica);
    // The four raids differ here only in their message IDs and kind. The kind is copied into the
    // handler, because the loop variable is gone when a request arrives.
    for (const RaidDescription* raid : {&karosRaid, &dragonRaid, &galacticaRaid, &twinsRaid}) {
        server.answer(
            raid->unrequest.id, raid->unrequest.reply,
            [kind = raid->kind](Player& player, const RaidNoFields&) { return leaveQueue(player, kind); });
        serveTalk(server, *raid);
    }

    server.answer(karosRaid.buy.id, karosRaid.buy.reply, [](Player& player, const RaidNoFields&) {
        const uint8_t result = buy(player, RaidKind::karos);
        return CarlosBuyResult{.result = result, .purchases = purchasesOf(raidOf(player, RaidKind::karos))};
    });
    server.answer(dragonRaid.buy.id, dragonRaid.buy.reply, [](Player& player, const RaidNoFields&) {
        // The purchase comes before the reads below, so the price in the reply is that of the
        // following battle: after the first purchase it is 40, with four left.
        const uint8_t result = buy(player, RaidKind::dragon);
        const RaidStage& raid = raidOf(player, RaidKind::dragon);
        return CarlosRelicBuyResult{result, static_cast<uint16_t>(raidPurchasesLeft(raid)),
                                    nextRaidPrice(raid)};
    });
    server.answer(galacticaRaid.buy.id, galacticaRaid.buy.reply, [](Player& player, const RaidNoFields&) {
        return buyAndTell(player, RaidKind::galactica);
    });
    server.answer(twinsRaid.buy.id, twinsRaid.buy.reply,
                  [](Player& player, const RaidNoFields&) { return buyAndTell(player, RaidKind::twins); });

    server.answer(raisePlane);
    server.answer(switchOnPlane);
    server.answer(selectPlane);
    server.answer(
        [](Player& player, const CarlosRankList& request) { return karosRanks(player, request.value); });
    server.answer([](Player& player, const CarlosSeasonInfo&) {
        // The end of the week after the current one, with weeks counted from the clock's zero. In
        // the middle of week 10 this gives the start of week 12, a week and a half ahead; it lies
        // more than one week and at most two weeks away.
        return CarlosSeasonInfoReply{.endTime = (player.now() / secondsPerWeek + 2) * secondsPerWeek};
    });
    // A mate's line in every war that the player may be at, for the chat button's mark. The Dragon raid's
    // war is its feature's, so its chat always hears it.
    // A player who logs in with a special aircraft switched on hears how long it lasts; one that ran out
    // while he was away goes out of the line-up.
    server.onLogin([](Player& player) {
        const RaidsState& state = player.state<RaidsState>();
        if (state.specialFly == 0) return;
        const int32_t left = state.specialUntil - static_cast<int32_t>(player.now());
        // endSpecialPlane pushes the new state itself, so the player hears it once.
        if (left <= 0) return endSpecialPlane(player);
        pushSpecialPlane(player);
        // Scheduled anew for what is left: with the end at 4600 and a login at 4000, in 600
        // seconds. Should an earlier callback still come, the later of the two finds nothing to
        // do.
        player.after(static_cast<float>(left), endSpecialPlane);
    });
    // The special aircraft that is on has only seconds left.
    server.offerPush("special-aircraft-ending", [](Player& player) {
        RaidsState& state = player.state<RaidsState>();
        if (state.specialFly == 0) return;
        constexpr int32_t secondsLeft = 5;
        // Keeps the same aircraft and moves its end to five seconds from now, even when it had
        // longer to go; the choice in specialDisplay is not touched.
        switchOnSpecialPlaneFor(player, state.specialFly, secondsLeft);
    });
    server.offerPush("raid-talk", [](Player& player) {
        const Townsperson& mate = townsperson(9);
        for (const RaidDescription* raid : {&karosRaid, &dragonRaid, &galacticaRaid, &twinsRaid}) {
            // startRaidWar clears the Dragon raid's atWar as its war begins, so the flag cannot
            // tell whether that war is on.
            if (raid->kind == RaidKind::dragon || raidOf(player, raid->kind).atWar) {
                player.push(raid->talk.reply,
                            Vey_Carlos_Talk{static_cast<int32_t>(mate.roleId), mate.name, "首领在东边！"});
            }
        }
    });
    serveRaidRooms(server);
}

// What the rooms need of the rest.

RaidStage& raidOf(Player& player, RaidKind kind) {
    // The list is indexed by the value of the kind, and at() throws for one outside it. The
    // reference points into the player's state, so changes through it are kept.
    return player.state<RaidsState>().raids.at(static_cast<size_t>(kind));
}

// The members stay stored after the room has closed, which is why the war can still ask for them;
// the next room replaces them. The player himself and IDs that the town does not know are left out
// and do not count towards `most`.
std::vector<Townsperson> roomMembers(Player& player, RaidKind kind, size_t most) {
    const uint32_t me = asTownsperson(player).roleId;
    std::vector<Townsperson> people;
    for (const Vey_MatchGroupMemberData& member : raidOf(player, kind).members) {
        const Townsperson* person = member.roleID == me ? nullptr : findTownsperson(member.roleID);
        if (person && people.size() < most) people.push_back(*person);
    }
    return people;
}

int8_t flownAircraft(Player& player) {
    const RaidsState& state = player.state<RaidsState>();
    // The time is compared as well, because the callback that clears specialFly may not have run
    // yet when a war asks.
    const bool specialOn = state.specialFly != 0 && state.specialUntil > static_cast<int32_t>(player.now());
    const bool special = state.specialDisplay != 0 && state.specialDisplay == state.specialFly && specialOn;
    return static_cast<int8_t>(state.planeLevel + (special ? state.specialDisplay : 0));
}

int16_t raidPurchasesLeft(const RaidStage& raid) {
    // Held at 0, so a count above the length of the list does not turn into a negative number.
    return static_cast<int16_t>(std::max<int>(0, static_cast<int>(std::size(prices)) - raid.purchasesMade));
}

int32_t nextRaidPrice(const RaidStage& raid) {
    // A negative count is treated as none made, as it would otherwise become a huge index.
    const auto made = static_cast<size_t>(std::max<int16_t>(0, raid.purchasesMade));
    return made < std::size(prices) ? prices[made] : 0;
}

// Expects a raid whose room has just closed: Rooms.cpp has by then set atWar and warEnd and taken
// the battle. Twins and Galactica get the end time passed along.
void startRaidWar(Player& player, RaidKind kind) {
    switch (kind) {
        case RaidKind::dragon: {
            // That war is the Dragon feature's from here on.
            RaidStage& raid = raidOf(player, kind);
            // Cleared before the war starts, so for this raid refusalOf no longer reports the
            // player as signed up; the other three kinds keep both flags when they are handed
            // over.
            raid.queued = raid.atWar = false;
            return startDragonWar(player);
        }
        case RaidKind::karos: return startKarosWar(player);
        case RaidKind::galactica: return startGalacticaWar(player, raidOf(player, kind).warEnd);
        case RaidKind::twins: return startTwinsWar(player, raidOf(player, kind).warEnd);
    }
}

}  // namespace sandbox
