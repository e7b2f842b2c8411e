// The airport's button. Its mark shows while the player is queued, in a match room or at war in a raid.
#pragma once

#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"

class Vey_FlyEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_FlyEntry();

private:
    bool hasNews() const override;
};
