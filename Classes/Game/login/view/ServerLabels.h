// The three labels that describe a game server, on the login screen and in the list of servers.
#pragma once

#include "Game/player/data/Zan_ServerList.h"
#include "Game/ui/view/LayoutBinder.h"

struct ServerLabels {
    /// Null blanks them.
    void show(const ServerEntry* server) const;

    Member<Label> zone, name, status;
};
