// The buttons in the strip of the activity hub.
#pragma once

#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"

class Vey_NodeLevelMatchEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeLevelMatchEntry() : Vey_NodeSubActivatyEntry(FunctionType::levelMatch) {}
};

class Vey_TurnTableEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_TurnTableEntry() : Vey_NodeSubActivatyEntry(FunctionType::turnTable) {}
};

/// Counts the coin purchases left today.
class Vey_NodeChangeCoinEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeChangeCoinEntry();

private:
    int getCount() const override;
};

/// Counts the free tries of the king's treasure.
class Vey_NodeDemonTreasureEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeDemonTreasureEntry();

private:
    int getCount() const override;
};

/// Sparkles while a gift of energy waits that the player has not looked at.
class Vey_NodeRecoveryEnergyEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeRecoveryEnergyEntry() : Vey_NodeSubActivatyEntry(FunctionType::energyRecovery) { pollNews(1); }

private:
    bool hasNews() const override;
};

/// Opens at any level, and has the hub drop it once its event has ended.
class Vey_NodeDedovodadeEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeDedovodadeEntry();

    void onEntranceClicked() override { open(); }
};

/// One of the activities that the server configures.
class Vey_NodeConfigActivatyEntry : public Vey_NodeSubActivatyEntry {
public:
    explicit Vey_NodeConfigActivatyEntry(uint16_t activityID);

    void onEntranceClicked() override;

private:
    uint16_t activityID_;
};
