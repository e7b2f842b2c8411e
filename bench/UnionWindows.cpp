// Opens the union's hall, its bar's windows, the list of unions, the rankings, the log and worship; and
// compares the member list of a large union with that of a small one.
#include "Common/net/SocketClient.h"
#include "Game/battle/view/results/Zan_LayerUnionOrzResult.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"
#include "Game/union/view/joining/Zan_LayerCreateUnionList.h"
#include "Game/union/view/log/Vey_LayerUnionLog.h"
#include "Game/union/view/manage/Zan_LayerUnionManager.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "Game/union/view/ranking/Zan_LayerUnionRankShow.h"
#include "Game/union/view/worship/Zan_LayerUnionOrz.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "bench/WindowOpeners.h"
#include "sandbox/Player.h"

namespace bench {

// The openers differ in how the window arrives: the hall, the lists, the log and worship take the
// main scene's feature place, the smaller panels for creating and managing open over another
// window, and the worship result is added to the scene itself.
std::vector<WindowOpener> unionWindows() {
    // A local that outlives this call only as the copy inside the log's lambda, which then fills
    // twelve rows with it.
    const Vey_FamilyLogDtl entry{.roleName = "白露", .type = 1002, .secondText = "青岚"};
    return {
        {"Zan_LayerUnionCommand", [] { Zan_LayerUnionCommand::open(); }},
        {"Zan_LayerUnionMain", [] { mainSceneShows(make<Zan_LayerUnionMain>()); }},
        {"Zan_LayerCreateUnionList", [] { mainSceneShows(make<Zan_LayerCreateUnionList>()); }},
        {"Zan_LayerUnionCreate", [] { over(make<Zan_LayerUnionCreate>()); }},
        {"Zan_LayerMemberManager", [] { mainSceneShows(make<Zan_LayerMemberManager>(0)); }},
        {"Zan_LayerMemberManager requests", [] { mainSceneShows(make<Zan_LayerMemberManager>(1)); }},
        {"Zan_NodeMemberManangerPanel", [] { over(make<Zan_NodeMemberManangerPanel>(1000101)); }},
        {"Zan_LayerCheckUnionMemberList",
         [] { mainSceneShows(make<Zan_LayerCheckUnionMemberList>(std::vector<Vey_FamilyMember>(10), 1)); }},
        {"Zan_LayerUnionManager", [] { over(make<Zan_LayerUnionManager>()); }},
        {"Zan_LayerUnionNoticeChange", [] { over(make<Zan_LayerUnionNoticeChange>()); }},
        {"Zan_LayerUnionChangeSlogan", [] { over(make<Zan_LayerUnionChangeSlogan>()); }},
        {"Vey_LayerUnionLog",
         [entry] { mainSceneShows(make<Vey_LayerUnionLog>(std::vector<Vey_FamilyLogDtl>(12, entry))); }},
        {"Zan_LayerUnionRankShow", [] { mainSceneShows(make<Zan_LayerUnionRankShow>()); }},
        {"Zan_LayerUnionOrz", [] { mainSceneShows(make<Zan_LayerUnionOrz>()); }},
        {"Zan_LayerUnionOrzResult", [] { onScene(make<Zan_LayerUnionOrzResult>(true, 80)); }},
    };
}

namespace {

/// The veteran's union with that many members, the veteran among them.
void unionOf(size_t members) {
    // The sample union always has id 1 and level 99; only its members and their count depend on
    // the argument.
    Vey_FamilyInfo info{.familyID = 1, .name = "晴岚公会", .level = 99};
    for (size_t index = 0; index < members; ++index) {
        // Every third member is online, from index 0 on, and the offline time grows by 600 with
        // each index, so a long list holds many different rows. Role ids run on from 3000, which
        // keeps them unique.
        info.members.push_back({.roleID = static_cast<uint32_t>(3000 + index),
                                .roleName = "成员" + std::to_string(index),
                                .online = index % 3 == 0,
                                .roleLevel = static_cast<int16_t>(20 + index % 70),
                                .fightPower = static_cast<int64_t>(90000 - index),
                                .offlineTime = static_cast<uint32_t>(index * 600)});
    }
    // The count is sent beside the list and must agree with it; as an int16_t it can hold up to
    // 32,767 members.
    info.curNum = static_cast<int16_t>(members);
    // The union goes in as an encoded update through the socket client, so the game receives it as
    // a message and not by a direct change to its data.
    SocketClient::deliver({FamilyUpdate::id, sandbox::encode(FamilyUpdate{info})});
}

Work openingWith(size_t members) {
    return [members](benchmark::State& state) {
        Playing game;
        // The veteran's game has to run before the update is delivered, and the wait after it
        // gives the game time to take the update in before timing starts.
        game.step("start veteran");
        unionOf(members);
        game.step("wait 0.1");
        for (auto _ : state) {
            const Ref<Zan_LayerMemberManager> list = make<Zan_LayerMemberManager>(0);
            over(list);
            // The wait is a little longer than a frame at 60 a second, about 0.0167, so the time
            // covers the list on screen and not just its construction.
            game.step("wait 0.02");
            list->removeFromParent();
        }
    };
}

// The large union has ten times the members of the small one, so a cost that grew fully with the
// list would come out near 10.
const Ratio opening("Opening the union's members, 200 of them / 20", openingWith(200), openingWith(20), 3);

}  // namespace

}  // namespace bench
