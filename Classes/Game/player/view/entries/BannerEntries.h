// The banners of the world hub.
#pragma once

#include "Game/player/view/entries/Vey_NodeBannerEntry.h"
#include "Game/pve/data/BossEvent.h"

/// Sparkles while its world boss is out, which it checks every second on the boss's day.
class BossBanner : public Vey_NodeBannerEntry {
protected:
    BossBanner(int type, const BossEvent& event);

private:
    bool hasNews() const override;
    void watchBoss();

    BossEvent event_;
};

class Vey_NodeLLTowerEntrance : public BossBanner {
public:
    Vey_NodeLLTowerEntrance();
};

class Vey_NodeResearchInstituteEntry : public BossBanner {
public:
    Vey_NodeResearchInstituteEntry() : BossBanner(FunctionType::nanMan, nanManEvent) {}
};

/// Sparkles while a Hua Rong run can be begun.
class Vey_NodeAbssyEntry : public Vey_NodeBannerEntry {
public:
    Vey_NodeAbssyEntry();

private:
    bool hasNews() const override;
};

/// Sparkles while a king race is under way.
class Vey_PerfectRaceEntrance : public Vey_NodeBannerEntry {
public:
    Vey_PerfectRaceEntrance();

private:
    bool hasNews() const override;
};

/// Sparkles while the match is open and the player has tries left.
class Vey_Node3v3Entry : public Vey_NodeBannerEntry {
public:
    Vey_Node3v3Entry();

private:
    bool hasNews() const override;
};

/// Sparkles while the world king's war is open.
class Vey_NodeWorldWarEntry : public Vey_NodeBannerEntry {
public:
    Vey_NodeWorldWarEntry();

private:
    bool hasNews() const override;
};

/// Sparkles while the player has attacks left.
class Vey_NodeStoneWarEntry : public Vey_NodeBannerEntry {
public:
    Vey_NodeStoneWarEntry();

private:
    bool hasNews() const override;
};
