// What the reward windows of the raids against bosses do alike.
#pragma once

#include "Game/raids/data/RaidMessages.h"

class Zan_LayerWindow;

/// The records of a reply as one list.
RewardValues rewardValuesOf(const std::vector<Zan_RewardData>& rewards);
/// Closes the wait box and shows what an opened box held, and once that is closed the gain lines; false
/// when the box stayed shut.
bool showOpenedBox(Zan_LayerWindow& window, const BossRaidOpenBoxReply& reply);
/// From a finished war to the home page, with the command bar back.
void leaveWarForHome();
