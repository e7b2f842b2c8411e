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
    Vey_NodeComposeEntry() : Vey_FunctionEntranceWnd(FunctionType::compose) {}
};

class Vey_EnchantEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_EnchantEntry() : Vey_FunctionEntranceWnd(FunctionType::enchant) {}
};

class Vey_ResolveEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_ResolveEntry() : Vey_FunctionEntranceWnd(FunctionType::resolve) {}
};

class Vey_NodeNormalShopEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeNormalShopEntry() : Vey_FunctionEntranceWnd(FunctionType::shop) {}
};

/// Marked while a machine can be sown or harvested.
class Vey_NodeHomeLandEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeHomeLandEntry() : Vey_FunctionEntranceWnd(FunctionType::homeland) {}

private:
    bool hasNews() const override;
};

/// Marked while the emperor awaits the player's sign-in. It fetches the emperor's monsters before it opens.
class Vey_NodeSpriteKingEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeSpriteKingEntry() : Vey_FunctionEntranceWnd(FunctionType::emperor) {}

private:
    bool hasNews() const override;
    void open() override;
    void fetchMonstersAndOpen(uint32_t kingID);
};

class Vey_NodeEquipEntry : public Vey_NodeHoverEntry {
public:
    Vey_NodeEquipEntry() : Vey_NodeHoverEntry(FunctionType::equipmentList) {}
};

class Vey_NodeSpriteRoomEntry : public Vey_NodeHoverEntry {
public:
    Vey_NodeSpriteRoomEntry() : Vey_NodeHoverEntry(FunctionType::monsterList) {}
};

/// Counts the tasks whose reward can be claimed.
class Vey_NodeTaskEntry : public Vey_NodeHoverEntry {
public:
    Vey_NodeTaskEntry();

private:
    int getCount() const override;
};

/// Counts the achievements whose reward can be claimed.
class Vey_AchievementEntry : public Vey_NodeHoverEntry {
public:
    Vey_AchievementEntry() : Vey_NodeHoverEntry(FunctionType::achievements) {}

private:
    int getCount() const override;
};

/// Shows a 1 until today's sign-in reward is taken.
class Vey_DailyEntry : public Vey_NodeHoverEntry {
public:
    Vey_DailyEntry();

private:
    int getCount() const override;
};
