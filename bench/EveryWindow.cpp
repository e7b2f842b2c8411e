#include "bench/EveryWindow.h"

#include <algorithm>
#include <set>

#include "Common/GameHooks.h"
#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/view/results/Vey_LayerKarosFightResult.h"
#include "Game/battle/view/results/Zan_LayerResultHuLao.h"
#include "Game/battle/view/results/Zan_LayerResultHuaRong.h"
#include "Game/battle/view/results/Zan_LayerResultPVPRanking.h"
#include "Game/battle/view/results/Zan_LayerResultPve.h"
#include "Game/battle/view/results/Zan_LayerResultRepLay.h"
#include "Game/battle/view/results/Zan_LayerResultUnionWar.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_LayerListMagicBookGer.h"
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/growth/view/book/Vey_LayerMagicBookInside.h"
#include "Game/growth/view/compose/ComposeLists.h"
#include "Game/growth/view/compose/Vey_ComposeMaterialPackage.h"
#include "Game/growth/view/compose/Vey_LayerComposeAllMain.h"
#include "Game/growth/view/compose/Vey_LayerComposePlatform.h"
#include "Game/growth/view/compose/Vey_RandomComposePlatform.h"
#include "Game/growth/view/enchant/Vey_LayerEnchantSelect.h"
#include "Game/growth/view/exchange/Vey_LayerExchangeEquipMain.h"
#include "Game/growth/view/perfect/Vey_PerfectEnhanceMain.h"
#include "Game/growth/view/resolve/Vey_LayerResolveAutoSelect.h"
#include "Game/growth/view/resolve/Vey_LayerResolvePackage.h"
#include "Game/growth/view/resolve/Vey_LayerResolveShop.h"
#include "Game/growth/view/restore/Vey_LayerGerRestore.h"
#include "Game/growth/view/restore/Vey_LayerItemRestore.h"
#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"
#include "Game/growth/view/specialization/Vey_LayerTRSpecail.h"
#include "Game/items/Vey_RechargeSystem.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/Vey_LayerMutilUseRecharge.h"
#include "Game/items/view/bag/Vey_LayerPackage.h"
#include "Game/items/view/bag/Vey_LayerSale.h"
#include "Game/items/view/bag/Zan_LayerGerUnion.h"
#include "Game/items/view/bag/Zan_LayerListEquip.h"
#include "Game/items/view/bag/Zan_LayerListItemSale.h"
#include "Game/items/view/bag/Zan_LayerListOther.h"
#include "Game/items/view/bag/Zan_LayerListTreasure.h"
#include "Game/items/view/compare/Zan_LayerEqCompare.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/items/view/forge/Vey_LayerAllItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemUpdate.h"
#include "Game/items/view/forge/Zan_LayerStoneLevelUp.h"
#include "Game/items/view/forge/Zan_LayerStoneList.h"
#include "Game/items/view/forge/Zan_LayerTreasureEnhance.h"
#include "Game/items/view/pickers/ItemPickerLists.h"
#include "Game/login/view/Zan_LoginNotice.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/awakening/Vey_LayerAwakeMain.h"
#include "Game/monsters/view/awakening/Vey_LayerResetAwake.h"
#include "Game/monsters/view/detail/Vey_LayerGerAttribute.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhanceSpecial.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/monsters/view/handbook/Zan_LayerShowPic.h"
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/monsters/view/list/Zan_NodeUpdateGerList.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorGerlist.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorMain.h"
#include "Game/monsters/view/partners/Zan_LayerGerAid.h"
#include "Game/monsters/view/partners/Zan_LayerGerAidList.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/Vey_FunctionPveMain.h"
#include "Game/player/view/Vey_LayerChangeAni.h"
#include "Game/player/view/profile/Vey_ChangeHead.h"
#include "Game/player/view/profile/Zan_LayerChangeName.h"
#include "Game/player/view/profile/Zan_LayerRoleDetail.h"
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"
#include "Game/player/view/settings/Zan_LayerSettingMain.h"
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/pve/openBountyWindow.h"
#include "Game/pve/view/adventure/ExploreResultWindows.h"
#include "Game/pve/view/bosses/Zan_NodeHuLaoPreReport.h"
#include "Game/pve/view/campaign/Vey_LayerAbsolvedTeam.h"
#include "Game/pve/view/campaign/Vey_LayerDoungenDetail.h"
#include "Game/pve/view/campaign/Vey_LayerStoryPlayer.h"
#include "Game/pve/view/campaign/Zan_LayerSweep.h"
#include "Game/pve/view/huarong/Zan_LayerHuarongReward.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "Game/pvp/view/match3v3/Vey_Layer3v3MatchResult.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/Vey_LayerMultiBuy.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/showRewards.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/Zan_LayerTutorial.h"
#include "Game/ui/view/Zan_LayerTutorialDialog.h"
#include "Game/ui/view/pickers/Vey_LayerSelectMaterial.h"
#include "Game/ui/view/ranks/Vey_CommonRankLayer.h"
#include "Game/ui/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/view/rewards/Vey_LayerLevelUpEffect.h"
#include "Game/ui/view/rewards/Vey_LayerMysteryBox.h"
#include "Game/ui/view/rewards/Vey_LayerRewardMoreCard.h"
#include "Game/ui/view/rewards/Vey_Layermultiboxshow.h"
#include "Game/ui/view/rewards/Zan_LayerKingBoxInfo.h"
#include "Game/ui/view/rewards/Zan_LayerRewardMore.h"
#include "Game/ui/view/rewards/Zan_LayerRewardOne.h"
#include "SinaWeibo/Zan_LayerWeiboBand.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "SinaWeibo/Zan_WeChatManager.h"
#include "engine/scene/Director.h"
#include "tests/battle/SampleFights.h"

