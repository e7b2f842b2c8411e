// A monster's shape: the stage of its evolution, by which its pictures and its name are chosen.
#pragma once

#include "Common/Engine.h"

namespace NSGameHelper {

inline constexpr int ranksPerShape = 10;

/// Ranks 0 to 9 are shape 1, 10 to 19 shape 2, 20 to 29 shape 3.
constexpr int getShapeTypeByRank(int rank) {
    return rank / ranksPerShape + 1;
}

constexpr Color getCorlorByShape(int shape) {
    return shape >= 1 && shape <= 3 ? Color{0, 249, 0} : Color{195, 200, 206};
}

/// Whether a monster template is one that is only good for feeding to others.
constexpr bool checkIsExperienceCard(int templateId) {
    return templateId >= 2 && templateId <= 7;
}

}  // namespace NSGameHelper
