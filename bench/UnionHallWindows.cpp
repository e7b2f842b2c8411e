// Opens the union's hall, its bar's windows, the list of unions, the rankings, the log and worship.
#include "Game/battle/view/results/Zan_LayerUnionOrzResult.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"
#include "Game/union/view/joining/Zan_LayerCreateUnionList.h"
#include "Game/union/view/log/Vey_LayerUnionLog.h"
#include "Game/union/view/manage/Zan_LayerUnionManager.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "Game/union/view/ranking/Zan_LayerUnionRankShow.h"
#include "Game/union/view/worship/Zan_LayerUnionOrz.h"
#include "bench/WindowOpeners.h"

namespace bench {

// The member manager is listed twice, with 0 and with 1 as its argument. The second name has a
// suffix because the bench keeps its times by opener name, and the two could otherwise be taken
// for one. Zan_LayerUnionCommand::open takes no helper, as it brings up its window itself.
std::vector<WindowOpener> unionWindows() {
    // The log's opener captures this entry by value: it runs after this function has returned,
    // when a reference would point to a dead local.
    const Vey_FamilyLogDtl entry{.roleName = "白露", .type = 1002, .secondText = "青岚"};
    // Lists get their length here and not from the game: ten default members for the check list,
    // twelve copies of the entry for the log.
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

}  // namespace bench
