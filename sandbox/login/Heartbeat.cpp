// The heartbeat, and the forced logouts that a journey can ask for.
#include "Common/net/AccountMessages.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

// The server tells the player why, and then ends the connection.
void kick(Player& player, AccountKick::Reason reason) {
    player.push(AccountKick{reason});
    player.hangUp();
}

}  // namespace

void serveHeartbeat(Server& server) {
    server.answer([&server](Session&, const AccountHeart&) { return AccountHeartResult{server.now()}; });

    server.offerPush("logged-in-elsewhere",
                     [](Player& player) { kick(player, AccountKick::Reason::loggedInElsewhere); });
    server.offerPush("banned", [](Player& player) { kick(player, AccountKick::Reason::banned); });
}

}  // namespace sandbox
