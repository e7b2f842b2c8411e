// The order of a war's statistics, as the team chat's report page shows them.
#pragma once

#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"

/// By score, then kills, then what was gathered, then level; each the higher first.
void sortKarosReport(std::vector<Vey_Carlos_Rank_Dtl>& rows);
/// By score, then kills, then level; each the higher first.
void sortGalacticaReport(std::vector<Vey_Galactica_Rank_Dtl>& rows);

/// How a player's report tells one of his fights, in its colour, from the side of the player looked at.
struct RaidFightLine {
    std::string text;
    Color colour;
};
RaidFightLine describeRaidFight(const Vey_Carlos_Replay_Dtl& fight, std::string_view lookedAtName);
