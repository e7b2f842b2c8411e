// The heads that the player may wear, and the codes by which the server knows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HeadCode {
/// The face that goes with the trainer's title.
inline constexpr uint32_t byTitle = 0;
inline constexpr uint32_t shapeStep = 10'000'000;

constexpr uint32_t ofMonster(uint32_t typeID, uint32_t shape) {
    return typeID + shape * shapeStep;
}
constexpr uint32_t ofSkin(int32_t skinID) {
    return static_cast<uint32_t>(skinID) + shapeStep;
}
}  // namespace HeadCode

/// A monster with fewer stars cannot be a head.
inline constexpr int leastHeadStar = 2;

struct HeadChoice {
    uint32_t code = 0;
    std::string picture;
    std::string name;
    int star = 0;
};

/// The owned skins, each followed by its twin; then the collected monsters, by falling template and shape.
std::vector<HeadChoice> listHeadChoices();
/// The collected monsters alone, in that order; the monsters' handbook answers it (monsters/data).
std::vector<HeadChoice> monsterHeadChoices();
