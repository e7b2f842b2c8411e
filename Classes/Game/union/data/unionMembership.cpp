#include "Game/player/data/unionMembership.h"

#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/Zan_UnionManager.h"

bool inUnion() {
    return Zan_UnionManager::getInstance()->hasUnion();
}

UnionKickNews::UnionKickNews(std::function<void()> kicked) {
    // The other members hear of a kick under the same id, and a refused kick comes back to the one who asked.
    listen<FamilyKickResult>([kicked = std::move(kicked)](const FamilyKickResult& push) {
        if (push.succeeded() && !inUnion()) kicked();
    });
}
