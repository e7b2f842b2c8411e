#include "Game/player/data/worldFeatures.h"

#include "Common/Lookup.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"

namespace {

/// Hu Lao's tower stands beside the other boss, Nan Man, where a player looks for it.
constexpr std::array order = {FunctionType::nanMan,    FunctionType::huLao,    FunctionType::championship,
                              FunctionType::huaRong,   FunctionType::match3v3, FunctionType::kingRace,
                              FunctionType::worldKing, FunctionType::stoneWar};

/// The value among the server's settings that switches the world king on.
constexpr uint8_t worldKingSetting = 2;

}  // namespace

bool hasReached(int type) {
    return Zan_RoleData::getInstance()->getLevel() >=
           Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(type);
}

bool worldKingSwitchedOn() {
    return contains(Zan_RoleData::getInstance()->getSettings(), worldKingSetting);
}

std::vector<int> worldFeatures() {
    const bool hasWorldKing = worldKingSwitchedOn();
    std::vector<int> types;
    for (const int type : order) {
        if (hasReached(type) && (type != FunctionType::worldKing || hasWorldKing)) types.push_back(type);
    }
    if (types.size() < order.size() && !contains(types, order[types.size()]))
        types.push_back(order[types.size()]);
    return types;
}
