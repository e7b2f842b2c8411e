/*
 * Shows the panic buy while the discount manager holds a running sale, and asks the server for
 * fresh offers on each check and each click.
 */
#include "Game/shop/Vey_PanicBuyInterface.h"

#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/view/panic/Vey_LayerPanicBuy.h"

bool Vey_NodePanicBuyInterface::allowShow() {
    Vey_DiscountManager* discounts = Vey_DiscountManager::getInstance();
    discounts->cs_panicbuy_info();
    return std::ranges::any_of(discounts->getPanicOffers(),
                               [now = serverTime()](const p_panic_buy_config& sale) {
                                   // The start is included and the end is not: a sale from 100 to
                                   // 200 runs at 100 and at 199, but no longer at 200.
                                   return sale.begintime <= now && now < sale.endtime;
                               });
}

Ref<Zan_LayerWindow> Vey_NodePanicBuyInterface::createEntryDialog() {
    return make<Vey_PanicBuyEntry>();
}

Ref<Zan_LayerWindow> Vey_NodePanicBuyInterface::createFunctionDialog() {
    return make<Vey_LayerPanicBuy>();
}

void Vey_PanicBuyEntry::onEntranceClicked() {
    Vey_NodeSubActivatyEntry::onEntranceClicked();
    Vey_DiscountManager::getInstance()->cs_panicbuy_info();
}
