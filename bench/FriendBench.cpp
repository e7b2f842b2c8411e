/*
 * Measures how the cost of opening the friend window grows with the number of friends. The list is
 * delivered as an encoded server reply before the timing starts, and the same taps are then
 * repeated for 200 friends and for 10.
 */
#include "Common/net/SocketClient.h"
#include "Game/player/data/FriendMessages.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "sandbox/Player.h"

namespace {

/// The friend list that the server tells, of so many friends.
void befriend(size_t count) {
    FriendGetListReply reply{FriendListKind::friends, {}, 20, 20};
    for (size_t index = 0; index < count; ++index) {
        // The people differ by index so that the rows are not all alike: friend 0 gets level 1 and
        // friend 89 level 90, and friend 90 starts again at 1.
        reply.people.push_back({.roleID = static_cast<uint32_t>(5000 + index),
                                .level = static_cast<uint16_t>(1 + index % 90),
                                .roleName = "好友" + std::to_string(index),
                                .logoutTime = index % 3 == 0 ? 0u : 1000u,
                                .canGiveEnergy = index % 4 == 0,
                                .canSendEnergy = FriendGiftState::maySend});
    }
    SocketClient::deliver({FriendGetListReply::id, sandbox::encode(reply)});
}

/// From the home page's button to the window's first redraw, and back.
bench::Work openingWith(size_t friends) {
    return [friends](benchmark::State& state) {
        bench::Playing game;
        game.step("start veteran");
        befriend(friends);
        game.step("wait 0.02");
        for (auto _ : state) {
            game.step("tap onOpenPackageClicked");
            game.step("wait 0.02");
            // Closing is part of the timed pass and brings back the page whose button the next
            // pass taps.
            game.step("tap onCloseClick");
        }
    };
}

const bench::Ratio opening("Opening the friend window with 200 friends / with 10", openingWith(200),
                           openingWith(10), 3);

}  // namespace
