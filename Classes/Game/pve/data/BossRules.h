// What the world bosses' screens work out from the records.
#pragma once

#include "Game/player/data/Vey_RewardView.h"
#include "Game/pve/data/BossEvent.h"
#include "Game/pve/data/Zan_EventData.h"

bool isFightRunning(const BossEvent& event, const Zan_EventData& boss);

/// In per cent; 0 for a boss without hit points.
float shareOfHp(uint64_t amount, uint64_t maxHp);
/// The same as "12.34%", cut and not rounded.
std::string cutShareText(uint64_t amount, uint64_t maxHp);
/// Which of the four bars shows that much: 0 for the fullest quarter.
size_t hpBarIndex(float percent);

/// 1 to 3.
int bossCardForm(int level);
/// The entries ahead of the first of an unknown kind.
RewardValues bossBoxRewards(const Vey_RewardView& box);
