#include "Game/monsters/data/GerOrder.h"

GerOrderKey::GerOrderKey(const GerData& monster, const GerTemplete* kind, bool inTeam) {
    constexpr int ranksPerStar = 100;
    if (inTeam) group_ = monster.pos != 0 ? Group::linedUp : Group::partner;
    if (!kind) return;
    kind_ = isExperienceGerType(monster.typeID) ? Kind::energyBlock : Kind::fighter;
    grade_ = -(kind->star * ranksPerStar + monster.quallity);
    rank_ = -monster.quallity;
    level_ = -monster.level;
    typeID_ = monster.typeID;
}
