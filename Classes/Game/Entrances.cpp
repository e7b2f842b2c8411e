#include "Game/Entrances.h"

#include "Common/Lookup.h"
#include "Game/events/Vey_AchievementInterface.h"
#include "Game/events/Vey_ConfigActivatyInterface.h"
#include "Game/events/Vey_DailyInterface.h"
#include "Game/events/Vey_DedovodadeManager.h"
#include "Game/events/Vey_FoundationInterface.h"
#include "Game/events/Vey_SpriteKingInterface.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/Vey_TurnTableInterface.h"
#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/Zan_LevelMatchManager.h"
#include "Game/events/view/Vey_ActivatyManager.h"
#include "Game/growth/Vey_ComposeInterface.h"
#include "Game/growth/Vey_EnchantInterface.h"
#include "Game/growth/Vey_ResolveInterface.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/items/Vey_PackageInterface.h"
#include "Game/player/ActivityEntrances.h"
#include "Game/player/MainEntrances.h"
#include "Game/player/Vey_CommandHome.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_FunctionRule.h"
#include "Game/pve/EventEntrances.h"
#include "Game/pve/Vey_AdventureEntry.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/pve/data/Vey_SynopsisConfig.h"
#include "Game/pvp/Vey_GroupInterface.h"
#include "Game/pvp/Vey_StoneWarInterface.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/data/Vey_Championship.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/raids/Vey_FlyInterface.h"
#include "Game/shop/Vey_CallShopInterface.h"
#include "Game/shop/Vey_ChargeInterface.h"
#include "Game/shop/Vey_MonthCardData.h"
#include "Game/shop/Vey_NormalShopInterface.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/shop/Vey_VipPackInterface.h"
#include "Game/social/Vey_FeedBackInterface.h"
#include "Game/social/data/Vey_SystemDataManager.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "Game/union/Vey_UnionFunctionInterface.h"

