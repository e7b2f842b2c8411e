// The fire cracker, which the temple prayers show too: three days of set-offs that grow cheaper as the
// town sets off more, then a day to claim the rank rewards.
#include "Game/events/data/FireCrackerMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Runs the fire cracker event from buying set-offs to paying the rank reward. Set-offs raise the
// player's count, which decides the rank, and the town's count, which decides the price; both live
// in the player's FireCracker state, and price and rank are worked out from them on each call. Two
// times divide the event: set-offs end at rewardTime, and claims are taken between it and
// closeTime. The pushes at the end move the town's count or these times, so that the later stages
// can be reached at once.
constexpr uint8_t markedPrice = 20;
constexpr uint32_t townSetoffs = 420;
// Must stay in ascending order of set-offs, because price() keeps the last tier reached.
constexpr p_discount tiers[] = {{300, 9}, {1000, 8}, {3000, 7}};
constexpr uint16_t rankCount = 10;

constexpr uint8_t success = 1;
constexpr uint8_t outOfTime = 2;
constexpr uint8_t lacking = 3;
// Shares its number with lacking, but the two belong to different replies: that one to a set-off,
// this one to a claim.
constexpr uint8_t notRanked = 3;
constexpr uint8_t claimed = 4;

/// What a set-off can bring, in turn.
const Zan_RewardData prizes[] = {
    {.coin = 20000},
    {.items = {{.typeID = 20011, .count = 2}}},
    {.gold = 30},
    {.items = {{.typeID = 20035, .count = 3}}},
    {.reputation = 200, .items = {{.typeID = 22002, .count = 1}}},
};

struct FireCracker {
    static constexpr auto name = "fireCracker";
    uint32_t rewardTime = 0;
    uint32_t closeTime = 0;
    uint32_t townSetoffs = 0;
    uint32_t setoffs = 0;
    uint32_t returned = 0;
    bool hasClaimed = false;

    // A veteran's 30 set-offs take sixth place, behind the town's mark of 33 and ahead of 28.
    void start(Player& player) {
        rewardTime = player.now() + 3 * secondsPerDay;
        closeTime = rewardTime + secondsPerDay;
        // The member hides the constant of the same name, so the constant has to be reached
        // through the namespace.
        townSetoffs = sandbox::townSetoffs;
        setoffs = player.isVeteran() ? 30 : 0;
    }
    void fields(auto& io) { io(rewardTime, closeTime, townSetoffs, setoffs, returned, hasClaimed); }

    // In tenths of the marked price: the starting count of 420 reaches the first tier and costs 20
    // * 9 / 10 = 18, while below 300 the full 20 is due.
    uint8_t price() const {
        uint8_t tenths = 10;
        for (const p_discount& tier : tiers) {
            if (townSetoffs >= tier.setoffNumber) tenths = tier.discount;
        }
        return static_cast<uint8_t>(markedPrice * tenths / 10);
    }
    /// Among the town's best, who together have set off fewer than the whole town: the player goes ahead of
    /// everyone with as many set-offs or fewer.
    static uint32_t townsMark(uint16_t place) { return 8 + (rankCount - place) * 5u; }
    // Goes down the places until the town's mark is no higher than the player's. The marks run
    // from 53 to 8 in steps of 5, so fewer than 8 set-offs pass all ten places and give 0, which
    // means unranked.
    uint8_t rank() const {
        if (setoffs == 0) return 0;
        uint16_t place = 1;
        while (place <= rankCount && townsMark(place) > setoffs) ++place;
        return place <= rankCount ? static_cast<uint8_t>(place) : 0;
    }
};

FireCracker& fire(Player& player) {
    return player.state<FireCracker>();
}

FireCrackerOpenReply describe(Player& player) {
    const FireCracker& game = fire(player);
    // The start is reckoned back from rewardTime, so it moves along when a push moves that time.
    // As start() sets it, the event began a day before the player came.
    return {.isOpen = 1,
            .name = "新春放鞭炮",
            .description = "放鞭炮迎新春，放得越多越便宜。",
            .icon = "btn_event_fire.png",
            .startTime = game.rewardTime - 4 * secondsPerDay,
            .rewardTime = game.rewardTime,
            .closeTime = game.closeTime,
            .serverSetoffNumber = game.townSetoffs,
            .markedPrice = markedPrice,
            .currentTradedPrice = game.price(),
            .setOffNumber = game.setoffs,
            .rank = game.rank(),
            .couldGetReward = game.rank() != 0 && !game.hasClaimed,
            .returnGold = game.returned,
            .discounts = {std::begin(tiers), std::end(tiers)},
            .limitLevel = 10,
            .limitVip = 0};
}

