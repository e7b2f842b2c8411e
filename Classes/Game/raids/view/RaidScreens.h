// How the four raids' windows differ. The airport, the ready dialog, the sign-up window, the cartoons, the
// countdowns and the team chat are each one implementation that reads its raid's row here; every raid keeps
// its own class names as thin fronts. The protocol's ids and result texts are in the RaidDescription of
// the raid's manager; this holds what only the screens need.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/raids/data/RaidRecords.h"

#include <string_view>

struct RaidScreens {
    RaidKind kind{};

    // The airport's entry of the raid.

    /// The row of the level restrictions that gives the raid's unlock level.
    int restriction = 0;
    /// Told, with the level, to a player below it.
    TextId lockedText;
    /// The airport's members: the entry, which holds the state effect, and its lock cover.
    std::string_view airportEntry, airportLock;
    /// How long the airport waits for the raid's info reply; 0 for no wait box. Negative: it asks for none.
    float infoWait = 0;

    // The ready dialog of the match room.

    std::string_view readyLayout;
    int readySlots = 0;
    /// Empty where the layout has no title.
    std::string_view readyTitle;
    /// The slots are two halves: the other camp first, the player's own from the middle on.
    bool readyByCamp = false;
    /// The layout's name for the cancel button's selector.
    std::string_view readyCancelSelector = "OnCancelClick";

    // The sign-up window.

    std::string_view signLayout;
    /// The rule window of the raid's help button.
    int ruleType = 0;
    /// What the window adds to the manager's text when a sign-up puts the party in the queue.
    ResultTexts joinedToasts;

    // The cartoons and the countdown before the war.

    std::string_view openLayout;
    /// The opening takes the touches meant for the screen under it.
    bool openBlocksTouches = false;
    std::string_view countLayout;
    /// The countdown's layout where it counts to a moment and not to a war.
    std::string_view plainCountLayout;
    std::string_view beginLayout;
    /// How long a war lasts once it has begun; before that the map counts down.
    int warSeconds = 0;
    /// At exactly ten seconds left the countdown shows 9, not 0.
    bool countShowsNineAtTen = false;
    /// The begin cartoon tells the map to take away what it shows before the war.
    bool beginEndsPreparation = false;

    // The team chat.

    std::string_view chatLayout;
    /// The chat's lines are those of the boss raids, which name islands.
    bool chatNamesIslands = false;
};

const RaidScreens& raidScreens(RaidKind kind);

/// The level at which the raid opens; 0 when the table has no row for it, which leaves it open.
int raidUnlockLevel(RaidKind kind);

/// The effect over a raid's airport entry that tells the player's stage in it; empty for none.
std::string_view raidStageEffect(bool inWar, bool signedUp, bool inRoom);