namespace bench {
namespace {

// What the veteran owns.

const GerData& monster() {
    return *Zan_GerManager::getInstance()->getGerDataArray().front();
}

uint64_t uidOf(ItemList list) {
    const ItemRefs& items = ItemManager::getInstance()->getItems(list);
    return items.empty() ? 0 : items.front()->itemUID;
}

uint64_t itemOfType(ItemType type) {
    const ItemRefs items = ItemManager::getInstance()->getItemsOfType(type);
    return items.empty() ? 0 : items.front()->itemUID;
}

const RewardValues& rewards() {
    static const RewardValues some{{RewardKind::item, 20007, 500}, {RewardKind::monster, 1010, 1}};
    return some;
}

BattleSetup battle(FightKind kind) {
    BattleSetup setup{.fight = samples::pitchedBattle(), .reward = p_reward{.coin = 100, .roleExp = 20}};
    setup.fight.fightKind = kind;
    setup.ranking = p_result_ranking{.result = 1, .target = {.name = "对手", .level = 30}};
    return setup;
}

FightOutcome outcome(FightKind kind) {
    return {.battle = battle(kind)};
}

std::vector<Vey_3v3MatchMember2> team() {
    std::vector<Vey_3v3MatchMember2> members(3);
    for (Vey_3v3MatchMember2& member : members) member.roleName = "训练师";
    return members;
}

NSGameFunction::CCFunctionInterface* functionOf(int type) {
    return Vey_FunctionManager::getInstance()->queryFunctionByType(type);
}

int unlockLevelOf(int type) {
    return Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(type);
}

Vey_ChapterInterface* firstChapter() {
    constexpr int story = 1;
    auto* campaign = Vey_AbsolvedConfigure::getInstance();
    return campaign->getChapterInterface(campaign->getChapterArray(story).front().chapterId, story);
}

const Zan_ShopGoodsItem* resolveGoods() {
    return Zan_ShopManager::getInstance()->getShopInfoByID(ShopId::resolve)->goods.front();
}

void mainSceneShows(const Ref<Zan_LayerWindow>& window) {
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window);
}

/// As a window opens another over itself.
void over(const Ref<Zan_LayerWindow>& window) {
    if (window) pushOverMainScene(*window);
}

/// As the battle scene adds its result window, or a manager its pop-up.
void onScene(const Ref<Node>& node) {
    constexpr int aboveTheWindows = 100;
    engine::runningScene()->addChild(node, aboveTheWindows);
}

}  // namespace

