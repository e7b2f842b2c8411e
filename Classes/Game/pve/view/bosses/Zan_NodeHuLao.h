// The world boss that is either being fought or being waited for.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/pve/view/bosses/BossScreen.h"

class Zan_NodeHuLao : public BossScreen, public Voiced<Voice::huLao> {
public:
    Zan_NodeHuLao();

private:
    void showPhase() override;
};
