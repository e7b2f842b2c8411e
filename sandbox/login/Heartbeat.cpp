// The heartbeat, and the forced logouts that a journey can ask for.
#include "Common/net/AccountMessages.h"
#include "sandbox/Server.h"

namespace sandbox {

void serveHeartbeat(Server& server) {
    server.answer([&server](Session&, const AccountHeart&) { return AccountHeartResult{server.now()}; });

    server.offerPush("logged-in-elsewhere", [](Player& player) {
        player.push(AccountKick{AccountKick::Reason::loggedInElsewhere});
    });
    server.offerPush("banned", [](Player& player) { player.push(AccountKick{AccountKick::Reason::banned}); });
}

}  // namespace sandbox
