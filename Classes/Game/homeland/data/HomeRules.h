// The homeland's arithmetic: growth, yields, chances, stage needs and the orders of lists, as plain
// functions that the windows call and the tests check without a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "engine/core/Geometry.h"

struct Zan_DataFriend;
struct Vey_HomeLandFunctionData;
struct Vey_HomeLandFunctionUpdateNeed;
struct Vey_HomeLandStateData;

// The field.

/// How far a crop has grown, from just above 0 to 1, for a growth of `total` seconds with `remaining`
/// left. A growth of no length counts as just begun.
float growthProgress(int64_t total, int64_t remaining);
/// The text beside the bar: "37.50%".
std::string growthProgressText(int64_t total, int64_t remaining);

/// The home buildings' bonus, in per cent: half of the building's level times the stage.
int buildingBonusPercent(int buildingLevel, int stage);

/// What a harvest brings: the base with every bonus in per cent, then the union's technology in
/// ten-thousandths, when it has one (`technology` above 0).
int64_t harvestTotal(int64_t base, int monsterPercent, int energyPercent, int buildingPercent,
                     int technology);

/// Whether the day of `now` comes after that of `last`, in the device's zone. Dates, not days of the year, so
/// that a new year counts.
bool isNewDay(uint32_t last, uint32_t now);

/// Those with crops to collect first, each group by level, the highest first; equals keep their order.
std::vector<const Zan_DataFriend*> orderFriends(std::vector<const Zan_DataFriend*> friends);

// Compose.

/// How many composes the bag affords: owned / need, 0 for a recipe that needs nothing, and at most what a
/// count of the dialog can hold.
int composeMaximum(int64_t owned, int need);
/// Stones that one resolve request may carry, so that its frame stays within its 16-bit length.
inline constexpr int mostStonesResolved = 7000;

// Bounty tasks.

/// The colours of qualities 1 to 7; none for the others, which keep the layout's.
std::optional<engine::Color> taskQualityColor(int quality);
/// The edge that keeps a quality's colour readable on a row: dark under the white of quality 1, light under
/// the others, of which the blues and purples are dark.
engine::Color taskQualityEdge(int quality);

/// The countdown of a task, in the form of its state: "(01:02:03)" for a task under way, "01:02:03 后失效"
/// for one that waits for a fighter; with days in front when more than a day is left.
std::string taskCountdownText(int64_t remaining, bool expires);

/// One monster sent against one target.
struct TaskFighter {
    int rank = 0;
    int level = 0;
    /// 0 when the monster's template is missing.
    int star = 0;
    /// 1 when the monster restrains the target, 2 when the target restrains it, else 0.
    int restrain = 0;
    bool hasTemplates = true;
};

/// The chance of success of a task, in per cent from 0 to 100. The base comes from `roleLevel`; with no
/// fighter the chance is 0.
float taskChance(int roleLevel, int taskLevel, int targetCount, const std::vector<TaskFighter>& fighters);
engine::Color taskChanceColor(float chance);

// Moteng.

/// A Moteng level is open to the player at both levels.
inline bool isMotengLevelOpen(int roleLevel, int motengLevel, int needRoleLevel, int needMotengLevel) {
    return roleLevel >= needRoleLevel && motengLevel >= needMotengLevel;
}
/// "01:02:05".
std::string motengTimeLeft(int64_t remaining);

// Stages.

/// How far one need of a stage is met. A building need counts the building's level, an item need the
/// player's homeland points.
struct StageNeedView {
    bool isBuilding = false;
    /// Null when the need names a building that the stage lacks.
    const Vey_HomeLandFunctionData* building = nullptr;
    int have = 0;
    int need = 0;
    /// What raising the building by one level costs; none at a level that the table lacks.
    std::optional<int> price;
    bool complete = false;
    /// A building below the level, with the points for its next level.
    bool canRaise = false;
};

StageNeedView viewStageNeed(const Vey_HomeLandStateData& stage, const Vey_HomeLandFunctionUpdateNeed& need,
                            uint32_t homelandPoints);
