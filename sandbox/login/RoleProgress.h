// How far a player has come with making a role, which decides where the game login leads.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

struct RoleProgress {
    static constexpr auto name = "role-progress";
    bool hasRole = false;
    bool hasStarter = false;

    /// The sample players, who are named after their profiles, have both.
    void start(Player& player) { hasRole = hasStarter = profileNamed(player.account()).has_value(); }
    void fields(auto& io) { io(hasRole, hasStarter); }
};

}  // namespace sandbox
