// The rows of the finals' list pop-ups: a group's players, or the flattened lines of a list of rounds.
// Each keeps the list it shows, so a newer reply replacing it in the manager changes no open pop-up.
#pragma once

#include <optional>

#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/tournament/Vey_LayerGroupInfo.h"

/// The players' rows.
GroupInfoRows finalsPlayerRows(FinalsPlayers players);
/// A round without lines adds none.
GroupInfoRows finalsRecordRows(const std::vector<p_alien_finals_round_record>& rounds);