std::vector<WindowOpener> everyWindow() {
    std::vector<WindowOpener> openers;
    for (const int type : Vey_FunctionManager::getInstance()->functionTypes()) {
        openers.push_back({fmt::format("function {}", type),
                           [type] { Vey_FunctionManager::getInstance()->goFunction(type); }});
    }
    using enum FightKind;
    const std::vector<WindowOpener> popUps = {
        // Monsters
        {"Vey_LayerGerDetail", [] { over(Vey_LayerGerDetail::createWithGerID(monster().gerID)); }},
        {"Vey_LayerGerDetail of a kind", [] { over(Vey_LayerGerDetail::create(monster().typeID, 1)); }},
        {"Vey_LayerGerAttribute",
         [] { over(make<Vey_LayerGerAttribute>(monster().attributeList, 100, 10)); }},
        {"Zan_LayerGerUpdate",
         [] { over(Zan_LayerGerUpdate::create(monster().gerID, Zan_LayerGerUpdate::From::elsewhere)); }},
        {"Zan_NodeUpdateGerList",
         [] {
             over(make<Zan_NodeUpdateGerList>(std::make_shared<std::vector<uint64_t>>(), monster().gerID));
         }},
        {"Zan_NodeGerList", [] { over(Zan_NodeGerList::create(GerRowType::rankUpTarget)); }},
        {"Zan_LayerGerEnhance", [] { over(make<Zan_LayerGerEnhance>(monster().gerID)); }},
        {"Zan_LayerGerEnhanceSpecial", [] { over(Zan_LayerGerEnhanceSpecial::create(monster().gerID)); }},
        {"Vey_LayerAwakeMain", [] { over(make<Vey_LayerAwakeMain>(monster().gerID)); }},
        {"Vey_LayerResetAwake", [] { over(make<Vey_LayerResetAwake>(monster().gerID, 1)); }},
        {"Vey_LayerGerRestore", [] { over(make<Vey_LayerGerRestore>(monster().gerID)); }},
        {"Zan_LayerGerAid", [] { over(make<Zan_LayerGerAid>(monster().gerID)); }},
        {"Zan_LayerGerAidList", [] { over(make<Zan_LayerGerAidList>(0)); }},
        {"Vey_LayerMirrorMain", [] { over(make<Vey_LayerMirrorMain>()); }},
        {"Vey_LayerMirrorGerlist", [] { over(make<Vey_LayerMirrorGerlist>(0)); }},
        {"Zan_LayerShowPic", [] { over(make<Zan_LayerShowPic>(Zan_DataShowPic::Page::equipment)); }},
        {"Zan_LayerGerUnion", [] { over(make<Zan_LayerGerUnion>()); }},
        {"Vey_LayerPackage", [] { over(make<Vey_LayerPackage>()); }},
        {"Zan_LayerGerTeam",
         [] { mainSceneShows(make<Zan_LayerGerCommand>(Zan_LayerGerCommand::teamPage)); }},
        // Items
        {"Vey_LayerItemDetail", [] { over(Vey_LayerItemDetail::create(uidOf(ItemList::equipment))); }},
        {"Vey_LayerItemDetail of a kind", [] { Vey_LayerItemDetail::showItemDetailByTID(20007); }},
        {"Zan_LayerItemEnhance", [] { over(make<Zan_LayerItemEnhance>(uidOf(ItemList::equipment))); }},
        {"Zan_LayerItemUpdate", [] { over(make<Zan_LayerItemUpdate>(uidOf(ItemList::equipment))); }},
        {"Vey_LayerItemRestore", [] { over(make<Vey_LayerItemRestore>(uidOf(ItemList::equipment))); }},
        {"Vey_PerfectEnhanceMain",
         [] {
             over(make<Vey_PerfectEnhanceMain>(uidOf(ItemList::equipment),
                                               Vey_PerfectEnhanceMain::From::list));
         }},
        {"Zan_LayerListItemEnhance",
         [] { over(make<Zan_LayerListItemEnhance>(uidOf(ItemList::equipment))); }},
        {"Vey_LayerAllItemEnhance", [] { over(make<Vey_LayerAllItemEnhance>(monster().gerID)); }},
        {"Zan_LayerListEquipChange",
         [] { over(make<Zan_LayerListEquipChange>(ItemRowType::firstChange, 1, 0, monster().gerID)); }},
        {"Zan_LayerListEquip pieces",
         [] { over(make<Zan_LayerListEquip>(Zan_LayerListEquip::Tab::pieces)); }},
        {"Zan_LayerListItemSale", [] { over(make<Zan_LayerListItemSale>(ItemRowType::equipmentSale)); }},
        {"Zan_LayerListTreasure", [] { over(make<Zan_LayerListTreasure>()); }},
        {"Zan_LayerTreasureEnhance",
         [] { over(make<Zan_LayerTreasureEnhance>(uidOf(ItemList::treasures))); }},
        {"Zan_LayerListTreasureEnhance",
         [] {
             over(make<Zan_LayerListTreasureEnhance>(uidOf(ItemList::treasures),
                                                     std::make_shared<std::vector<uint64_t>>()));
         }},
        {"Zan_LayerListOther", [] { over(make<Zan_LayerListOther>()); }},
        {"Vey_LayerSale", [] { over(make<Vey_LayerSale>()); }},
        {"Vey_LayerMutilUseRecharge",
         [] { over(make<Vey_LayerMutilUseRecharge>(itemOfType(ItemType::potion))); }},
        {"Vey_LayerRechargeItemList",
         [] {
             Vey_RechargeSystem::showRechargeWndByType(
                 ItemUseType::energy, NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
         }},
        {"Zan_LayerStoneLevelUp", [] { over(make<Zan_LayerStoneLevelUp>(itemOfType(ItemType::rune1))); }},
        {"Zan_LayerStoneList",
         [] { over(make<Zan_LayerStoneList>(StoneLevelUpPos::main, 0, std::vector<uint64_t>{})); }},
        {"Zan_LayerEqCompare", [] { over(make<Zan_LayerEqCompare>(ViewedLineUp{.isSelf = true}, 0)); }},
        // Growth
        {"Vey_LayerComposeAllMain", [] { over(make<Vey_LayerComposeAllMain>()); }},
        {"Vey_LayerComposePlatform", [] { over(Vey_LayerComposePlatform::create(0, ComposeKind::monster)); }},
        {"Vey_RandomComposePlatformEx",
         [] { over(Vey_RandomComposePlatformEx::create(ComposeKind::equipment)); }},
        {"Vey_RandomComposePlatformEx of three", [] { over(Vey_RandomComposePlatformEx::create72()); }},
        {"Vey_ComposeMaterialPackage",
         [] { over(Vey_ComposeMaterialPackage::create(std::vector<uint64_t>{monster().gerID})); }},
        {"Vey_LayerSelectMaterial",
         [] {
             over(make<Vey_LayerSelectMaterial>(std::vector<uint64_t>{monster().gerID}, 0,
                                                ComposeKind::monster));
         }},
        {"Vey_LayerChooseMaterial", [] { over(make<Vey_LayerChooseMaterial>(ComposeKind::monster)); }},
        {"Vey_LayerComposeRule",
         [] { over(make<Vey_LayerComposeRule>(Vey_LayerComposeRule::Of::formulas)); }},
        {"Vey_LayerEnchantSelect", [] { over(make<Vey_LayerEnchantSelect>(0, 0)); }},
        {"Vey_LayerExchangeEquipMain", [] { over(make<Vey_LayerExchangeEquipMain>()); }},
        {"Vey_LayerResolveAutoSelect", [] { over(make<Vey_LayerResolveAutoSelect>()); }},
        {"Vey_LayerResolvePackage", [] { over(make<Vey_LayerResolvePackage>()); }},
        {"Vey_LayerResolveShop", [] { over(make<Vey_LayerResolveShop>()); }},
        {"Vey_LayerMultiBuy",
         [] {
             over(make<Vey_LayerMultiBuy>(*resolveGoods(),
                                          make<Vey_ResolveShopUnit>(resolveGoods()->goodsID)));
         }},
        {"Vey_LayerMagicBook", [] { over(make<Vey_LayerMagicBook>()); }},
        {"Vey_LayerMagicBookInside", [] { over(make<Vey_LayerMagicBookInside>(1)); }},
        {"Vey_LayerListMagicBookGer",
         [] { over(make<Vey_LayerListMagicBookGer>(Vey_MagicBookGerData{.gerType = monster().typeID}, 1)); }},
        {"Vey_LayerMainRoleSkin", [] { over(make<Vey_LayerMainRoleSkin>()); }},
        {"Vey_LayerTRSpecail", [] { over(make<Vey_LayerTRSpecail>()); }},
        {"Zan_LayerRoleTalent", [] { over(make<Zan_LayerRoleTalent>()); }},
        // The trainer
        {"Zan_LayerRoleDetail", [] { Zan_LayerRoleDetail::show(); }},
        {"Zan_LayerRoleLevelUp", [] { Zan_LayerRoleLevelUp::show({.level = 1}); }},
        {"Zan_LayerChangeName", [] { over(make<Zan_LayerChangeName>(RenameKind::trainer)); }},
        {"Vey_ChangeHead", [] { over(make<Vey_ChangeHead>()); }},
        {"Zan_LayerSettingMain", [] { over(make<Zan_LayerSettingMain>()); }},
        {"Vey_LayerChangeAni", [] { Vey_LayerChangeAni::change2Target(105); }},
        {"Vey_FunctionPveMain", [] { mainSceneShows(make<Vey_FunctionPveMain>()); }},
        {"Vey_FunctionPvpMain", [] { mainSceneShows(make<Vey_FunctionPvpMain>()); }},
        {"Vey_NoticeTempLayer", [] { onScene(make<Vey_NoticeTempLayer>()); }},
        {"Zan_LayerTutorial",
         [] { onScene(make<Zan_LayerTutorial>(*engine::runningScene()->addChild(make<Node>()))); }},
        {"Vey_CommonRankLayer",
         [] { over(make<Vey_CommonRankLayer>("排行", 3, [](int) { return make<Node>(); })); }},
        // Campaign and events
        {"Vey_LayerBounty", [] { openBountyWindow(); }},
        {"Vey_LayerDungeonUnit", [] { firstChapter()->enterChapter(); }},
        {"Zan_LayerAdventureReward",
         [] {
             over(make<Zan_LayerAdventureReward>(ExploreOneResult{.result = 1, .coin = 50}, false,
                                                 RoleBeforeLevelUp{}));
         }},
        {"Zan_LayerAdventureCollectReward",
         [] { onScene(make<Zan_LayerAdventureCollectReward>(Zan_ExplorerData{}, RoleBeforeLevelUp{})); }},
        {"Vey_LayerAbsolvedTeam", [] { over(make<Vey_LayerAbsolvedTeam>()); }},
        {"Vey_LayerDoungenDetail",
         [] { over(make<Vey_LayerDoungenDetail>(Zan_DungeonData{.id = 1, .number = 1})); }},
        {"Vey_LayerStoryPlayer",
         [] { onScene(make<Vey_LayerStoryPlayer>(std::vector<Vey_Plot>{{.text = "……"}})); }},
        {"Zan_LayerSweep", [] { over(make<Zan_LayerSweep>(std::vector<SweepReward>(3))); }},
        {"Zan_LayerHuarongReward", [] { onScene(make<Zan_LayerHuarongReward>()); }},
        {"Zan_NodeHuLaoPreReport", [] { over(make<Zan_NodeHuLaoPreReport>(huLaoEvent, BossReport::last)); }},
        {"Vey_LayerRankReward", [] { over(Vey_LayerRankReward::create(FunctionType::worldKing)); }},
        {"Vey_FunctionActivatedTip",
         [] { functionOf(FunctionType::compose)->onRoleLevelUp(unlockLevelOf(FunctionType::compose)); }},
        // Rewards and boxes
        {"Zan_LayerRewardOne", [] { over(make<Zan_LayerRewardOne>(rewards().back())); }},
        {"Zan_LayerRewardMore", [] { over(make<Zan_LayerRewardMore>(rewards())); }},
        {"Vey_Layermultiboxshow", [] { over(make<Vey_Layermultiboxshow>(rewards())); }},
        {"Vey_LayerMysteryBox", [] { over(make<Vey_LayerMysteryBox>(rewards())); }},
        {"Vey_LayerRewardMoreCard",
         [] {
             over(make<Vey_LayerRewardMoreCard>(std::vector<Vey_RewardDataDetail>{
                 {.typeID = monster().typeID, .kind = Vey_RewardDataDetail::Kind::monster}}));
         }},
        {"Vey_LayerLevelUpEffect",
         [] { onScene(make<Vey_LayerLevelUpEffect>(1, Vey_LayerLevelUpEffect::Gains{{1, 50}})); }},
        {"Zan_LayerKingBoxInfo", [] { over(make<Zan_LayerKingBoxInfo>(0)); }},
        {"Vey_LayerFunctionRule", [] { showFunctionRule(715); }},
        {"Zan_LayerTutorialDialog",
         [] { onScene(make<Zan_LayerTutorialDialog>("……", Zan_LayerTutorialDialog::Speaker::left)); }},
        {"Zan_LayerWeiboShare", [] { over(make<Zan_LayerWeiboShare>("分享")); }},
        {"Zan_LayerWeiboBand", [] { Zan_LayerWeiboBand::show(); }},
        {"Zan_LayerWebChatInvite",
         [] { Zan_WeChatManager::getInstance()->sendTextAndImage("ABC123", WeChatScene::chat); }},
        {"Zan_SceneRegist", [] { hooks::showRegistration(); }},
        {"Zan_LoginNotice", [] { Zan_LoginNotice::showOverlay(); }},
        {"Zan_MessageBox2",
         [] { Zan_Message::showConfirm({.title = "提示", .text = "确定吗？", .cancel = "取消"}); }},
        {"Zan_MessageBox3", [] { Zan_Message::showWait(); }},
        {"Zan_MessageBox4", [] { Zan_Message::showMessage("提示"); }},
        {"Zan_MessageBox5",
         [] { Zan_Message::showEditBox("提示", "名字", "确定", [](std::string_view) {}); }},
        // Fights and their ends
        {"Zan_SceneGame", [] { startBattle(FightKind::none, {samples::pitchedBattle()}); }},
        {"Vey_GroupPvpFightScene",
         [] {
             startGroupBattle(
                 {.fights = {samples::pitchedBattle()}, .selfSide = team(), .otherSide = team()});
         }},
        {"Vey_LayerDoubleBattle",
         [] { startDoubleBattle(doubleBattle, {.fight = samples::pitchedBattle()}); }},
        {"Zan_LayerResultPve", [] { onScene(make<Zan_LayerResultPve>(battle(campaign))); }},
        {"Zan_LayerResultPVPRanking", [] { onScene(make<Zan_LayerResultPVPRanking>(battle(arena))); }},
        {"Vey_LayerResultWorldKingRanking",
         [] { onScene(make<Vey_LayerResultWorldKingRanking>(battle(worldKing))); }},
        {"Zan_LayerResultHuLao", [] { onScene(make<Zan_LayerResultHuLao>(outcome(huLao))); }},
        {"Zan_LayerResultHuaRong", [] { onScene(make<Zan_LayerResultHuaRong>(battle(huaRong), false)); }},
        {"Zan_LayerResultHuaRong of a run",
         [] { onScene(make<Zan_LayerResultHuaRong>(battle(huaRong), true)); }},
        {"Zan_LayerResultRepLay", [] { onScene(make<Zan_LayerResultRepLay>(outcome(replay))); }},
        {"Zan_LayerResultUnionWar", [] { onScene(make<Zan_LayerResultUnionWar>(true, 3)); }},
        {"Vey_LayerKarosFightResult", [] { onScene(make<Vey_LayerKarosFightResult>(true)); }},
        {"Vey_Layer3v3MatchResult",
         [] {
             onScene(make<Vey_Layer3v3MatchResult>(GroupBattleSetup{.gain = Vey_3v3GainResult{}}, [] {}));
         }},
        {"Vey_Layer3v3MatchReportResult",
         [] { onScene(make<Vey_Layer3v3MatchReportResult>(GroupBattleSetup{}, [] {})); }},
    };
    openers.insert(openers.end(), popUps.begin(), popUps.end());
    return openers;
}

Rest::Rest(desktop::Journey& journey) : journey_(journey) {
    for (const Ref<Node>& child : engine::runningScene()->getChildren()) children_.push_back(child.get());
}

void Rest::restore() const {
    engine::director().popToRootScene();
    journey_.runFrame();
    Scene* scene = engine::runningScene();
    std::vector<Node*> added;
    for (const Ref<Node>& child : scene->getChildren()) {
        if (std::ranges::find(children_, child.get()) == children_.end()) added.push_back(child.get());
    }
    for (Node* node : added) node->removeFromParent();
    NSGameFunction::CCFunctionInterface::goFunctionHome();
    journey_.waitForReplies();
}

}  // namespace bench
