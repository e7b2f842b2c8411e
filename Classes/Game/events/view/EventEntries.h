// The home page's buttons of the emperor, the tasks, the achievements and the daily sign-in.
#pragma once

#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"
#include "Game/player/view/entries/Vey_NodeHoverEntry.h"

/// Marked while the emperor awaits the player's sign-in. It fetches the emperor's monsters before it opens.
class Vey_NodeSpriteKingEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeSpriteKingEntry() : Vey_FunctionEntranceWnd(FunctionType::emperor) {}

private:
    bool hasNews() const override;
    void open() override;
    void fetchMonstersAndOpen(uint32_t kingID);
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

/// Shows a 1 until today's sign-in reward is taken, on a calendar page that reads the server's date.
class Vey_DailyEntry : public Vey_NodeHoverEntry {
public:
    Vey_DailyEntry();

protected:
    void onResetWnd() override;

private:
    int getCount() const override;

    Label* month_ = nullptr;
    Label* day_ = nullptr;
};
