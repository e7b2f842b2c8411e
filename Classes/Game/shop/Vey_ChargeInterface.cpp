#include "Game/shop/Vey_ChargeInterface.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/PayRules.h"
#include "Game/shop/view/Zan_ShopMain.h"

Ref<Zan_LayerWindow> Vey_ChargeInterface::createEntryDialog() {
    return make<Vey_ChargeEntry>();
}

Ref<Zan_LayerWindow> Vey_ChargeInterface::createFunctionDialog() {
    auto window = make<Zan_ShopMain>();
    window->go2Page(Zan_ShopMain::recharge);
    return window;
}

void Vey_ChargeInterface::cs_activity_get_payExt_info() {
    send(PayExtInfo{});
}

Vey_ChargeEntry::Vey_ChargeEntry() : Vey_NodeHoverEntry(FunctionType::recharge) {
    redrawOn({RoleUpdatePayInfo::id});
}

// By each offer's own bit, as the recharge page reads it, whatever order the page shows them in.
bool Vey_ChargeEntry::hasNews() const {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return hasUnclaimedExtra(role->getPayTables().offers, role->getPayInfoId());
}
