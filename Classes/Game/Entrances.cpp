/*
 * Builds the entrance of each feature in the table and gives it to the operator, and later ends
 * the singletons the entrances lean on. A row pairs a type number with a function that makes the
 * object, so nothing exists until insertEntrances walks the table and calls through it. The
 * operator receives the object alone and not the row's number, which is why the two are compared
 * before the handover. Adding a feature means adding a row here, at the place where its building
 * and listening order fits.
 */
#include "Game/player/Entrances.h"

#include "Common/text/Format.h"
#include "Game/events/ActivityEntrances.h"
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
#include "Game/items/Vey_EquipInterface.h"
#include "Game/items/Vey_PackageInterface.h"
#include "Game/monsters/MonsterEntrances.h"
#include "Game/player/Vey_CommandHome.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/WorldEntrance.h"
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
#include "Game/shop/Vey_PanicBuyInterface.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/shop/Vey_VipPackInterface.h"
#include "Game/social/SocialEntrances.h"
#include "Game/social/Vey_FeedBackInterface.h"
#include "Game/social/data/Vey_SystemDataManager.h"
#include "Game/ui/view/Vey_FunctionRule.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "Game/union/Vey_UnionFunctionInterface.h"

namespace {

using Entrance = NSGameFunction::CCFunctionInterface;

// build is a plain function pointer, which lets the whole table be a compile-time constant. type
// is what the built object must report about itself, and it serves the check in insertEntrances
// and its message.
struct EntranceRow {
    int type;
    Ref<Entrance> (*build)();
};

// Each class in the table gets its own instance of this function, and all of them share the one
// signature that EntranceRow::build expects. T must be constructible without arguments and derive
// from Entrance, or its row does not compile.
template <class T>
Ref<Entrance> build() {
    return make<T>();
}

// They are built in this order, which is also the order in which they hear a reply that several listen to.
constexpr EntranceRow entrances[] = {
    {FunctionType::campaign, build<Vey_AbsolvedInterface>},
    {FunctionType::adventure, build<Vey_AdventureEntry>},
    {FunctionType::friends, build<Vey_CommandFriend>},
    {FunctionType::lineUp, build<Vey_CommandFormation>},
    {FunctionType::activityHub, build<Vey_CommandActivaty>},
    {FunctionType::summonShop, build<Vey_CallShopInterface>},
    {FunctionType::shop, build<Vey_NormalShopInterface>},
    {FunctionType::tasks, build<Vey_TaskSystemInterface>},
    {FunctionType::equipmentList, build<Vey_EquipInterface>},
    {FunctionType::compose, build<Vey_ComposeInterface>},
    {FunctionType::mail, build<Vey_EmailInterface>},
    {FunctionType::bag, build<Vey_PackageInterface>},
    {FunctionType::emperor, build<Vey_SpriteKingInterface>},
    {FunctionType::feedback, build<Vey_FeedBackInterface>},
    {FunctionType::vipPacks, build<Vey_VipPackInterface>},
    {FunctionType::recharge, build<Vey_ChargeInterface>},
    {FunctionType::achievements, build<Vey_AchievementInterface>},
    {FunctionType::dailyRewards, build<Vey_DailyInterface>},
    {FunctionType::resolve, build<Vey_ResolveInterface>},
    {FunctionType::party, build<Vey_GroupInterface>},
    {FunctionType::championship, build<Vey_Championship>},
    {FunctionType::monsterList, build<Vey_SpriteRoomInterface>},
    {FunctionType::huaRong, build<Vey_AbssyInterface>},
    {FunctionType::huLao, build<Vey_LLTowerInterface>},
    {FunctionType::nanMan, build<Vey_ResearchInstituteInterface>},
    {FunctionType::kingRace, build<Vey_PerfectRaceInterface>},
    {FunctionType::homeland, build<Vey_HomeLandInterface>},
    {FunctionType::home, build<Vey_CommandHome>},
    {FunctionType::worldHub, build<Vey_FunctionBigWorldInterface>},
    {FunctionType::energyRecovery, build<Vey_RecoveryEnergyInterface>},
    {FunctionType::coinExchange, build<Vey_ChangeCoinInterface>},
    {FunctionType::configuredActivities, build<Vey_ConfigActivatyInterface>},
    {FunctionType::kingTreasure, build<Vey_DemonTreasureInterface>},
    {FunctionType::fireCracker, build<Zan_FireCrackerManager>},
    {FunctionType::panicBuy, build<Vey_NodePanicBuyInterface>},
    {FunctionType::monthCard, build<Vey_MonthCardData>},
    {FunctionType::turnTable, build<Vey_TurnTableInterface>},
    {FunctionType::vipShop, build<Vey_VIPShopInterface>},
    {FunctionType::levelMatch, build<Zan_LevelMatchManager>},
    {FunctionType::dedovodade, build<Vey_DedovodadeManager>},
    {FunctionType::growthFund, build<Vey_FoundationInterface>},
    {FunctionType::worldKing, build<Vey_WorldKingInterface>},
    {FunctionType::match3v3, build<Vey_3v3MatchInterface>},
    {FunctionType::stoneWar, build<Vey_StoneWarInterface>},
    {FunctionType::unionHall, build<Vey_UnionFunctionInterface>},
    {FunctionType::enchant, build<Vey_EnchantInterface>},
    {FunctionType::airport, build<Vey_FlyInterface>},
};

}  // namespace

// Walks the table once, from Vey_AbsolvedInterface down to Vey_FlyInterface. Each entrance is
// handed over before the next is built, so a constructor that looks for another feature's entrance
// can count only on the rows above its own. The check compares a row with its own object and not
// with the other rows, so keeping each type to a single row is up to whoever edits the table.
void insertEntrances(Vey_FunctionOperator& functions) {
    for (const EntranceRow& row : entrances) {
        // For the campaign row this makes a Vey_AbsolvedInterface, whose getFunctionType must then
        // answer FunctionType::campaign.
        Ref<Entrance> entrance = row.build();
        // Another type would take the place of that type's own entrance.
        verify(entrance->getFunctionType() == row.type, format("entrance of type %d", row.type));
        // The reference is given away here, so the check has to come before this line and entrance
        // must not be used after it.
        functions.insertFunction(std::move(entrance));
    }
}

// These five are reached through their classes and not through the operator, so letting go of the
// entrances does not end them. Vey_SynopsisConfig also feeds storyWindow, so no story may be asked
// for once this has run.
void destroyEntranceServices() {
    Vey_ActivatyManager::destroyInstance();
    Vey_GlobelModalDlgMsgQueue::destroyInstance();
    Vey_SynopsisConfig::destroyInstance();
    Vey_SystemDataManager::destroyInstance();
    Vey_FunctionRule::destroyInstance();
}
