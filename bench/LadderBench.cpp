/*
 * Measures how the cost of opening the ladder window grows with its length. The ladder arrives as
 * an encoded server reply before the timing, and each timed pass then creates the window and waits
 * for its redraw.
 */
#include "Common/net/SocketClient.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleRankList.h"
#include "bench/Bench.h"
#include "bench/Playing.h"

namespace {

/// The friends' ladder, which opens with the window.
void fillLadder(size_t count) {
    auto& manager = *Vey_DoubleBattleManager::getInstance();
    // Emptied first, so that the ladder holds the players of this reply and none from earlier.
    manager.getFriendRank().clear();
    DoubleMatchRankInfoReply reply{.result = 1, .list = DoubleMatchList::friends};
    for (size_t index = 0; index < count; ++index) {
        // The players come already in order: the first has score 3000 and rank 1, the thousandth
        // score 2001 and rank 1000.
        reply.roles.push_back({.roleID = static_cast<int32_t>(2'000'000 + index),
                               .name = "训练师",
                               .rankType = 3,
                               .rankLevel = 2,
                               .score = static_cast<int32_t>(3000 - index),
                               .rankNum = static_cast<int16_t>(index + 1)});
    }
    SocketClient::deliver({DoubleMatchRankInfoReply::id, sandbox::encode(reply)});
}

/// From the window's creation to its first redraw.
bench::Work openingWith(size_t count) {
    return [count](benchmark::State& state) {
        bench::Playing game;
        game.step("start veteran");
        fillLadder(count);
        game.step("wait 0.02");
        for (auto _ : state) {
            // Each new window takes the place of the last, so no closing step is needed between
            // passes.
            NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(make<Vey_LayerDoubleBattleRankList>());
            game.step("wait 0.02");
        }
    };
}

const bench::Ratio opening("Opening a ladder of 1,000 players / of 50", openingWith(1'000), openingWith(50),
                           3);

}  // namespace
