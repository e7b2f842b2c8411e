// The bounty dungeons, a different one each day. The veteran starts with two bosses defeated and one box
// taken.
#include "Common/Lookup.h"
#include "Game/pve/data/BountyMessages.h"
#include "Game/pve/data/BountyTables.h"
#include "sandbox/pve/Stages.h"

namespace sandbox {
namespace {

constexpr int8_t dailyChallenges = 10;

const BountyTables& tables() {
    static const BountyTables loaded = BountyTables::load();
    return loaded;
}

// The state is itself the info reply, so answerInfo can return it as it stands. Entry i of units
// belongs to boss i of the day's dungeon, and indices are shared between the two lists.
struct BountyState : BountySelfInfoReply {
    static constexpr auto name = "bounty";

    void start(Player& player) {
        beginDay(player);
        if (!player.isVeteran()) return;
        defeat(0);
        defeat(1);
        units[0].isGetReward = 1;
    }

    void beginDay(const Player& player) {
        // Read from the old type before the assignment below wipes everything. With three dungeons
        // the kinds run 1, 2, 3, 1; a new state with type 0 starts at 1.
        const auto kind = static_cast<int8_t>(type % std::ssize(tables().dungeons) + 1);
        *this = {{dailyChallenges, 0, kind, {}, {20, 20, 40, 60, 100}, nextMidnight(player)}};
        for (const Vey_BountyUnitInfo& boss : tables().bossesOf(kind)) units.push_back({boss.chapterID});
        // The chain needs one open boss to start from, and front() needs the dungeon to have at
        // least one.
        units.front().isOPended = 1;
    }

    // Winning opens the next boss; after the last one elementAt gives null and nothing more opens.
    void defeat(size_t index) {
        units[index].isPassed = 1;
        if (Vey_BountyUnit* next = elementAt(units, index + 1)) next->isOPended = 1;
    }

    /// The place in the chain of the boss whose field has the value.
    std::optional<size_t> find(int16_t Vey_BountyUnitInfo::* field, int16_t value) const {
        // Gives an index, not a pointer, because callers use it in units as well as in the boss
        // list.
        const auto bosses = tables().bossesOf(type);
        const Vey_BountyUnitInfo* boss = findBy(bosses, field, value);
        return boss ? std::optional<size_t>(boss - bosses.data()) : std::nullopt;
    }
};

BountySelfInfoReply answerInfo(Player& player, const BountySelfInfo&) {
    auto& state = player.state<BountyState>();
    // The first request at or after freshTime starts the new day, which drops the old wins, boxes
    // and bought challenges.
    if (player.now() >= state.freshTime) state.beginDay(player);
    return state;
}

BountyChallengeResult challenge(Player& player, const BountyChallenge& request) {
    auto& state = player.state<BountyState>();
    const auto index = state.find(&Vey_BountyUnitInfo::chapterID, request.chapterID);
    if (!index || !state.units[*index].isOPended) return {2};
    if (state.units[*index].isPassed) return {3};
    if (state.restTimes == 0) return {4};
    // Paid before the outcome is known, so a defeat uses up a challenge too.
    --state.restTimes;
    // Asked once and kept, so that the unlocked boss and the fight shown agree.
    const bool win = winsNextFight(player);
    if (win) state.defeat(*index);
    const auto boss = static_cast<uint16_t>(tables().bossesOf(state.type)[*index].icon);
    return {1, fightAgainst(player, loneBoss(boss), win)};
}

BountyBuyTimesResult buyChallenge(Player& player, const BountyBuyTimes&) {
    auto& state = player.state<BountyState>();
    // The number of purchases so far picks the price: the first two cost 20, the third 40, the
    // fifth 100. A sixth finds no price and is refused.
    const uint16_t* price = elementAt(state.buyCosts, state.allreadyBuyTimes);
    if (!price) return {3};
    if (!spend(player, Currency::diamonds, *price)) return {2};
    ++state.restTimes;
    ++state.allreadyBuyTimes;
    return {1};
}

BountyGetRewardResult claimBox(Player& player, const BountyGetReward& request) {
    auto& state = player.state<BountyState>();
    const auto index = state.find(&Vey_BountyUnitInfo::rewardID, request.rewardID);
    if (!index) return {4};
    Vey_BountyUnit& unit = state.units[*index];
    if (!unit.isPassed) return {3};
    // Tests and marks in one step. It follows the isPassed check, so an undefeated boss's box is
    // never marked as taken.
    if (std::exchange(unit.isGetReward, 1)) return {2};

    const RewardValues& box = tables().rewards.at(request.rewardID);
    grant(player, box);
    Vey_RewardInfo block;
    // The reply shows just monsters and items; grant has already been given the whole box, other
    // kinds included.
    for (const auto& [kind, id, number] : box) {
        if (kind == RewardKind::monster) block.gers.push_back({0, 1, id});
        if (kind == RewardKind::item) block.items.push_back({id, 1, 0, static_cast<uint16_t>(number)});
    }
    return {1, {block}};
}

}  // namespace

void serveBounty(Server& server) {
    server.answer(answerInfo);
    server.answer(challenge);
    server.answer(buyChallenge);
    server.answer(claimBox);
}

}  // namespace sandbox
