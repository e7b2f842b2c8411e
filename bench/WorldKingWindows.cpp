// Opens the world king's windows through its entrance, as the battlefield's own buttons do.
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/view/WorldKingDialogs.h"
#include "bench/WindowOpeners.h"

namespace bench {
namespace {

Vey_WorldKingInterface& king() {
    return *findEntrance<Vey_WorldKingInterface>();
}

}  // namespace

std::vector<WindowOpener> worldKingWindows() {
    return {
        {"Vey_LayerWorldKingJoin", [] { mainSceneShows(king().createJoinDialog()); }},
        {"Vey_LayerWorldKingMain", [] { mainSceneShows(king().createFunctionDialog()); }},
        {"Vey_LayerWorldKingGuess", [] { over(king().createGuessDialog()); }},
        {"Vey_LayerWorldKingBuyTimes", [] { over(make<Vey_LayerWorldKingBuyTimes>()); }},
    };
}

}  // namespace bench
