// The banners of the world hub's bosses and of the Hua Rong run.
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
