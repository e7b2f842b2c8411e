// The pop-up of a chest: it shows what is inside, and lets a player who has earned it claim it.
#pragma once

#include <functional>
#include <string>

#include "Game/player/data/RewardTempleteValue.h"

struct Chest {
    std::string title;
    /// Without them nothing opens.
    const RewardValues* rewards = nullptr;
    bool earned = false;
    bool claimed = false;
    /// Sends the request. The pop-up can outlive a window: see `guarded`.
    std::function<void()> onClaim;
};

/// At once, ahead of whatever waits in the modal dialog queue.
void showChest(const Chest& chest);
