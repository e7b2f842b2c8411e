// The broadcasts that a journey can ask for.
#include "Game/player/data/BroadcastMessages.h"
#include "sandbox/Server.h"
#include "sandbox/monsters/Monsters.h"

namespace sandbox {

void serveBroadcasts(Server& server) {
    server.offerPush("broadcasts", [](Player& player) {
        // A monster that a summon gives, not one that only guards a stage or an island.
        constexpr uint16_t monster = 7120;
        player.push(BroadcastText{"欢迎来到云雀大陆！"});
        player.push(
            BroadcastTemplate{3,
                              {{.tag = BroadcastValue::string, .text = "小岚"},
                               {.tag = BroadcastValue::monster, .record = {.rewardValue = monster}}}});
        player.push(BroadcastEvolved{"阿澈", 2, monster});
        // A piece that the first dungeon of the first chapter drops.
        player.push(
            BroadcastItemFound{.name = "小岚", .item = 31010, .count = 2, .dungeon = 1, .chapter = 1});
    });
}

}  // namespace sandbox
