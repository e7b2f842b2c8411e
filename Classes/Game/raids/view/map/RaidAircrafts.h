// The aircraft of each raid: one RaidAircraft and a description of what the raid does differently.
#pragma once

#include "Game/raids/view/map/RaidAircraft.h"

extern const RaidAircraftLook karosAircraft, dragonAircraft, galacticaAircraft, twinsAircraft;

class Vey_NodeKarosAirCraft : public RaidAircraft {
public:
    Vey_NodeKarosAirCraft() : RaidAircraft(karosAircraft) {}
};

class Vey_NodeDragonAirCraft : public RaidAircraft {
public:
    Vey_NodeDragonAirCraft() : RaidAircraft(dragonAircraft) {}
    /// The own aircraft has reached its island, or rests there: look at the boss, or activate.
    void toDetail();
};

class Vey_NodeGalactiaAirCraft : public RaidAircraft {
public:
    Vey_NodeGalactiaAirCraft() : RaidAircraft(galacticaAircraft) {}
};

class Vey_NodeTwinsAIrCraft : public RaidAircraft {
public:
    Vey_NodeTwinsAIrCraft() : RaidAircraft(twinsAircraft) {}
};
