/*
 * Keeps a war's aircraft by player key, together with a separate record of the player's own.
 */
#include "Game/raids/data/CarlosRoster.h"

#include "Common/Lookup.h"

Vey_Carlos_Player* CarlosRoster::find(RaidPlayerKey key) {
    return valueAt(players_, key);
}

// Refers either to the map's entry or to self_, so the reference should not be held across
// replace(), which rebuilds the map.
Vey_Carlos_Player& CarlosRoster::mine() {
    Vey_Carlos_Player* onMap = find(self_.key());
    if (!onMap) return self_;
    // The camp is still asked for once the map is gone.
    self_.type = onMap->type;
    return *onMap;
}

// Existing entries are overwritten whole; the returned keys follow the order of the changes.
std::vector<RaidPlayerKey> CarlosRoster::update(const std::vector<Vey_Carlos_Player>& changes) {
    std::vector<RaidPlayerKey> updated;
    for (const Vey_Carlos_Player& change : changes) {
        if (Vey_Carlos_Player* player = find(change.key())) {
            *player = change;
            updated.push_back(change.key());
        }
    }
    return updated;
}
