#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/growth/data/Vey_ComposeManager.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/pvp/data/Vey_StoneShowManager.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint16_t attacksPerRefill = 10;
constexpr int16_t tenFightLevel = 50;
constexpr PlunderTimesOffer attackOffer{.times = 5, .price = 20, .purchasesLeft = 3};
constexpr uint32_t protectionSeconds = 2 * secondsPerHour;
/// A series against a robot of high chance wins the chip at this fight.
constexpr size_t seriesWinsAt = 4;
constexpr uint32_t coinsPerSeriesFight = 800;

bool hasRecipe(uint32_t stoneID) {
    static const std::vector<ComposeTemplete> recipes = ComposeTemplete::loadAll();
    return findBy(recipes, &ComposeTemplete::itemID, static_cast<uint16_t>(stoneID)) != nullptr;
}

constexpr uint16_t protectionItem = 20030;

struct StoneWarState {
    static constexpr auto name = "stoneWar";
    uint16_t attacks = attacksPerRefill;
    uint32_t protectEnd = 0;
    uint16_t purchases = 0;
    std::vector<StoneChips> stones;
    /// When the next attack comes back; 0 while the count is full.
    uint32_t recoverAt = 0;
    /// The recovery that a timer of this run is set for, so that one is set only once.
    uint32_t scheduledFor = 0;
    /// How many target lists have been asked for: each brings other players of the town.
    uint16_t listsAsked = 0;

    /// The veteran can compose the first stone, and lacks chips of the next ones.
    void start(Player& player) {
        if (!player.isVeteran()) return;
        constexpr std::array<uint16_t, 4> chips[] = {{2, 1, 3, 1}, {1, 0, 2, 1}, {0, 1, 0, 0}};
        for (const auto& stone : readRows<Vey_StoneShowTemplete>("xml/pic/stoneshow.xml", "pics|pic")) {
            if (stones.size() < std::size(chips)) stones.push_back({stone.itemID, chips[stones.size()]});
        }
    }

    StoneChips& chipsOf(uint32_t stoneID) {
        const auto found = std::ranges::find(stones, stoneID, &StoneChips::targetID);
        if (found != stones.end()) return *found;
        return stones.emplace_back(StoneChips{stoneID});
    }

    void fields(auto& io) { io(attacks, protectEnd, purchases, stones, recoverAt, listsAsked); }
};

/// Two robots, which may be fought ten times. Their ids are below those of any player.
const std::vector<FightTarget>& robots() {
    static const std::vector<FightTarget> made{
        {.roleID = 9001,
         .isMale = true,
         .level = 40,
         .roleName = "守矿石像",
         .head = 4010,
         .fightPower = 52000,
         .probabilityType = PlunderChance::high,
         .robot = true},
        {.roleID = 9002,
         .level = 45,
         .roleName = "巡山木偶",
         .head = 3020,
         .fightPower = 61000,
         .probabilityType = PlunderChance::middle,
         .robot = true},
    };
    return made;
}

const FightTarget* findRobot(uint32_t roleID) {
    return findBy(robots(), &FightTarget::roleID, roleID);
}

/// The robots and a few players of the town, others in each list asked for. The chance falls down the
/// list: the first wins the chip, the second wins the fight only, the last loses it.
std::vector<FightTarget> targetsFor(uint32_t stoneID, uint16_t listNumber) {
    constexpr size_t playersPerList = 2;
    std::vector<FightTarget> targets = robots();
    for (size_t index : {size_t{12}, size_t{3}}) {
        const Townsperson& person = townsperson(index + stoneID % 5 + listNumber * playersPerList);
        targets.push_back({person.roleId, person.isMale, person.level, person.name, person.title, person.head,
                           person.fightPower, PlunderChance::low, false});
    }
    // The client shows the list from its end.
    std::ranges::reverse(targets);
    return targets;
}

/// A robot fights with its few monsters, a player of the town with the team that his comparison shows.
FightSide teamOf(uint32_t roleID) {
    if (findRobot(roleID)) return sideOf({4010, 3020, 2010});
    if (const Townsperson* person = findTownsperson(roleID)) return sideOf(person->team);
    return {};
}

PlunderChance chanceOf(uint32_t roleID) {
    const FightTarget* robot = findRobot(roleID);
    return robot ? robot->probabilityType : PlunderChance::low;
}

/// The chip that the player lacks at that place, as long as the stone has a recipe.
bool lacksChip(StoneWarState& state, uint32_t stoneID, uint8_t position) {
    if (!hasRecipe(stoneID)) return false;
    if (position < 1 || position > 4) return false;
    const StoneChips* held = findBy(state.stones, &StoneChips::targetID, stoneID);
    return !held || held->counts[position - 1u] == 0;
}

PlunderComposeResult compose(Player& player, const PlunderCompose& request) {
    StoneWarState& state = player.state<StoneWarState>();
    const StoneChips* held = findBy(state.stones, &StoneChips::targetID, request.stoneID);
    if (!hasRecipe(request.stoneID)) return {4};
    if (!held || std::ranges::any_of(held->counts, [](uint16_t count) { return count == 0; })) return {2};
    StoneChips& chips = state.chipsOf(request.stoneID);
    for (uint16_t& count : chips.counts) --count;
    const StoneChips after = chips;
    if (after.isEmpty())
        std::erase_if(state.stones, [&](const StoneChips& c) { return c.targetID == after.targetID; });
    grant(player, RewardTempleteValue{RewardKind::item, static_cast<uint16_t>(request.stoneID), 1});
    return {1, {after}};
}

void recoverAttacks(Player& player);

