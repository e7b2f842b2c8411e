// The banners of the world hub's fights between players.
#pragma once

#include "Game/player/view/entries/Vey_NodeBannerEntry.h"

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
