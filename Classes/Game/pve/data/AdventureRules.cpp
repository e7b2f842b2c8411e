/*
 * Keeps each exploration mode as a boolean in the platform settings and answers two questions from
 * the values it is handed. Setting one mode leaves the other's key untouched, so a caller that
 * switches modes has to turn the other off itself.
 */
#include "Game/pve/data/AdventureRules.h"

#include "engine/platform/Settings.h"

namespace {

std::string_view settingOf(ExploreMode mode) {
    return mode == ExploreMode::automatic ? "autoGoDiscovery" : "onekeyGoDiscovery";
}

}  // namespace

bool isOn(ExploreMode mode) {
    return engine::settings().getBool(settingOf(mode));
}

void setOn(ExploreMode mode, bool on) {
    engine::settings().setBool(settingOf(mode), on);
}

bool isReadyToCollect(const Zan_ExplorerData& encounter, uint32_t now) {
    constexpr uint32_t coins = 20007;
    constexpr int64_t graceSeconds = 15;
    return encounter.type == EncounterType::levy &&
           (encounter.collectType != coins ||
            static_cast<uint32_t>(encounter.collectEndTime) <= now + graceSeconds);
}

// With two places unlocked the limit is 7: eight held encounters exceed it when foundOne is false,
// but not when it is true (8 > 8).
bool isOverCapacity(size_t held, int unlockedPlaces, bool foundOne) {
    constexpr int freePlaces = 5;
    return std::cmp_greater(held, freePlaces + unlockedPlaces + (foundOne ? 1 : 0));
}
