/*
 * Turns two server pushes into notices on top of the current screen, as long as the player has a
 * union. A technology's level-up opens its notice at once, while the union's own level-up waits
 * for a timer.
 */
#include "Game/union/view/technology/Zan_LayerUnionTechnologyAnimation.h"

#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/technology/UnionTechnologyNotice.h"

namespace {

bool hasUnion() {
    return Zan_UnionManager::getInstance()->getInfo().isHasUnion;
}

}  // namespace

Zan_LayerUnionTechnologyAnimation::Zan_LayerUnionTechnologyAnimation() {
    listen(&Zan_LayerUnionTechnologyAnimation::onLevelUp);
    listen(&Zan_LayerUnionTechnologyAnimation::onUnionLevelUp);
}

void Zan_LayerUnionTechnologyAnimation::onLevelUp(const FamilyTekLevelUp& push) {
    if (!hasUnion() || push.result != 1) return;
    pushLayer(Zan_LayerUnionTechnologyUpLevel::create(push.tekID, static_cast<uint16_t>(push.tekLevel)),
              Push::onTop);
}

void Zan_LayerUnionTechnologyAnimation::onUnionLevelUp(const FamilyLevelUp& push) {
    if (!hasUnion()) return;
    unionLevel_ = push.value;
    // The level is read from the member when the timer fires, so a later push within the delay
    // replaces the earlier level.
    timers().once("unlock", unlockDelaySeconds, [this] {
        // With nothing unlocked the notice would close itself as soon as it was drawn.
        if (Vey_UnionTechnologyConfig::getInstance()->getArrayByUnionLevel(unionLevel_).empty()) return;
        pushLayer(Zan_LayerUnionTechnologyUnlock::create(unionLevel_), Push::onTop);
    });
}
