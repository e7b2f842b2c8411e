// Compares the opening of the member list of a large union with that of a small one.
#include "Common/net/SocketClient.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "bench/WindowOpeners.h"
#include "sandbox/Player.h"

namespace bench {

namespace {

/// The veteran's union with that many members, the veteran among them.
void unionOf(size_t members) {
    Vey_FamilyInfo info{.familyID = 1, .name = "晴岚公会", .level = 99};
    for (size_t index = 0; index < members; ++index) {
        // The values vary by index: member 0 is online at level 20 with power 90000, member 199 is
        // offline at level 79 with power 89801. Levels start again from 20 at index 70.
        info.members.push_back({.roleID = static_cast<uint32_t>(3000 + index),
                                .roleName = "成员" + std::to_string(index),
                                .online = index % 3 == 0,
                                .roleLevel = static_cast<int16_t>(20 + index % 70),
                                .fightPower = static_cast<int64_t>(90000 - index),
                                .offlineTime = static_cast<uint32_t>(index * 600)});
    }
    info.curNum = static_cast<int16_t>(members);
    SocketClient::deliver({FamilyUpdate::id, sandbox::encode(FamilyUpdate{info})});
}

Work openingWith(size_t members) {
    return [members](benchmark::State& state) {
        // The game is made inside the returned function, so each call starts in a new data folder
        // and no union is left from the other size.
        Playing game;
        game.step("start veteran");
        unionOf(members);
        game.step("wait 0.1");
        for (auto _ : state) {
            // The handle keeps the window alive until it is removed, and the removal keeps windows
            // from piling up from one pass to the next.
            const Ref<Zan_LayerMemberManager> list = make<Zan_LayerMemberManager>(0);
            over(list);
            game.step("wait 0.02");
            list->removeFromParent();
        }
    };
}

const Ratio opening("Opening the union's members, 200 of them / 20", openingWith(200), openingWith(20), 3);

}  // namespace

}  // namespace bench
