// Opens the windows of what the player owns and grows.
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_LayerListMagicBookGer.h"
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/growth/view/book/Vey_LayerMagicBookInside.h"
#include "Game/growth/view/compose/ComposeLists.h"
#include "Game/growth/view/compose/Vey_ComposeMaterialPackage.h"
#include "Game/growth/view/compose/Vey_LayerComposeAllMain.h"
#include "Game/growth/view/compose/Vey_LayerComposePlatform.h"
#include "Game/growth/view/compose/Vey_LayerSelectMaterial.h"
#include "Game/growth/view/compose/Vey_RandomComposePlatform.h"
#include "Game/growth/view/enchant/Vey_LayerEnchantSelect.h"
#include "Game/growth/view/exchange/Vey_LayerExchangeEquipMain.h"
#include "Game/growth/view/perfect/Vey_PerfectEnhanceMain.h"
#include "Game/growth/view/resolve/Vey_LayerResolveAutoSelect.h"
#include "Game/growth/view/resolve/Vey_LayerResolvePackage.h"
#include "Game/growth/view/restore/Vey_LayerGerRestore.h"
#include "Game/growth/view/restore/Vey_LayerItemRestore.h"
#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"
#include "Game/growth/view/specialization/Vey_LayerTRSpecail.h"
#include "Game/items/Vey_RechargeSystem.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/Vey_LayerMutilUseRecharge.h"
#include "Game/items/view/bag/Vey_LayerPackage.h"
#include "Game/items/view/bag/Vey_LayerSale.h"
#include "Game/items/view/bag/Zan_LayerListEquip.h"
#include "Game/items/view/bag/Zan_LayerListItemSale.h"
#include "Game/items/view/bag/Zan_LayerListOther.h"
#include "Game/items/view/bag/Zan_LayerListTreasure.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/items/view/forge/Vey_LayerAllItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemUpdate.h"
#include "Game/items/view/forge/Zan_LayerStoneLevelUp.h"
#include "Game/items/view/forge/Zan_LayerStoneList.h"
#include "Game/items/view/forge/Zan_LayerTreasureEnhance.h"
#include "Game/items/view/pickers/ItemPickerLists.h"
#include "Game/monsters/view/awakening/Vey_LayerAwakeMain.h"
#include "Game/monsters/view/awakening/Vey_LayerResetAwake.h"
#include "Game/monsters/view/detail/Vey_LayerGerAttribute.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/monsters/view/equipment/Zan_LayerEqCompare.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhanceSpecial.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/monsters/view/handbook/Zan_LayerShowPic.h"
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/list/Zan_LayerGerUnion.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/monsters/view/list/Zan_NodeUpdateGerList.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorGerlist.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorMain.h"
#include "Game/monsters/view/partners/Zan_LayerGerAid.h"
#include "Game/monsters/view/partners/Zan_LayerGerAidList.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/view/Vey_FunctionPveMain.h"
#include "Game/player/view/Vey_LayerChangeAni.h"
#include "Game/player/view/Zan_LoginNotice.h"
#include "Game/player/view/profile/Vey_ChangeHead.h"
#include "Game/player/view/profile/Zan_LayerChangeName.h"
#include "Game/player/view/profile/Zan_LayerRoleDetail.h"
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"
#include "Game/player/view/settings/Zan_LayerSettingMain.h"
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"
#include "Game/rewards/view/ranks/Vey_CommonRankLayer.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/Vey_LayerCommonShop.h"
#include "Game/shop/view/Vey_LayerMonthCard.h"
#include "Game/shop/view/Vey_LayerMultiBuy.h"
#include "Game/shop/view/Vey_ShopPay.h"
#include "Game/shop/view/Vey_ShopPoints.h"
#include "Game/shop/view/Zan_ShopMain.h"
#include "Game/shop/view/Zan_ShopMystery.h"
#include "Game/shop/view/discount/Vey_LayerDiscount.h"
#include "Game/shop/view/egg/Vey_LayerGoldenEggShop.h"
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"
#include "Game/shop/view/explorer/Zan_NodeItemShop.h"
#include "Game/shop/view/panic/Vey_LayerPanicBuy.h"
#include "Game/shop/view/resolve/Vey_LayerResolveShop.h"
#include "Game/shop/view/summon/SummonPage.h"
#include "Game/shop/view/summon/Vey_CallShop.h"
#include "Game/shop/view/summon/Zan_LayerRewardTen.h"
#include "Game/shop/view/summon/Zan_LayerShopBox.h"
#include "Game/shop/view/vip/Vey_LayerMainVIPShop.h"
#include "Game/shop/view/vip/Vey_ShopIngots.h"
#include "Game/shop/view/vip/Zan_LayerVipInfo.h"
#include "Game/ui/view/Zan_LayerTutorial.h"
#include "bench/WindowOpeners.h"
#include "engine/scene/Director.h"

