#include "Game/monsters/data/GerOrder.h"

// One number, the weightiest criterion in its highest bits, because thousands are sorted at a time.
uint64_t gerOrderKey(const GerData& monster, const GerTemplete* kind, bool inTeam) {
    uint64_t key = 0;
    const auto smallerFirst = [&key](uint64_t value, int bits) { key = key << bits | value; };
    const auto largerFirst = [&](uint64_t value, int bits) { smallerFirst((1u << bits) - 1 - value, bits); };

    constexpr int ranksPerStar = 100;
    const int star = kind ? kind->star : 0;
    largerFirst(inTeam, 1);
    largerFirst(inTeam && monster.pos != 0, 1);
    largerFirst(kind != nullptr, 1);
    smallerFirst(isExperienceGerType(monster.typeID), 1);
    largerFirst(star * ranksPerStar + monster.quallity, 17);
    smallerFirst(star, 8);  // Where that sum is equal, this is the higher rank.
    largerFirst(monster.level, 16);
    smallerFirst(monster.typeID, 16);
    return key;
}
