// What a talent offers the player at a moment, and what stands in the way of its next level.
#pragma once

#include <optional>

#include "Common/text/ResultText.h"
#include "Game/player/data/TalentTree.h"

/// The top level while its study runs; otherwise null.
const Zan_NaturePointData* runningStudy(const Zan_NatureTemplete& talent, uint32_t now);

struct TalentOutlook {
    enum class Stage { locked, notLearned, studying, learned, full };

    Stage stage = Stage::locked;
    /// The level in effect and the one to come; either may be null.
    const Zan_NaturePointData* current = nullptr;
    const Zan_NaturePointData* next = nullptr;

    /// Whether the next level is still to be paid for.
    bool hasCost() const { return stage == Stage::notLearned || stage == Stage::learned; }
    int itemsNeeded() const { return hasCost() ? next->updateNeed : 0; }
    /// During a study, the same button finishes it.
    bool canStudy() const { return stage != Stage::locked && stage != Stage::full; }
    bool canTakeBack() const { return stage != Stage::locked && stage != Stage::notLearned; }
};

TalentOutlook talentOutlook(const Zan_NatureTemplete& talent, bool unlocked, uint32_t now);

/// What the player is told instead of asking the server. A first level, and a study that runs, are the
/// server's to judge.
std::optional<TextId> studyRefusal(const Zan_NatureTemplete& talent, int restPoints, int64_t itemsOwned,
                                   uint32_t now);