namespace bench {
namespace {

// The first item of the list, or 0 when the list is empty, so that an opener can still call its
// window's constructor for a player who has no such item. The openers for equipment all ask for
// the same list and therefore get the same item, as long as the bag does not change between them.
// Only the uid leaves the function, so nothing here holds on to the manager's list.
uint64_t uidOf(ItemList list) {
    const ItemRefs& items = ItemManager::getInstance()->getItems(list);
    return items.empty() ? 0 : items.front()->itemUID;
}

// The same rule as in uidOf, but by type instead of by list: the first match, or 0 when there is
// none. The potion and the rune windows use it, as they need an item of one certain type and the
// first item of a whole list could be of another. The result is held by value here, so the uid is
// copied out before the collection goes.
uint64_t itemOfType(ItemType type) {
    const ItemRefs items = ItemManager::getInstance()->getItemsOfType(type);
    return items.empty() ? 0 : items.front()->itemUID;
}

// Unlike the two functions above, this one has no answer for an empty case: the information on the
// resolve shop must have arrived and must list at least one item, since the shop is dereferenced
// and front is called without a check. The pointer is only lent, so callers use it at once and do
// not keep or delete it.
const Zan_ShopGoodsItem* resolveGoods() {
    return Zan_ShopManager::getInstance()->getShopInfoByID(ShopId::resolve)->goods.front();
}

}  // namespace

// Building the list opens nothing. The functions capture nothing and look up monsters, items and
// goods when they are called, so the list may be made before there is a player, but an opener may
// run only once a game is under way. The helper in each entry decides where the window goes: over,
// mainSceneShows or onScene; windows with a show function of their own use that. A name is mostly
// the class that opens, with a few words added where one class is opened in two ways.
// Zan_LayerGerTeam is an exception: it opens Zan_LayerGerCommand on its team page.
std::vector<WindowOpener> collectionWindows() {
    return {
        // Monsters
        // A monster's details lie over the whole scene, its header too, as the game shows them.
        {"Vey_LayerGerDetail", [] { Vey_LayerGerDetail::createWithGerID(monster().gerID)->showOnScene(); }},
        {"Vey_LayerGerDetail of a kind",
         [] { Vey_LayerGerDetail::create(monster().typeID, 1)->showOnScene(); }},
        {"Vey_LayerGerAttribute",
         [] {
             // The attributes are opened from a monster's details, so those have to be made and
             // shown first, and the second window is then pushed onto them. The local reference
             // keeps the details at hand for that push; the other entries need none, as they are
             // done with their window once it is shown.
             const auto detail = Vey_LayerGerDetail::createWithGerID(monster().gerID);
             detail->showOnScene();
             // The attributes are read from the same monster that the details below were made for,
             // so both windows speak of one monster. The two numbers after them are fixed and do
             // not come from the monster.
             detail->pushLayer(make<Vey_LayerGerAttribute>(monster().attributeList, 100, 10), Push::onTop);
         }},
        {"Zan_LayerGerUpdate",
         [] { over(Zan_LayerGerUpdate::create(monster().gerID, Zan_LayerGerUpdate::From::elsewhere)); }},
        {"Zan_NodeUpdateGerList",
         [] {
             // The list of uids goes in through a shared pointer, empty at first. A new one is
             // made at every call and the opener keeps no copy, so no opening starts with entries
             // that an earlier one left behind. The monster is given by gerID, which names one
             // that the player owns, whereas typeID, used by the entry for a kind, names only the
             // sort.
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
             // The constructor wants to know where the window was opened from besides the item. It
             // is told the list, although this opener does not open a list first, so the window
             // must not count on one lying below it when it is opened from here. The item is the
             // first piece of equipment, as in the entries for enhancing, updating and restoring.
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
             // As with the monsters' list above, the shared vector is empty and new at every call.
             // The treasure is the first that the player has, or uid 0 without any, and it is the
             // one treasure that this window and Zan_LayerTreasureEnhance are both opened for.
             over(make<Zan_LayerListTreasureEnhance>(uidOf(ItemList::treasures),
                                                     std::make_shared<std::vector<uint64_t>>()));
         }},
        {"Zan_LayerListOther", [] { over(make<Zan_LayerListOther>()); }},
        {"Vey_LayerSale", [] { over(make<Vey_LayerSale>()); }},
        {"Vey_LayerMutilUseRecharge",
         [] { over(make<Vey_LayerMutilUseRecharge>(itemOfType(ItemType::potion))); }},
        {"Vey_LayerRechargeItemList",
         [] {
             // The window is not made here: the recharge system is asked to show the one for
             // energy, so the class in the entry's name appears nowhere else in this list. The
             // current function window is looked up at the time of the call and passed along, so
             // the result depends on what is open at that moment, and the opener belongs after a
             // main window has been shown.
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
             // The braces matter: they make a list that holds one uid, while round brackets would
             // ask for as many zeros as the uid's value. The type is written out because make is a
             // template and cannot deduce it from bare braces. The kind has to fit the uids, so a
             // monster's uid goes with ComposeKind::monster.
             over(make<Vey_LayerSelectMaterial>(std::vector<uint64_t>{monster().gerID}, 0,
                                                ComposeKind::monster));
         }},
        {"Vey_LayerChooseMaterial", [] { over(make<Vey_LayerChooseMaterial>(ComposeKind::monster)); }},
        {"Vey_LayerComposeRule",
         [] { over(make<Vey_LayerComposeRule>(Vey_LayerComposeRule::Of::formulas)); }},
        {"Vey_LayerEnchantSelect", [] { over(make<Vey_LayerEnchantSelect>(monster().gerID, 0)); }},
        {"Vey_LayerExchangeEquipMain", [] { over(make<Vey_LayerExchangeEquipMain>()); }},
        {"Vey_LayerResolveAutoSelect", [] { over(make<Vey_LayerResolveAutoSelect>()); }},
        {"Vey_LayerResolvePackage", [] { over(make<Vey_LayerResolvePackage>()); }},
        {"Vey_LayerResolveShop", [] { over(make<Vey_LayerResolveShop>()); }},
        {"Vey_LayerMultiBuy",
         [] {
             // Both arguments start from the same first item of the resolve shop, so the goods on
             // offer and the unit that is made for their goodsID agree. Taking them from different
             // items would let the window show one thing and pass on the id of another. The entry
             // needs the shop's goods to be there, as resolveGoods does not check.
             over(make<Vey_LayerMultiBuy>(*resolveGoods(),
                                          make<Vey_ResolveShopUnit>(resolveGoods()->goodsID)));
         }},
        // Shops
        {"Zan_ShopMain", [] { mainSceneShows(make<Zan_ShopMain>()); }},
        {"Zan_ShopMystery", [] { over(make<Zan_ShopMystery>()); }},
        {"Vey_ShopPoints", [] { over(make<Vey_ShopPoints>()); }},
        {"Vey_ShopPay", [] { over(make<Vey_ShopPay>()); }},
        {"Vey_LayerMonthCard", [] { over(make<Vey_LayerMonthCard>()); }},
        {"Vey_ShopIngots", [] { mainSceneShows(make<Vey_ShopIngots>()); }},
        {"Zan_LayerVipInfo", [] { over(make<Zan_LayerVipInfo>()); }},
        {"Vey_LayerCommonShop", [] { over(make<Vey_LayerCommonShop>()); }},
        {"Vey_LayerHonorShop", [] { over(make<Vey_LayerHonorShop>()); }},
        {"Vey_CallShop", [] { mainSceneShows(make<Vey_CallShop>()); }},
        {"Vey_ShopCallElf", [] { over(make<Vey_ShopCallElf>()); }},
        {"Vey_ShopCallEquipment", [] { over(make<Vey_ShopCallEquipment>()); }},
        {"Vey_TrainerEquipmentShop", [] { over(make<Vey_TrainerEquipmentShop>()); }},
        // The summon page puts its ten results on the scene, over the header and the command bar.
        {"Zan_LayerRewardTen",
         [] {
             // Round brackets with a count repeat the one reward ten times, as the page expects
             // ten results; each is one monster of the same kind. A reward names a kind and not a
             // monster that the player owns, hence typeID where most entries pass gerID. The last
             // argument has to match the rewards, which are monsters here.
             onScene(make<Zan_LayerRewardTen>(RewardValues(10, {RewardKind::monster, monster().typeID, 1}),
                                              Zan_LayerRewardTen::monsters));
         }},
        {"Zan_LayerShopBox", [] { over(make<Zan_LayerShopBox>()); }},
        {"Zan_NodeItemShop", [] { over(make<Zan_NodeItemShop>()); }},
        {"Vey_LayerMainGoldenEgg", [] { mainSceneShows(make<Vey_LayerMainGoldenEgg>()); }},
        {"Vey_LayerGoldenEggShop", [] { over(make<Vey_LayerGoldenEggShop>()); }},
        {"Vey_LayerMainVIPShop", [] { over(make<Vey_LayerMainVIPShop>()); }},
        {"Vey_LayerDiscount",
         [] { over(make<Vey_LayerDiscount>(p_activity_unit{.type = DiscountType::exchange})); }},
        {"Vey_LayerPanicBuy", [] { over(make<Vey_LayerPanicBuy>()); }},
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
    };
}

}  // namespace bench
