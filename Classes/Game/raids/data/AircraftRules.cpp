/*
 * Works out the aircraft panel's choices and layout from plain numbers, without touching any state
 * or window.
 */
#include "Game/raids/data/AircraftRules.h"

#include <algorithm>
#include <cmath>

// With level 10 and special offset 2, picking 12 sends 12 and picking 11 sends nothing.
std::optional<int> aircraftPickToSend(int picked, int level, int specialOffset, int chosenOffset) {
    const int offset = picked - level;
    if (offset < 0 || offset == chosenOffset) return std::nullopt;
    if (offset == 0 || offset == specialOffset) return picked;
    return std::nullopt;
}

// A last step shorter than 1 counts as rest. With pages 100 wide and page 1 current, a row let go
// at -125 goes to page 2 if moving but stays if at rest, where it must pass -150.
int aircraftPageAfterRelease(float x, float pageWidth, int current, float lastStep, int pages) {
    constexpr float turnShare = 0.2f, restShare = 0.5f;
    const bool atRest = std::trunc(lastStep) == 0;
    int page = current;
    if (x < -(current + turnShare) * pageWidth) {
        if (!atRest || x < -(current + restShare) * pageWidth) page = current + 1;
    } else if (x > -(current - turnShare) * pageWidth) {
        if (!atRest || x > -(current - restShare) * pageWidth) page = current - 1;
    }
    return std::clamp(page, 0, std::max(0, pages - 1));
}

// A room of 600 with icons 100 wide gives five icons a pitch of 120; eight would get 75 each, so
// they stand 110 apart.
float aircraftRowPitch(float room, int count, float iconWidth) {
    constexpr float apart = 1.1f;
    const float each = count > 0 ? room / static_cast<float>(count) : 0;
    return each >= iconWidth ? each : iconWidth * apart;
}

int aircraftNameStar(int aircraftID) {
    constexpr int highestStar = 7;
    return std::min(aircraftID + 1, highestStar);
}

bool canSwitchOnSpecial(int64_t validUntil, int64_t now) {
    return validUntil - now < 1;
}
