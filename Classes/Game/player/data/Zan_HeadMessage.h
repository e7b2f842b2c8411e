// A broadcast as the runs of coloured text that make its line.
#pragma once

#include <optional>

#include "Common/Engine.h"
#include "Game/player/data/BroadcastMessages.h"

struct HeadRun {
    std::string text;
    /// Without a colour or a quality, the run has the header's colour.
    std::optional<Color> color;
    /// An entry of "quality.xml".
    std::optional<int> quality;
};

/// Empty for a broadcast that has nothing to show.
using Zan_HeadMessage = std::vector<HeadRun>;

inline constexpr Color broadcastHighlight{255, 99, 0};

Zan_HeadMessage lineOf(const BroadcastText& broadcast);
Zan_HeadMessage lineOf(const BroadcastNotice& broadcast);
Zan_HeadMessage lineOf(const BroadcastTemplate& broadcast);
Zan_HeadMessage lineOf(const BroadcastItemFound& broadcast);
Zan_HeadMessage lineOf(const BroadcastReward& broadcast);
Zan_HeadMessage lineOf(const BroadcastEvolved& broadcast);
Zan_HeadMessage lineOf(const BroadcastRefined& broadcast);