FireCrackerSetOffResult setOff(Player& player, const FireCrackerSetOff& request) {
    FireCracker& game = fire(player);
    if (player.now() >= game.rewardTime) return {outOfTime};
    const int times = request.value == SetOffKind::tenTimes ? 10 : 1;
    // The price is fixed before the town's count moves. With the town at 995, ten set-offs cost 10
    // * 18 = 180, although the count passes 1000 on the way.
    if (!spend(player, Currency::diamonds, times * game.price())) return {lacking};
    FireCrackerSetOffResult reply{success};
    for (int i = 0; i < times; ++i) {
        // The player's count is raised only after the loop, so adding i takes the prizes in turn.
        // Ten set-offs go round the five prizes twice, and the next purchase goes on where this
        // one stopped.
        const Zan_RewardData& prize = prizes[(game.setoffs + static_cast<uint32_t>(i)) % std::size(prizes)];
        grant(player, prize);
        reply.rewards.push_back(prize);
    }
    game.setoffs += static_cast<uint32_t>(times);
    game.townSetoffs += static_cast<uint32_t>(times);
    // A diamond back for every set-off, into the purse as the page counts it.
    game.returned += static_cast<uint32_t>(times);
    grant(player, {.gold = static_cast<uint32_t>(times)});
    reply.setOffNumber = game.setoffs;
    reply.returnGold = game.returned;
    // Set-offs are possible only before rewardTime, when no claim is accepted yet.
    reply.couldGetReward = false;
    // Sent after the counts have moved, so that it carries the price of the next set-off.
    player.push(FireCrackerPrice{game.townSetoffs, game.price(), game.returned});
    return reply;
}

/// What a place of the top list wins, as the list shows it and the claim pays it.
Zan_RewardData rewardOfPlace(uint16_t place) {
    // From 230 gold for the first place down to 50 for the tenth. The place must be from 1 to
    // rankCount, as a higher one would wrap the unsigned sum.
    return {.gold = 50 + (rankCount - place) * 20u, .items = {{.typeID = 22002, .count = 1}}};
}

FireCrackerRankReply ranking(Player& player) {
    const FireCracker& game = fire(player);
    FireCrackerRankReply reply;
    const uint8_t own = game.rank();
    for (uint16_t place = 1, other = 1; place <= rankCount; ++place) {
        const bool isOwn = place == own;
        reply.value.push_back({.rank = static_cast<uint8_t>(place),
                               .name = isOwn ? trainer(player).name : townsperson(other).name,
                               .mark = isOwn ? game.setoffs : FireCracker::townsMark(other),
                               .reward = rewardOfPlace(place)});
        // The town's people move down one place below the player. With the player sixth, the
        // town's sixth stands seventh and its tenth drops off the list; an unranked player has 0,
        // matches no place, and all ten are shown.
        if (!isOwn) ++other;
    }
    return reply;
}

FireCrackerGetRewardResult claim(Player& player) {
    FireCracker& game = fire(player);
    // The rank can no longer change here, since setOff refuses from rewardTime on.
    if (player.now() <= game.rewardTime || player.now() >= game.closeTime) return {outOfTime};
    if (game.rank() == 0) return {notRanked};
    // Comes after the other refusals, so that a claim made too early or without a rank does not
    // mark the reward as taken.
    if (std::exchange(game.hasClaimed, true)) return {claimed};
    const Zan_RewardData reward = rewardOfPlace(game.rank());
    grant(player, reward);
    return {success, {reward}};
}

}  // namespace

void serveFireCracker(Server& server) {
    server.answer([](Player& player, const FireCrackerOpen&) { return describe(player); });
    server.answer(setOff);
    server.answer([](Player& player, const FireCrackerRank&) { return ranking(player); });
    server.answer([](Player& player, const FireCrackerGetReward&) { return claim(player); });
    server.answer([](Player&, const FireCrackerRewardList&) {
        FireCrackerRewardListReply reply;
        reply.items = {
            {.typeID = 20011, .count = 2}, {.typeID = 22002, .count = 1}, {.typeID = 20035, .count = 3}};
        reply.gers = {{.typeID = 4020}};
        return reply;
    });
    server.answer([](Player&, const FireCrackerClose&) {});
    // The town sets off enough for the next tier, and the server tells everyone the new count and price.
    server.offerPush("fire-cracker-town", [](Player& player) {
        FireCracker& game = fire(player);
        // From the starting 420 this makes 1020, which lowers the price from 18 to 16.
        game.townSetoffs += 600;
        player.push(FireCrackerPrice{game.townSetoffs, game.price(), game.returned});
    });
    server.offerPush("fire-cracker-reward-time", [](Player& player) {
        FireCracker& game = fire(player);
        // Claims need a time later than rewardTime, so they open two seconds from now.
        game.rewardTime = player.now() + 1;
        game.closeTime = game.rewardTime + secondsPerDay;
        player.push(describe(player));
    });
    server.offerPush("fire-cracker-ends", [](Player& player) {
        FireCracker& game = fire(player);
        // Set-offs stop at once, and claims are accepted just in the one second between the two
        // times.
        game.rewardTime = player.now();
        game.closeTime = player.now() + 2;
        player.push(describe(player));
    });
}

}  // namespace sandbox
