// What the stone war says about buying attacks, where a toast will not do.
#pragma once

#include <functional>

#include "Game/pvp/data/StoneWarMessages.h"

void offerAttackTimes(const PlunderTimesOffer& offer, std::function<void()> buy);
/// Confirms the purchase, or offers the recharge that would allow it.
void showBuyAttackTimeResult(const PlunderBuyAttackTimeResult& reply);
