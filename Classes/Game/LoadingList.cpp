/*
 * Asks the server for the player's data during loading and destroys the managers that hold it.
 * requestInitialData runs three groups in a fixed order: the player, the features, then the raids
 * with the homeland. Each group reaches singleton managers through `the` and calls their request
 * methods; no result is looked at, so returning from here does not mean that a reply has come.
 * requestAfterRoleInfo sends one more request in a call of its own. After releaseManagers, naming
 * a manager makes a fresh instance.
 */
#include "Game/login/LoadingList.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Game/battle/data/Vey_BattleConfigData.h"
#include "Game/battle/data/Zan_ActionData.h"
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/growth/data/Vey_ComposeManager.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/data/Vey_PerfectEnhanceManager.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/data/Zan_DataShowPic.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Vey_TaskConfigure.h"
#include "Game/player/data/Zan_ChangeNameManager.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_NotificationManager.h"
#include "Game/player/data/Zan_PublicNoticeData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pve/data/Zan_ChapterManager.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/data/Vey_StoneShowManager.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/data/Vey_MatchManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/data/Zan_HornDataManager.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/ui/data/Vey_CardPropertyMgr.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/BackTrail.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"

namespace {

/// The one channel whose builds go through a store review.
constexpr int reviewedStoreSource = 78;

/// Naming a manager makes it, and from then on it hears its pushes.
template <class Manager>
Manager& the() {
    // The pointer is dereferenced without a check, so `the` suits managers whose getInstance does
    // not give null. A bare `the<X>();` drops the reference but still has the instance made, which
    // is why such lines below must stay.
    return *Manager::getInstance();
}

void requestPlayer() {
    the<Zan_NotificationManager>().removeTips();
    // Named ahead of its own requests, which come further down, so that it already hears pushes
    // while the first replies arrive.
    the<Zan_EventManager>();
    // The first cs_ request of the whole loading, since this group runs before the other two; a
    // request moved above it would go out before the role is asked for.
    the<Zan_RoleData>().cs_role_info();
    the<Zan_RoleData>().cs_invite_info();
    the<Zan_GerManager>().cs_ger_info();
    the<ItemManager>().cs_item_bag();
    the<ItemManager>().cs_item_equip();
    the<Zan_TeamData>().cs_ger_pos_list();
    the<Zan_ExplorerManager>().cs_explore_list();
    the<Zan_ShopManager>().cs_shop_encounter();
    the<Zan_ShopManager>().cs_shop_buy_num();
    the<Zan_ShopManager>().cs_box_shop_info();
    // p_action::action() looks actions up by id in this manager. Naming it here has the instance
    // ready before a fight needs its first lookup.
    the<Zan_ActionData>();
    the<ItemManager>().cs_daily_get_list();
    the<Zan_PublicNoticeData>().cs_message_notice();
    the<Zan_MailData>().cs_mail_unread_num();
    the<Zan_MoneyEevntManager>().cs_activity_get_list();
    the<Zan_MoneyEevntManager>().cs_activity_energy();
    the<Zan_EventManager>().cs_hron_open_time();
    the<Zan_EventManager>().cs_hula_open_time();
    the<Zan_EventManager>().cs_nanm_open_time();
    the<Zan_EventManager>().cs_hron_info();
    the<Zan_EventManager>().cs_hron_pass();
    // One call asks for one kind, so a further GatherKind needs its own line here to be loaded.
    the<Zan_DataShowPic>().cs_gather_get_list(GatherKind::monsters);
    the<Zan_DataShowPic>().cs_gather_get_list(GatherKind::treasures);
    the<Zan_DataShowPic>().cs_gather_get_list(GatherKind::equipment);
    the<Zan_FriendManager>().cs_friend_get_list();
    the<Zan_TutorialManager>().cs_role_get_guide_state();
    the<Zan_RoleData>().cs_role_setting();
    the<Zan_ExplorerManager>().cs_explore_auto_explore_check();
    the<Zan_TeamData>().cs_ger_lieu_pos_list();
    the<Zan_TeamData>().cs_ger_lieu_info_list();
    the<Zan_TeamData>().cs_ger_lieu_tie_info();
    the<Zan_TeamData>().cs_ger_lieu_refresh_freetimes();
}

void requestFeatures() {
    // Some managers decide for themselves what loading requires. Their hook is spelled in three
    // ways, onLoadingScene, cs_onLoading_Scene and on_LoadingScene, so a search for one spelling
    // misses the others.
    the<Zan_HornDataManager>().onLoadingScene();
    the<Zan_MoneyEevntManager>().cs_activity_sign_emperor_info();
    the<Zan_RoleData>().cs_role_buy_coin_value();
    the<Zan_KingTreasuresEventManager>().cs_onLoading_Scene();
    the<Vey_TurnTableManager>().onLoadingScene();
    // Nothing else asks for the gift money before the all-events screen needs to know whether it runs.
    the<Zan_GiftMoneyManager>().cs_onLoading_Scene();
    the<Vey_FunctionManager>().onLoadingScene();
    the<ItemManager>().cs_item_use_info();
    the<Zan_UnionManager>().cs_family_get_info();
    the<Zan_ChatDataManager>().onLoadingScene();
    the<Zan_UnionWarDataManager>();
    the<Zan_ChangeNameManager>();
    the<Zan_MailData>().cs_hist_get_list(kmMailsTableBattle);
    the<Vey_ComposeManager>();
    the<Vey_StoneWarData>().cs_stone_info();
    the<Zan_ShopManager>().cs_box_free_info();
    the<Vey_StoneShowManager>();
    // This one is reached through findEntrance instead of `the`, and the result is dereferenced at
    // once: the entrance must be there to be found before loading gets this far.
    findEntrance<Vey_HomeLandInterface>()->cs_homestead_compose_list();
    the<Zan_UniontechnologyDataManager>().cs_familyTek_info();
    // With any source type other than 78 this request is not sent, so nothing that runs on all
    // channels may wait for its reply.
    if (the<Zan_SDKManager>().getSrcType() == reviewedStoreSource) the<Zan_RoleData>().cs_is_under_examin();
    the<Zan_RoleTalentManager>().cs_talent_get_info();
    the<Zan_StoneData>();
    the<ItemManager>().cs_item_decompose_by_money_cost();
    the<ItemManager>().cs_item_decompose_again_cost();
    the<Vey_DiscountManager>().on_LoadingScene();
    // Only the free fight level is asked for here; the same manager's cs_pvp_get_list is left to
    // requestAfterRoleInfo.
    the<Zan_DataPVPManager>().cs_pvp_get_free_fight_level();
    // Not the Vey_ComposeManager named above: Vey_ComposeMgr is a separate class from the items
    // folder, with its own instance and its own line in releaseManagers.
    the<Vey_ComposeMgr>().cs_ger_mirror_info();
}

void requestRaidsAndHomeland() {
    // Karos, Dragon, Galactica and Twins each ask for their info, war base info and talk; Karos
    // adds its season. Dragon's methods start with cs_carlos_relic and those of Karos with
    // cs_carlos, so look at the manager as well as the method name when changing either.
    the<Vey_KarosManager>().cs_carlos_info();
    the<Vey_KarosManager>().cs_carlos_war_base_info();
    the<Vey_KarosManager>().cs_carlos_get_talk();
    the<Vey_KarosManager>().cs_carlos_season_info();
    the<Zan_UnionChapterData>();
    the<Vey_MagicBookManager>().cs_magicbook_summary();
    the<Vey_DragonManager>().cs_carlos_relic_info();
    the<Vey_DragonManager>().cs_carlos_relic_war_base_info();
    the<Vey_DragonManager>().cs_carlos_relic_get_talk();
    the<Vey_EnchantManage>();
    the<Zan_RoleData>().cs_battle_world();
    the<Vey_AwakeManager>();
    the<Vey_TrainerData>().cs_trSpecial_info();
    the<Vey_DailyRewardDataManager>().cs_sign_reward_info();
    the<Vey_GalacticaManager>().cs_galatica_info();
    the<Vey_GalacticaManager>().cs_galatica_war_base_info();
    the<Vey_GalacticaManager>().cs_galatica_get_talk();
    the<Zan_RoleData>().cs_plunder_protecttime();
    the<Vey_HomeLandManager>().cs_home_info();
    the<Vey_HomeLandManager>().cs_home_task_info();
    the<Vey_HomeLandManager>().cs_home_bounty_task_info();
    the<Vey_HomeLandManager>().cs_home_cirrus_info();
    the<Vey_PerfectEnhanceManager>();
    the<Vey_RoleSkinData>().cs_skin_info();
    the<Vey_TwinsManager>().cs_twins_info();
    the<Vey_TwinsManager>().cs_twins_war_base_info();
    the<Vey_TwinsManager>().cs_twins_get_talk();
    the<Vey_BountyManager>().cs_bounty_self_info();
    the<Vey_MatchManager>();
    the<Vey_GoldenEggInterface>().cs_goldenegg_open();
    the<Vey_DoubleBattleManager>();
}

}  // namespace