PlunderGetTargetResult listTargets(Player& player, const PlunderGetTarget& request) {
    StoneWarState& state = player.state<StoneWarState>();
    if (!hasRecipe(request.stoneID)) return {2};
    if (!lacksChip(state, request.stoneID, static_cast<uint8_t>(request.position))) return {3};
    return {1, targetsFor(request.stoneID, state.listsAsked++)};
}

PlunderFightResult fight(Player& player, const PlunderFight& request) {
    StoneWarState& state = player.state<StoneWarState>();
    if (!lacksChip(state, request.stoneID, request.position)) return {.result = 5};
    if (state.attacks == 0) return {.result = PlunderFightResult::noAttacksLeft, .offer = attackOffer};
    --state.attacks;
    recoverAttacks(player);
    // Attacking ends the player's own protection.
    state.protectEnd = 0;
    const PlunderChance chance = chanceOf(request.roleID);
    const bool win = chance != PlunderChance::low;
    PlunderFightResult reply{.result = PlunderFightResult::fought};
    reply.fights.push_back(makeFight(ownSide(player), teamOf(request.roleID), win, request.roleID));
    if (chance == PlunderChance::high) {
        reply.wonStoneID = request.stoneID;
        reply.wonPosition = request.position;
        ++state.chipsOf(request.stoneID).counts[request.position - 1u];
    }
    return reply;
}

PlunderFightTenResult fightTen(Player& player, const PlunderFightTen& request) {
    StoneWarState& state = player.state<StoneWarState>();
    if (!findRobot(request.roleID)) return {.result = 6};
    if (!lacksChip(state, request.stoneID, request.position)) return {.result = 5};
    if (state.attacks == 0) return {.result = PlunderFightTenResult::noAttacksLeft, .offer = attackOffer};
    state.protectEnd = 0;
    PlunderFightTenResult reply{.result = PlunderFightTenResult::fought};
    const bool canWin = chanceOf(request.roleID) == PlunderChance::high;
    while (state.attacks > 0 && reply.outcomes.size() < 10) {
        --state.attacks;
        reply.outcomes.push_back(1);
        reply.rewards.push_back(
            {{{TypedReward::Kind::coins, coinsPerSeriesFight}, TypedReward::item(protectionItem)}});
        recoverAttacks(player);
        gain(player, Currency::coins, coinsPerSeriesFight);
        grant(player, RewardTempleteValue{RewardKind::item, protectionItem, 1});
        if (canWin && reply.outcomes.size() == seriesWinsAt) {
            reply.wonStoneID = static_cast<uint16_t>(request.stoneID);
            reply.wonPosition = request.position;
            ++state.chipsOf(request.stoneID).counts[request.position - 1u];
            break;
        }
    }
    return reply;
}

/// Spent attacks come back one an hour, on a clock that runs from the first one spent and keeps its time
/// across openings and restarts; a full count has no clock.
void recoverAttacks(Player& player) {
    StoneWarState& state = player.state<StoneWarState>();
    while (state.recoverAt != 0 && state.recoverAt <= player.now()) {
        ++state.attacks;
        state.recoverAt = state.attacks < attacksPerRefill ? state.recoverAt + secondsPerHour : 0;
    }
    if (state.attacks >= attacksPerRefill) {
        state.recoverAt = 0;
        return;
    }
    if (state.recoverAt == 0) state.recoverAt = player.now() + secondsPerHour;
    if (state.scheduledFor == state.recoverAt) return;
    state.scheduledFor = state.recoverAt;
    player.after(static_cast<float>(state.recoverAt - player.now()), [](Player& later) {
        recoverAttacks(later);
        const StoneWarState& again = later.state<StoneWarState>();
        later.push(PlunderAttackTimesUpdate{again.attacks, again.recoverAt});
    });
}

}  // namespace

void serveStoneWar(Server& server) {
    server.answer([](Player& player, const StoneInfo&) {
        StoneWarState& state = player.state<StoneWarState>();
        if (state.protectEnd != 0 && state.protectEnd <= player.now()) state.protectEnd = 0;
        recoverAttacks(player);
        return StoneInfoReply{.isOpen = true,
                              .protectEndTime = state.protectEnd,
                              .restAttackTimes = state.attacks,
                              .maxAttackTimes = attacksPerRefill,
                              .nextRestTime = state.recoverAt,
                              // Each use takes a truce token from the bag, where the plunder puts those won.
                              .restProtectTimes = static_cast<uint16_t>(countItem(player, protectionItem)),
                              .stones = state.stones,
                              .tenFightUnlockLv = tenFightLevel};
    });
    server.answer(compose);
    server.answer(listTargets);
    server.answer(fight);
    server.answer(fightTen);
    server.answer([](Player& player, const PlunderUseProtect&) {
        StoneWarState& state = player.state<StoneWarState>();
        if (!takeItem(player, protectionItem)) return PlunderUseProtectResult{2};
        state.protectEnd = player.now() + protectionSeconds;
        return PlunderUseProtectResult{1};
    });
    server.answer([](Player& player, const PlunderBuyAttackTime&) {
        StoneWarState& state = player.state<StoneWarState>();
        if (state.purchases >= attackOffer.purchasesLeft) return PlunderBuyAttackTimeResult{{3}};
        if (!spend(player, Currency::diamonds, attackOffer.price)) return PlunderBuyAttackTimeResult{{2}};
        ++state.purchases;
        state.attacks += attackOffer.times;
        return PlunderBuyAttackTimeResult{{1}};
    });
    server.offerPush("no-attacks", [](Player& player) {
        StoneWarState& state = player.state<StoneWarState>();
        state.attacks = 0;
        state.recoverAt = 0;
        recoverAttacks(player);
        player.push(PlunderAttackTimesUpdate{0, state.recoverAt});
    });
}

}  // namespace sandbox
