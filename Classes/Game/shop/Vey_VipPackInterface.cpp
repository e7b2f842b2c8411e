/*
 * Opens the VIP pack window and counts, for its button, the goods of the configured shop that the
 * player can still buy. Purchases and a new VIP level redraw it.
 */
#include "Game/shop/Vey_VipPackInterface.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/vip/Vey_ShopIngots.h"

Ref<Zan_LayerWindow> Vey_VipPackInterface::createEntryDialog() {
    return make<Vey_VipPackEntry>();
}

Ref<Zan_LayerWindow> Vey_VipPackInterface::createFunctionDialog() {
    return make<Vey_ShopIngots>();
}

Vey_VipPackEntry::Vey_VipPackEntry() : Vey_NodeHoverEntry(FunctionType::vipPacks) {
    redrawOn({ShopBuyResult::id, ShopBuyNumReply::id, RoleUpdateVipLevel::id});
}

int Vey_VipPackEntry::packsToBuy() {
    const Zan_ShopInfo* shop =
        Zan_ShopManager::getInstance()->getShopInfoByID(Vey_ShopIngots::configuredShop());
    // Until the shop is known the count is 0.
    if (!shop) return 0;
    const int vipLevel = Zan_RoleData::getInstance()->getVipLevel();
    return static_cast<int>(std::ranges::count_if(shop->goods, [vipLevel](const Zan_ShopGoodsItem* goods) {
        // With a limit of 3, a pack bought twice counts and one bought three times does not.
        return goods->realBuyNum < goods->buyNum && vipLevel >= goods->vipLimit;
    }));
}
