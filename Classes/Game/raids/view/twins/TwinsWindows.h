// How the Twins raid's windows open one another.
#pragma once

#include <vector>

struct Vey_Twins_Rank_Del;
class Zan_LayerWindow;

void showTwinsMap();
void openTwinsFight(int bossID);
void openTwinsDamage(Zan_LayerWindow& host, const std::vector<Vey_Twins_Rank_Del>& ranks);
/// The box of a victory, or the notice of a time-out.
void openTwinsEnd();
