// Another player's team, as the comparison scene shows it.
#pragma once

#include <string>
#include <vector>

#include "Game/player/data/Vey_GerView.h"

struct Zan_DataTeamCompare {
    uint32_t roleID = 0;
    std::string name;
    uint16_t roleLevel = 0;
    uint64_t roleFightPower = 0;
    std::vector<Vey_GerView> team;

    void fields(auto& io) { io(roleID, name, roleLevel, roleFightPower, team); }
};
