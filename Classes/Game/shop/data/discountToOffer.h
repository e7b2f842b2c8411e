// Which discount the main scene offers by itself after a login.
#pragma once

#include <cstdint>
#include <string>

#include "Game/shop/data/Vey_DiscountManager.h"

/// The one that ends first, if the player can still use it and has not declined it for good; else null.
const p_activity_unit* discountToOffer(const Vey_DiscountManager& discounts, uint32_t roleId, uint32_t now);
