// The double battle, as far as the home page asks for it: a season in which the player has not fought yet.
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "sandbox/Server.h"

namespace sandbox {

void serveDoubleBattle(Server& server) {
    server.answer([](Player& player, const DoubleMatchRoleInfo&) {
        constexpr int32_t tries = 10, seasonSeconds = 7 * 24 * 3600;
        return DoubleMatchRoleInfoReply{.result = 1,
                                        .rankType = 1,
                                        .rankLevel = 1,
                                        .triesLeft = tries,
                                        .nextBuyCost = 20,
                                        .seasonEnd = static_cast<int32_t>(player.now()) + seasonSeconds,
                                        .maxTries = tries};
    });
}

}  // namespace sandbox
