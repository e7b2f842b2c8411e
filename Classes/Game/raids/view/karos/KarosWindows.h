// How the Karos raid's windows open one another, each in the main scene's sub-layer slot.
#pragma once

#include <cstdint>
#include <vector>

struct Vey_Carlos_Rank_Dtl;

void showKarosMap();
/// The rob window of a mine that the manager knows.
void showKarosRobWindow(int8_t mineID);
/// The team chat on the war's statistics, once the war is over.
void showKarosWarReport(const std::vector<Vey_Carlos_Rank_Dtl>& ranks);
