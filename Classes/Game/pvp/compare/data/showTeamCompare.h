// Opens the team comparison over the running scene, for the managers whose replies carry a team.
#pragma once

#include "Game/player/data/Zan_DataTeamCompare.h"

/// `team3v3` has the shown trainer's cards ask for his 3v3 team.
void showTeamCompare(Zan_DataTeamCompare shown, bool team3v3);
/// The world king's: its cards ask through the world king.
void showWorldKingCompare(Zan_DataTeamCompare shown);
/// The same, with the player's own team as the battlefield holds it.
void showWorldKingCompare(Zan_DataTeamCompare shown, Zan_DataTeamCompare own);
