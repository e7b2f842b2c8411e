// The picture and the name that every screen shows for a currency.
#pragma once

#include <string>

#include "Common/Engine.h"
#include "Game/player/data/Currency.h"

/// A currency without a picture changes nothing.
void showCurrencyIcon(Sprite* sprite, Currency currency);
const std::string& currencyName(Currency currency);