namespace {

using Entrance = NSGameFunction::CCFunctionInterface;

struct EntranceRow {
    int type;
    std::string_view className;
    /// Null while the library does not have the feature.
    Ref<Entrance> (*build)();
};

template <class T>
Ref<Entrance> build() {
    return make<T>();
}

// They are built in this order, which is also the order in which they hear a reply that several listen to.
constexpr EntranceRow entrances[] = {
    {FunctionType::campaign, "Vey_AbsolvedInterface", build<Vey_AbsolvedInterface>},
    {FunctionType::adventure, "Vey_AdventureEntry", build<Vey_AdventureEntry>},
    {FunctionType::friends, "Vey_CommandFriend", build<Vey_CommandFriend>},
    {FunctionType::lineUp, "Vey_CommandFormation", build<Vey_CommandFormation>},
    {FunctionType::activityHub, "Vey_CommandActivaty", build<Vey_CommandActivaty>},
    {FunctionType::summonShop, "Vey_CallShopInterface", build<Vey_CallShopInterface>},
    {FunctionType::shop, "Vey_NormalShopInterface", build<Vey_NormalShopInterface>},
    {FunctionType::tasks, "Vey_TaskSystemInterface", build<Vey_TaskSystemInterface>},
    {FunctionType::equipmentList, "Vey_EquipInterface", build<Vey_EquipInterface>},
    {FunctionType::compose, "Vey_ComposeInterface", build<Vey_ComposeInterface>},
    {FunctionType::mail, "Vey_EmailInterface", build<Vey_EmailInterface>},
    {FunctionType::bag, "Vey_PackageInterface", build<Vey_PackageInterface>},
    {FunctionType::emperor, "Vey_SpriteKingInterface", build<Vey_SpriteKingInterface>},
    {FunctionType::feedback, "Vey_FeedBackInterface", build<Vey_FeedBackInterface>},
    {FunctionType::vipPacks, "Vey_VipPackInterface", build<Vey_VipPackInterface>},
    {FunctionType::recharge, "Vey_ChargeInterface", build<Vey_ChargeInterface>},
    {FunctionType::achievements, "Vey_AchievementInterface", build<Vey_AchievementInterface>},
    {FunctionType::dailyRewards, "Vey_DailyInterface", build<Vey_DailyInterface>},
    {FunctionType::resolve, "Vey_ResolveInterface", build<Vey_ResolveInterface>},
    {FunctionType::party, "Vey_GroupInterface", build<Vey_GroupInterface>},
    {FunctionType::championship, "Vey_Championship", build<Vey_Championship>},
    {FunctionType::monsterList, "Vey_SpriteRoomInterface", build<Vey_SpriteRoomInterface>},
    {FunctionType::huaRong, "Vey_AbssyInterface", build<Vey_AbssyInterface>},
    {FunctionType::huLao, "Vey_LLTowerInterface", build<Vey_LLTowerInterface>},
    {FunctionType::nanMan, "Vey_ResearchInstituteInterface", build<Vey_ResearchInstituteInterface>},
    {FunctionType::kingRace, "Vey_PerfectRaceInterface", build<Vey_PerfectRaceInterface>},
    {FunctionType::homeland, "Vey_HomeLandInterface", build<Vey_HomeLandInterface>},
    {FunctionType::home, "Vey_CommandHome", build<Vey_CommandHome>},
    {FunctionType::worldHub, "Vey_FunctionBigWorldInterface", build<Vey_FunctionBigWorldInterface>},
    {FunctionType::energyRecovery, "Vey_RecoveryEnergyInterface", build<Vey_RecoveryEnergyInterface>},
    {FunctionType::coinExchange, "Vey_ChangeCoinInterface", build<Vey_ChangeCoinInterface>},
    {FunctionType::configuredActivities, "Vey_ConfigActivatyInterface", build<Vey_ConfigActivatyInterface>},
    {FunctionType::kingTreasure, "Vey_DemonTreasureInterface", build<Vey_DemonTreasureInterface>},
    {FunctionType::fireCracker, "Zan_FireCrackerManager", build<Zan_FireCrackerManager>},
    {FunctionType::panicBuy, "Vey_NodePanicBuyInterface", build<Vey_NodePanicBuyInterface>},
    {FunctionType::monthCard, "Vey_MonthCardData", build<Vey_MonthCardData>},
    {FunctionType::turnTable, "Vey_TurnTableInterface", build<Vey_TurnTableInterface>},
    {FunctionType::vipShop, "Vey_VIPShopInterface", build<Vey_VIPShopInterface>},
    {FunctionType::levelMatch, "Zan_LevelMatchManager", build<Zan_LevelMatchManager>},
    {FunctionType::dedovodade, "Vey_DedovodadeManager", build<Vey_DedovodadeManager>},
    {FunctionType::growthFund, "Vey_FoundationInterface", build<Vey_FoundationInterface>},
    {FunctionType::worldKing, "Vey_WorldKingInterface", build<Vey_WorldKingInterface>},
    {FunctionType::match3v3, "Vey_3v3MatchInterface", build<Vey_3v3MatchInterface>},
    {FunctionType::stoneWar, "Vey_StoneWarInterface", build<Vey_StoneWarInterface>},
    {FunctionType::unionHall, "Vey_UnionFunctionInterface", build<Vey_UnionFunctionInterface>},
    {FunctionType::enchant, "Vey_EnchantInterface", build<Vey_EnchantInterface>},
    {FunctionType::airport, "Vey_FlyInterface", build<Vey_FlyInterface>},
};

}  // namespace

void insertEntrances(Vey_FunctionOperator& functions) {
    for (const EntranceRow& row : entrances) {
        if (row.build) functions.insertFunction(row.build());
    }
}

std::string_view unbuiltEntrance(int type) {
    const EntranceRow* row = findBy(entrances, &EntranceRow::type, type);
    return row && !row->build ? row->className : std::string_view{};
}

void destroyEntranceServices() {
    Vey_ActivatyManager::destroyInstance();
    Vey_GlobelModalDlgMsgQueue::destroyInstance();
    Vey_SynopsisConfig::destroyInstance();
    Vey_SystemDataManager::destroyInstance();
    Vey_FunctionRule::destroyInstance();
}
