/*
 * Finds a feature's entrance in the function manager and binds it to a node.
 */
#include "Game/player/view/EntranceAnchor.h"

#include "Game/player/Vey_FunctionManager.h"

NSGameFunction::CCFunctionInterface* shownEntrance(int type) {
    auto* entrance = Vey_FunctionManager::getInstance()->queryFunctionByType(type);
    if (!entrance) logError("no entrance for feature {}", type);
    return entrance;
}

void placeEntrance(int type, Node& anchor) {
    // Without an entrance nothing is bound; the error is already logged.
    if (shownEntrance(type)) Vey_FunctionManager::getInstance()->bindEntry2Target(type, &anchor);
}
