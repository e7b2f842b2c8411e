#include "Common/net/SocketClient.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/pvp/view/arena/ArenaRanking.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "bench/WindowOpeners.h"
#include "sandbox/Player.h"

namespace {

/// A ladder of that many rows below the player, who stands last.
void ladder(size_t rows) {
    PvpGetListReply reply{static_cast<uint16_t>(rows + 1)};
    for (size_t index = 0; index < rows; ++index) {
        reply.opponents.push_back({.roleID = static_cast<uint32_t>(2000 + index),
                                   .roleLevel = 50,
                                   .name = "挑战者" + std::to_string(index),
                                   .roleFightPower = 100000 - index,
                                   .roleRank = static_cast<uint16_t>(index + 1)});
    }
    SocketClient::deliver({PvpGetListReply::id, sandbox::encode(reply)});
}

/// From the list's creation to its first redraw, scrolled to the rows that may be challenged.
bench::Work openingWith(size_t rows) {
    return [rows](benchmark::State& state) {
        bench::Playing game;
        game.step("start veteran");
        ladder(rows);
        game.step("wait 0.1");
        for (auto _ : state) {
            const Ref<Zan_LayerPVPRanking> list = Zan_LayerPVPRanking::create({580, 600});
            bench::over(list);
            game.step("wait 0.02");
            list->removeFromParent();
        }
    };
}

const bench::Ratio opening("Opening the arena's ladder of 1,000 rows / of 50", openingWith(1'000),
                           openingWith(50), 3);

}  // namespace
