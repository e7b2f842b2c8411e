#include "Game/Entrances.h"
#include "Game/pve/data/Vey_SynopsisConfig.h"

#include "Game/events/Vey_DailyInterface.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/Vey_TurnTableInterface.h"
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
#include "Game/pvp/Vey_StoneWarInterface.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/social/data/Vey_SystemDataManager.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"

namespace {

template <class Entrance>
void insert(Vey_FunctionOperator& functions) {
    functions.insertFunction(make<Entrance>());
}

}  // namespace

// They are built in this order, which is also the order in which they hear a reply that several listen to.
// A row in a comment keeps the place of a feature that the library does not have yet.
void insertEntrances(Vey_FunctionOperator& functions) {
    insert<Vey_AbsolvedInterface>(functions);
    insert<Vey_AdventureEntry>(functions);
    insert<Vey_CommandFriend>(functions);
    insert<Vey_CommandFormation>(functions);
    insert<Vey_CommandActivaty>(functions);
    // insert<Vey_CallShopInterface>(functions);
    // insert<Vey_NormalShopInterface>(functions);
    insert<Vey_TaskSystemInterface>(functions);
    insert<Vey_EquipInterface>(functions);
    insert<Vey_ComposeInterface>(functions);
    insert<Vey_EmailInterface>(functions);
    insert<Vey_PackageInterface>(functions);
    // insert<Vey_SpriteKingInterface>(functions);
    // insert<Vey_FeedBackInterface>(functions);
    // insert<Vey_VipPackInterface>(functions);
    // insert<Vey_ChargeInterface>(functions);
    // insert<Vey_AchievementInterface>(functions);
    insert<Vey_DailyInterface>(functions);
    insert<Vey_ResolveInterface>(functions);
    // insert<Vey_GroupInterface>(functions);
    // insert<Vey_Championship>(functions);
    insert<Vey_SpriteRoomInterface>(functions);
    insert<Vey_AbssyInterface>(functions);
    insert<Vey_LLTowerInterface>(functions);
    insert<Vey_ResearchInstituteInterface>(functions);
    // insert<Vey_PerfectRaceInterface>(functions);
    insert<Vey_HomeLandInterface>(functions);
    insert<Vey_CommandHome>(functions);
    insert<Vey_FunctionBigWorldInterface>(functions);
    insert<Vey_RecoveryEnergyInterface>(functions);
    insert<Vey_ChangeCoinInterface>(functions);
    // insert<Vey_ConfigActivatyInterface>(functions);
    insert<Vey_DemonTreasureInterface>(functions);
    // insert<Zan_FireCrackerManager>(functions);
    insert<Vey_NodePanicBuyInterface>(functions);
    // insert<Vey_MonthCardData>(functions);
    insert<Vey_TurnTableInterface>(functions);
    // insert<Vey_VIPShopInterface>(functions);
    // insert<Zan_LevelMatchManager>(functions);
    // insert<Vey_DedovodadeManager>(functions);
    // insert<Vey_FoundationInterface>(functions);
    // insert<Vey_WorldKingInterface>(functions);
    insert<Vey_3v3MatchInterface>(functions);
    insert<Vey_StoneWarInterface>(functions);
    // insert<Vey_UnionFunctionInterface>(functions);
    insert<Vey_EnchantInterface>(functions);
    // insert<Vey_FlyInterface>(functions);
}

void destroyEntranceServices() {
    Vey_ActivatyManager::destroyInstance();
    Vey_GlobelModalDlgMsgQueue::destroyInstance();
    Vey_SynopsisConfig::destroyInstance();
    Vey_SystemDataManager::destroyInstance();
    Vey_FunctionRule::destroyInstance();
}
