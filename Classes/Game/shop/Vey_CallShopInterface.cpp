/*
 * Opens the summon window and decides when its button is marked. The button redraws on the box and
 * ticket replies listed in its constructor, and asks hasSomethingToDraw, which reads only the shop
 * manager and the role's level.
 */
#include "Game/shop/Vey_CallShopInterface.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/summon/Vey_CallShop.h"

Ref<Zan_LayerWindow> Vey_CallShopInterface::createEntryDialog() {
    return make<Vey_NodeCallShopEntry>();
}

Ref<Zan_LayerWindow> Vey_CallShopInterface::createFunctionDialog() {
    auto window = make<Vey_CallShop>();
    // A window that refuses its data source is dropped, and the caller gets null.
    return window->setDataSource(this) ? window : nullptr;
}

Vey_NodeCallShopEntry::Vey_NodeCallShopEntry() : Vey_FunctionEntranceWnd(FunctionType::summonShop) {
    redrawOn(
        {BoxFreeInfoReply::id, BoxShopResult::id, BoxFreeOpenResult::id, BoxGetSpiritEquipCountReply::id});
    pollNews(1);
}

bool Vey_NodeCallShopEntry::hasSomethingToDraw() {
    const Zan_ShopManager* shops = Zan_ShopManager::getInstance();
    // Trainer coins and the free trainer equipment draw count only once the role's level is not 0;
    // the other tickets and draws count regardless.
    const bool leveled = Zan_RoleData::getInstance()->getLevel() != 0;
    return shops->hasBall() || shops->hasStone() || (shops->hasTrainerCoin() && leveled) ||
           shops->isFreeDrawReady(SummonBox::monster) || shops->isFreeDrawReady(SummonBox::equipment) ||
           (leveled && shops->isFreeDrawReady(SummonBox::trainerEquipment));
}
