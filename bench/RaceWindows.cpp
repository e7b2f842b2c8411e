// Opens the king race's windows through its entrance, as the race's own buttons do.
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/view/RaceFinalsWindows.h"
#include "Game/pvp/race/view/Zan_Layerkingrule.h"
#include "bench/WindowOpeners.h"

namespace bench {
namespace {

// Dereferences what findEntrance returns without a check, so the race's entrance must exist before
// an opener that calls this runs.
Vey_PerfectRaceInterface& race() {
    return *findEntrance<Vey_PerfectRaceInterface>();
}

// A sample final of three rounds, with as many record ids as results; the results 1, 1, 0 hold
// both values, so the window has both to show.
Vey_RaceRecord finalsFight() {
    return {.atkName = "青岚", .defName = "半夏", .recordUIDs = {1, 2, 3}, .roundResults = {1, 1, 0}};
}

}  // namespace

// Building the list opens nothing: each lambda asks the entrance for its dialog when it is called,
// so a new dialog comes with every call.
std::vector<WindowOpener> raceWindows() {
    return {
        {"Vey_LayerPerfectRaceApply", [] { mainSceneShows(race().createApplyDialog()); }},
        {"Vey_LayerPerfectRaceMain", [] { mainSceneShows(race().createFunctionDialog()); }},
        {"Vey_LayerPerfectRaceRule", [] { mainSceneShows(race().createRuleDialog()); }},
        {"Vey_LayerGroupPlayerList", [] { mainSceneShows(race().createGroupPlayerDialog(3)); }},
        {"Vey_LayerGroupHistoryRecord", [] { mainSceneShows(race().createGroupRecordDialogByGroupID(3)); }},
        {"Vey_LayerGroupRecordLive", [] { mainSceneShows(race().createGroupLivingDialog()); }},
        {"Vey_LayerFinalRecordLive", [] { mainSceneShows(race().createFinalLivingDialog()); }},
        {"Vey_LayerFinalHistoryRecord",
         [] {
             auto window = make<Vey_LayerFinalHistoryRecord>(finalsFight());
             // This window is made here and not by the entrance, so it gets its data source by
             // hand, and before it is shown.
             window->setDataSource(&race());
             mainSceneShows(window);
         }},
        {"Vey_LayerSelfRaceRecord", [] { over(race().createSelfRaceRecordDialog()); }},
        {"Vey_LayerRaceGuess", [] { over(race().createGuessDialog()); }},
        {"Zan_Layerkingrule", [] { over(make<Zan_Layerkingrule>()); }},
    };
}

}  // namespace bench
