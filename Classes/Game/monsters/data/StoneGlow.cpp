/*
 * Adds up the template stars of a slot's runes and essence rune and turns the sum into a glow by
 * fixed thresholds.
 */
#include "Game/monsters/data/StoneGlow.h"

#include "Game/items/data/ItemData.h"
#include "Game/player/data/TeamSlots.h"

StoneGlow stoneGlowOfStars(int starSum) {
    constexpr int smallFrom = 6, middleFrom = 11, largeFrom = 15;
    // Tested from the top down: 12 fails 15, passes 11 and gives middle.
    if (starSum >= largeFrom) return StoneGlow::large;
    if (starSum >= middleFrom) return StoneGlow::middle;
    return starSum >= smallFrom ? StoneGlow::small : StoneGlow::none;
}

StoneGlow stoneGlowOf(const TeamDataStruct& slot) {
    const auto starAt = [&](uint8_t position) {
        // An empty position adds no stars.
        return slot.items[position] ? slot.items[position]->getTemplateStar() : 0;
    };
    int stars = starAt(ItemPosition::essenceRune);
    for (const uint8_t position : ItemPosition::runes) stars += starAt(position);
    return stoneGlowOfStars(stars);
}