// Destroys the instances one by one in the order written. Because naming a manager makes it, a
// destructor that names one destroyed further up would bring that one back, so keep such
// dependencies in mind when moving lines. A new manager that holds player data needs a line here,
// or this call leaves its data in place. Zan_ActionData and Zan_SDKManager are used during loading
// but are not in the list, so they stay.
void releaseManagers() {
    Zan_NotificationManager::destroyInstance();
    // The list is not a mirror of the requests: BackTrail, Zan_ChapterManager, Zan_GroupData and
    // several others are destroyed here although no request function above names them.
    BackTrail::destroyInstance();
    Zan_RoleData::destroyInstance();
    Zan_GerManager::destroyInstance();
    ItemManager::destroyInstance();
    Zan_TeamData::destroyInstance();
    Zan_ChapterManager::destroyInstance();
    Zan_ExplorerManager::destroyInstance();
    Zan_ShopManager::destroyInstance();
    Zan_DataPVPManager::destroyInstance();
    Zan_PublicNoticeData::destroyInstance();
    Zan_MailData::destroyInstance();
    Zan_MoneyEevntManager::destroyInstance();
    Zan_EventManager::destroyInstance();
    Zan_DataShowPic::destroyInstance();
    Zan_FriendManager::destroyInstance();
    Zan_TutorialManager::destroyInstance();
    Zan_ChatDataManager::destroyInstance();
    Zan_KingTreasuresEventManager::destroyInstance();
    Vey_TurnTableManager::destroyInstance();
    Zan_GiftMoneyManager::destroyInstance();
    Vey_CardPropertyMgr::destroyInstance();
    Vey_BattleConfigData::destroyInstance();
    Vey_SuitEquipmentMgr::destroyInstance();
    Vey_ComposeMgr::destroyInstance();
    Vey_FunctionConfigure::destroyInstance();
    Vey_FunctionManager::destroyInstance();
    Vey_TaskConfigure::destroyInstance();
    Zan_UnionManager::destroyInstance();
    Zan_UnionWarDataManager::destroyInstance();
    Zan_ChangeNameManager::destroyInstance();
    Vey_ComposeManager::destroyInstance();
    Vey_StoneWarData::destroyInstance();
    Vey_LastAlienWarDataManager::destroyInstance();
    Vey_StoneShowManager::destroyInstance();
    Zan_UniontechnologyDataManager::destroyInstance();
    Zan_HornDataManager::destroyInstance();
    Zan_RoleTalentManager::destroyInstance();
    Zan_StoneData::destroyInstance();
    Vey_TrainerData::destroyInstance();
    Vey_DiscountManager::destroyInstance();
    Vey_KarosManager::destroyInstance();
    Zan_GroupData::destroyInstance();
    Zan_UnionChapterData::destroyInstance();
    Vey_MagicBookManager::destroyInstance();
    Vey_EnchantManage::destroyInstance();
    Vey_DragonManager::destroyInstance();
    Vey_AwakeManager::destroyInstance();
    Vey_DailyRewardDataManager::destroyInstance();
    Vey_GalacticaManager::destroyInstance();
    Vey_HomeLandManager::destroyInstance();
    Vey_PerfectEnhanceManager::destroyInstance();
    Vey_TwinsManager::destroyInstance();
    Vey_RoleSkinData::destroyInstance();
    Vey_BountyManager::destroyInstance();
    Vey_MatchManager::destroyInstance();
    Vey_GoldenEggInterface::destroyInstance();
    Vey_DoubleBattleManager::destroyInstance();
}

void requestInitialData() {
    requestPlayer();
    requestFeatures();
    requestRaidsAndHomeland();
}

// Not part of requestInitialData, so the caller has to make this second call, or the list is not
// asked for. Calling it after releaseManagers would make a new Zan_DataPVPManager.
void requestAfterRoleInfo() {
    Zan_DataPVPManager::getInstance()->cs_pvp_get_list();
}
