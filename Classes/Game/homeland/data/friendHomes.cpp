/*
 * Offers friends' homes through the homeland entrance, which is looked up anew on each call.
 */
#include "Game/player/data/friendHomes.h"

#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/player/Vey_FunctionManager.h"

namespace {

Vey_HomeLandInterface* homeland() {
    // Null when the lookup yields nothing or an object of another class; both callers check for
    // it.
    return dynamic_cast<Vey_HomeLandInterface*>(
        Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::homeland));
}

}  // namespace

bool friendHomeShown(uint16_t level) {
    const Vey_HomeLandInterface* entrance = homeland();
    return entrance && entrance->isOpened() && level >= entrance->getConfigure().getLimitLevel();
}

void visitFriendHome(uint32_t roleID) {
    if (Vey_HomeLandInterface* entrance = homeland()) entrance->goFriendStead(roleID);
}
