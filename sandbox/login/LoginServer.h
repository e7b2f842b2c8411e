// Which of the game servers the player last logged in to. All of them are this one process, so the features
// that place the player's things on a server ask here.
#pragma once

#include <cstdint>

namespace sandbox {

struct LoginServer {
    static constexpr auto name = "login-server";
    /// The first server until the player logs in.
    uint16_t id = 1;
    void fields(auto& io) { io(id); }
};

/// Whether the server list marks the server as under maintenance.
bool isUnderMaintenance(uint16_t serverId);

}  // namespace sandbox
