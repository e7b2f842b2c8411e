/*
 * Runs a small note window whose button sends the player on to the race, passing the window itself
 * along. regestRaceInfo() sets up a listener, and the reply it waits for leads to goNormalLayer().
 */
#include "Game/pvp/race/view/Zan_Layerkingrule.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/MainSceneMessages.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/ui/Zan_Message.h"

Zan_Layerkingrule::Zan_Layerkingrule() {
    setWndccb("ccbfiles/gui_event_kingrule.ccbi");
}

void Zan_Layerkingrule::bind(LayoutBinder& layout) {
    layout.button("onCloseClick", [this] {
        logInfo("onCloseClick");
        popLayer(Reset::no);
    });
    layout.button("onGotoKingBattleClick", [this] {
        logInfo("onGotoKingBattleClick");
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::kingRace, this);
    });
}

void Zan_Layerkingrule::regestRaceInfo() {
    onArrival({raceInfoReplyId}, [this] { sc_race_info(); });
}

void Zan_Layerkingrule::sc_race_info() {
    // One arrival is enough: a listener left on would open the race's window again at each later
    // reply.
    stopListening(raceInfoReplyId);
    Zan_Message::removeALLMessage();
    if (auto* race = findEntrance<Vey_PerfectRaceInterface>()) race->goNormalLayer();
}
