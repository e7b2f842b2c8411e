// The aircraft of a Karos or Dragon war, and which of them is the player's.
#pragma once

#include "Game/raids/data/RaidRecords.h"

class CarlosRoster {
public:
    const std::map<RaidPlayerKey, Vey_Carlos_Player>& all() const { return players_; }
    Vey_Carlos_Player* find(RaidPlayerKey key);
    /// The player's aircraft on the map, or else what the server last said of it.
    Vey_Carlos_Player& mine();

    void setSelf(const Vey_Carlos_Player& self) { self_ = self; }
    void replace(const std::vector<Vey_Carlos_Player>& players) { players_ = byPlayerKey(players); }
    /// Passes over strangers, and answers whom it has updated.
    std::vector<RaidPlayerKey> update(const std::vector<Vey_Carlos_Player>& changes);

private:
    std::map<RaidPlayerKey, Vey_Carlos_Player> players_;
    Vey_Carlos_Player self_;
};
