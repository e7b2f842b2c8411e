// The title and daily rewards, each once a day, and the level rewards in their order.
#include "Common/Lookup.h"
#include "Game/items/data/DailyRewardMessages.h"
#include "Game/player/data/Currency.h"
#include "Game/pvp/data/ArenaRules.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/pvp/Arena.h"

namespace sandbox {
namespace {

using enum DailyRewardState;

// Remembers what was claimed and when; what can be claimed now is worked out afresh from it by
// claimableReward. Listing and drawing share that method for the daily and level rewards, so what
// is shown as claimable is what a draw pays. Title draws take a path of their own, because they
// also pay for the arena place. A successful draw records itself here before it pays.
struct RewardBarState {
    static constexpr auto name = "reward bar";
    // Days as player.today() counts them. A reward is open again once the stored day differs from
    // today, so nothing has to be reset overnight.
    uint32_t titleClaimedOn = 0;
    uint32_t dailyClaimedOn = 0;
    /// The last that were claimed.
    uint8_t daily = 0;
    // The id of the last level reward claimed, which is also the trainer level that it asked for.
    uint8_t level = 0;

    void start(Player& player) {
        // A new player keeps the zeros, which mean that nothing has been claimed.
        if (!player.isVeteran()) return;
        daily = 12;
        level = 70;
    }
    void fields(auto& io) { io(titleClaimedOn, dailyClaimedOn, daily, level); }
};

const RewardTemplete* firstAbove(const std::vector<RewardTemplete>& table, int id) {
    // Relies on the table being in rising order of id: the first match is then the next reward.
    // Null past the end.
    return findIf(table, [&](const RewardTemplete& reward) { return reward.id > id; });
}

/// Null when there is none to claim now.
const RewardTemplete* claimableReward(Player& player, DailyRewardKind kind) {
    const RewardBarState& state = player.state<RewardBarState>();
    if (kind == DailyRewardKind::level) {
        const RewardTemplete* next = firstAbove(itemTables().getLevelRewardTemplete(), state.level);
        // Level rewards come strictly one after another. With 20 claimed and rows for 30 and 40, a
        // trainer of level 45 is offered 30 now and 40 after that.
        return next && next->id <= trainer(player).level ? next : nullptr;
    }
    if (kind == DailyRewardKind::daily && state.dailyClaimedOn != player.today()) {
        const auto& calendar = itemTables().getDailyRewardTemplete();
        // The calendar goes round. In one of 30 rows, 12 leads to 13, while after 30 the search
        // starts from 0 and finds the first row again. Missed days do not skip a row, as the step
        // depends on the last claim and not on the date.
        return firstAbove(calendar, state.daily < calendar.size() ? state.daily : 0);
    }
    if (kind == DailyRewardKind::title && state.titleClaimedOn != player.today()) {
        // Needs an exact match, so a title without a row of its own yields null.
        return findBy(itemTables().getTitleRewardTemplete(), &RewardTemplete::id, trainer(player).title);
    }
    return nullptr;
}

DailyRewardValue stateOf(Player& player, DailyRewardKind kind, uint8_t lastClaimed, uint8_t first) {
    // Something to claim takes precedence. Otherwise the last claimed id is shown as claimed, or,
    // when that is 0, the first id as not reached.
    if (const RewardTemplete* reward = claimableReward(player, kind)) return {kind, reward->id, claimable};
    return lastClaimed != 0 ? DailyRewardValue{kind, lastClaimed, claimed}
                            : DailyRewardValue{kind, first, notReached};
}

DailyGetListReply listStates(Player& player, const DailyGetList&) {
    const RewardBarState& state = player.state<RewardBarState>();
    // For the title, the trainer's present title stands in for the last claimed id, as no title is
    // stored in the state.
    return {{stateOf(player, DailyRewardKind::title, trainer(player).title, 1),
             stateOf(player, DailyRewardKind::daily, state.daily, 1),
             stateOf(player, DailyRewardKind::level, state.level,
                     itemTables().getLevelRewardTemplete().front().id)}};
}

bool drawnToday(const RewardBarState& state, Player& player, DailyRewardKind kind) {
    // Separates a daily reward already drawn from having nothing to draw. Level rewards have no
    // daily limit, so for them the answer is false.
    return kind == DailyRewardKind::daily && state.dailyClaimedOn == player.today();
}

/// One claim draws the title's rewards of the day: the arena place's (what the arena's panel shows for
/// the ladder's place) and the title's own (what the title reward window shows), each as shown. A title
/// without a reward of its own, a beginner's, is paid for his place alone.
DailyDrawResult drawTitleRewards(Player& player) {
    RewardBarState& state = player.state<RewardBarState>();
    if (state.titleClaimedOn == player.today()) return {DailyDrawResult::alreadyDrawn};
    // The day is marked before the payments, and from here on there is no refusal.
    state.titleClaimedOn = player.today();
    // The place held at the moment of the claim counts, not the one at the start of the day.
    const ArenaRankReward reward = arenaRankReward(arenaRank(player));
    gain(player, Currency::pvpPoints, reward.points);
    gain(player, Currency::reputation, reward.reputation);
    gain(player, Currency::coins, reward.coin);
    const uint8_t title = trainer(player).title;
    if (const RewardTemplete* own = findBy(itemTables().getTitleRewardTemplete(), &RewardTemplete::id, title))
        grant(player, own->values);
    return {itemResultOk, {DailyRewardKind::title, title, claimed}};
}

DailyDrawResult draw(Player& player, const DailyDraw& request) {
    // Titles leave here, so the code below deals with the daily and level kinds alone.
    if (request.kind == DailyRewardKind::title) return drawTitleRewards(player);
    const RewardTemplete* reward = claimableReward(player, request.kind);
    RewardBarState& state = player.state<RewardBarState>();
    if (!reward)
        return {drawnToday(state, player, request.kind) ? DailyDrawResult::alreadyDrawn
                                                        : DailyDrawResult::nothingToDraw};
    if (request.kind == DailyRewardKind::level) {
        // Moving on to this id is what makes the next claim find the following reward.
        state.level = reward->id;
    } else {
        state.dailyClaimedOn = player.today();
        // Day and id are stored together: the day closes the reward until tomorrow, and the id
        // decides which row comes then.
        state.daily = reward->id;
    }
    grant(player, reward->values);
    return {itemResultOk, {request.kind, reward->id, claimed}};
}

}  // namespace

void serveRewardBar(Server& server) {
    server.answer(listStates);
    server.answer(draw);
}

}  // namespace sandbox
