// Offers the player's refill items when energy or tries have run out. Managers may include this.
#pragma once

#include "Game/items/data/ItemTables.h"

class Zan_LayerWindow;

class Vey_RechargeSystem {
public:
    /// Pushes the list over the parent. False when there is no parent or no item that may still be used
    /// today: the caller then offers a purchase.
    static bool showRechargeWndByType(ItemUseType kind, Zan_LayerWindow* parent);
};
