// The buttons of the command bar.
#pragma once

#include "Game/player/view/entries/Vey_NodeCommandEntrance.h"

class Vey_NodeHomeEntry : public Vey_NodeCommandEntrance {
public:
    Vey_NodeHomeEntry() : Vey_NodeCommandEntrance(FunctionType::home) {}
};

class Vey_NodeFormationEntry : public Vey_NodeCommandEntrance {
public:
    Vey_NodeFormationEntry() : Vey_NodeCommandEntrance(FunctionType::lineUp) {}
};

/// Marked while the bag holds something new.
class Vey_NodePackageEntry : public Vey_NodeCommandEntrance {
public:
    Vey_NodePackageEntry();

private:
    bool hasNews() const override;
};

/// Marked while a feature of the world hub has something to do.
class Vey_NodeBigWorldEntry : public Vey_NodeCommandEntrance {
public:
    Vey_NodeBigWorldEntry();

private:
    bool hasNews() const override;
    void open() override { goFunction(); }
};

/// The campaign's button: it counts the player's energy, and never changes its look.
class Vey_AbsolvedEntranceWnd : public Vey_NodeCommandEntrance {
public:
    Vey_AbsolvedEntranceWnd();

private:
    int getCount() const override;
    void onResetWnd() override { showNews(); }
};

/// The adventure's button: it counts the tries that are left.
class Vey_AdventureEntranceWnd : public Vey_NodeCommandEntrance {
public:
    Vey_AdventureEntranceWnd();

private:
    int getCount() const override;
};
