#include "Game/player/data/worldFeatures.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/data/Vey_StoneWarData.h"

namespace {

constexpr std::array order = {FunctionType::nanMan,   FunctionType::championship, FunctionType::huaRong,
                              FunctionType::match3v3, FunctionType::kingRace,     FunctionType::worldKing,
                              FunctionType::stoneWar};

/// The value among the server's settings that switches the world king on.
constexpr uint8_t worldKingSetting = 2;

bool hasReached(int type) {
    return Zan_RoleData::getInstance()->getLevel() >=
           Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(type);
}

bool isTitleRewardDue() {
    return std::ranges::any_of(
        ItemManager::getInstance()->getRewardStates(), [](const DailyRewardValue& reward) {
            return reward.type == DailyRewardKind::title && reward.isGet == DailyRewardState::claimable;
        });
}

}  // namespace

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

bool worldHasNews() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    const Zan_EventManager* bosses = Zan_EventManager::getInstance();
    const UnlockLevels& unlock = role->getUnlockLevels();
    const int level = role->getLevel();
    if (level >= unlock.hulao && bosses->getIsHulaoOnLine()) return true;
    if (level >= unlock.nanM && bosses->getIsNanMOnLine()) return true;
    if (level >= unlock.pvp && (role->getPVPTimes() != 0 || isTitleRewardDue())) return true;
    if (hasReached(FunctionType::stoneWar) && Vey_StoneWarData::getInstance()->getRestAttackTimes() != 0)
        return true;
    return hasReached(FunctionType::match3v3) && findEntrance<Vey_3v3MatchInterface>()->isOpen() &&
           role->getEnergy() != 0;
}
