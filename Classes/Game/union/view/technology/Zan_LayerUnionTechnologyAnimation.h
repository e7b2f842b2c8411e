// Listens, over every screen of the main scene, for a technology of the player's union going up a level and
// for the union's own level-ups, and opens the notice of each.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionTechnologyMessages.h"

class Zan_LayerUnionTechnologyAnimation : public Zan_LayerWindow {
public:
    static constexpr float unlockDelaySeconds = 1;

    Zan_LayerUnionTechnologyAnimation();

    uint16_t getUnionLevel() const { return unionLevel_; }

private:
    void onLevelUp(const FamilyTekLevelUp& push);
    void onUnionLevelUp(const FamilyLevelUp& push);

    uint16_t unionLevel_ = 0;
};
