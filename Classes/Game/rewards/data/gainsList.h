// Rewards by name, and as the rows of a gains list. Managers may include this.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/Zan_MessageList.h"

/// The name of the reward's item or monster template; empty without one.
std::string templateName(const RewardTempleteValue& reward);
/// Its star, by which its name is coloured; 0 without a template.
int templateStar(const RewardTempleteValue& reward);

/// The pattern takes a name and an amount. A reward without a template gets an empty row.
Zan_MessageDetails gainsList(std::string_view pattern, const RewardValues& rewards);
