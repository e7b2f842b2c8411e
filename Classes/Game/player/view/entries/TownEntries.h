// The entrance buttons of the home page's features.
#pragma once

#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"
#include "Game/player/view/entries/Vey_NodeHoverEntry.h"

/// Marked until it is next redrawn.
class Vey_NodeActivatyEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeActivatyEntry();
};

class Vey_NodeComposeEntry : public Vey_FunctionEntranceWnd {
public:
    // The type picks the row of the function table, and with it the icon, the name plate and the
    // need level. With neither hasNews nor getCount overridden, no mark or badge shows.
    Vey_NodeComposeEntry() : Vey_FunctionEntranceWnd(FunctionType::compose) {}
};

class Vey_EnchantEntry : public Vey_FunctionEntranceWnd {
public:
    // Listens for a new level only if it is locked when built.
    Vey_EnchantEntry() : Vey_FunctionEntranceWnd(FunctionType::enchant) {}
};

class Vey_ResolveEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_ResolveEntry() : Vey_FunctionEntranceWnd(FunctionType::resolve) {}
};

class Vey_NodeNormalShopEntry : public Vey_FunctionEntranceWnd {
public:
    // A tap on the open shop goes through the inherited open().
    Vey_NodeNormalShopEntry() : Vey_FunctionEntranceWnd(FunctionType::shop) {}
};

class Vey_NodeEquipEntry : public Vey_NodeHoverEntry {
public:
    // Takes its look and its handling of taps from the hover style, unlike the buttons above.
    Vey_NodeEquipEntry() : Vey_NodeHoverEntry(FunctionType::equipmentList) {}
};

class Vey_NodeSpriteRoomEntry : public Vey_NodeHoverEntry {
public:
    Vey_NodeSpriteRoomEntry() : Vey_NodeHoverEntry(FunctionType::monsterList) {}
};
