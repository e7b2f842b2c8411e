/*
 * Draws the hub, with a door or a lock for each of three shops that need a level, and leads its
 * buttons two ways. Mystery, points and recharge are added as children over the hub, while the
 * honour, PVP and union shops are pushed as layers. The level is tested on a redraw, to choose
 * door or lock, and again on a click, from the same helpers. `currentPage_` is a record for
 * callers: the hub's own buttons open pages without changing it.
 */
#include "Game/shop/view/Zan_ShopMain.h"

#include "Game/shop/view/union/Vey_UnionShop.h"
#include "Game/ui/data/ShownFigures.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/unionMembership.h"
#include "Game/shop/Vey_ChargeInterface.h"
#include "Game/shop/Vey_NormalShopInterface.h"
#include "Game/shop/data/SummonMessages.h"
#include "Game/shop/view/Vey_LayerCommonShop.h"
#include "Game/shop/view/Vey_ShopPay.h"
#include "Game/shop/view/Vey_ShopPoints.h"
#include "Game/shop/view/Zan_ShopMystery.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/nodes/Label.h"

namespace {

// These are the tags of the buttons that share `onClick`, so their order must match the tags in
// the layout.
enum ShopButton { mysteryButton, pointsButton, honorButton, pvpButton, unionButton };

constexpr int honorRestriction = 703;
constexpr int unionHall = 403;
constexpr int pvpShopLevel = 15;

int playerLevel() {
    return Zan_RoleData::getInstance()->getLevel();
}

int honorShopLevel() {
    const auto* restriction =
        Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(honorRestriction);
    // Without a restriction entry the needed level is 0, which locks out nobody.
    return restriction ? restriction->restrictRoleLevel : 0;
}

int unionShopLevel() {
    return Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(unionHall);
}

/// A shop below its level shows its lock, which names the level, as every lock of the game does.
void showDoor(Node& door, Node& lock, Label& lockLevel, int needLevel) {
    // Reaching the level is enough: with a need of 15, level 14 sees the lock and level 15 the
    // door. The label is written only while its lock shows.
    const bool locked = playerLevel() < needLevel;
    lock.setVisible(locked);
    door.setVisible(!locked);
    if (locked) lockLevel.setText(shown::count(needLevel) + "级开放");
}

}  // namespace

Zan_ShopMain::Zan_ShopMain() {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_shop.ccbi");
    redrawOn({ShopBuyResult::id, RoleUpdateVipLevel::id, BoxShopResult::id});
}

bool Zan_ShopMain::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // A null source or one of another type gives null and so false; the former source is dropped
    // even then.
    dataSource_ = dynamic_cast<Vey_NormalShopInterface*>(source);
    return dataSource_ != nullptr;
}

void Zan_ShopMain::bind(LayoutBinder& layout) {
    layout.member("m_pPvpShopNode", pvpShopNode_);
    layout.member("m_pUnionShopNode", unionShopNode_);
    layout.member("m_pKarosShopNode", karosShopNode_);
    layout.member("m_pPvpShopNodeLock", pvpShopNodeLock_);
    layout.member("m_pUnionShopNodeLock", unionShopNodeLock_);
    layout.member("m_pKarosShopNodeLock", karosShopNodeLock_);
    layout.member("m_pKarosShopLockLevel", karosShopLockLevel_);
    layout.member("m_pPvpShopLockLevel", pvpShopLockLevel_);
    layout.member("m_pUnionShopLockLevel", unionShopLockLevel_);
    layout.member("payDouble", payDouble_);
    layout.buttons("onPage{}Clicked", 4, &Zan_ShopMain::onPageClicked, 0);
    layout.button("onCloseClicked", [](Node* sender) {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, sender);
    });
    layout.button("onClick", &Zan_ShopMain::onClick);
    // Opens the page without `choosePage`, so `currentPage_` keeps its value and no offers are
    // requested at this point.
    layout.button("onChargeClick", [this] { addPage(recharge); });
}

void Zan_ShopMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    setCommandBarVisible(true);
}

void Zan_ShopMain::onResetWnd() {
    // Doors, locks and labels are dereferenced unchecked, so the layout must supply every one
    // before the first redraw.
    showDoor(*karosShopNode_, *karosShopNodeLock_, *karosShopLockLevel_, honorShopLevel());
    showDoor(*pvpShopNode_, *pvpShopNodeLock_, *pvpShopLockLevel_, pvpShopLevel);
    showDoor(*unionShopNode_, *unionShopNodeLock_, *unionShopLockLevel_, unionShopLevel());
    payDouble_->setVisible(Vey_ShopPay::hasFirstPayDouble());
}

void Zan_ShopMain::go2Page(int page) {
    choosePage(page);
    addPage(page);
}

// The tabs' tags are their pages.
void Zan_ShopMain::onPageClicked(int page) {
    completeOpenTutorialStep();
    choosePage(page);
}

void Zan_ShopMain::choosePage(int page) {
    currentPage_ = page;
    // The cast only tests that the recharge function is present and of this type; the request
    // itself is static and needs no object. It goes out for whichever page is chosen.
    if (dynamic_cast<Vey_ChargeInterface*>(
            Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::recharge)))
        Vey_ChargeInterface::cs_activity_get_payExt_info();
    dirty();
}

void Zan_ShopMain::addPage(int page) {
    Ref<Zan_LayerWindow> window;
    switch (page) {
        case mystery: window = make<Zan_ShopMystery>(); break;
        case points: window = make<Vey_ShopPoints>(); break;
        // `none` and unknown numbers both return before `window` is used, as it is still null for
        // them.
        case none: return;
        case recharge: window = make<Vey_ShopPay>(); break;
        default: return logInfo("[Vey_CallShop Error] UnkonwNomalShop!");
    }
    window->setTag(pageTag);
    addChild(window);
}

void Zan_ShopMain::openShop(Ref<Zan_LayerWindow> shop) {
    pushLayer(std::move(shop), Push::inPlace);
}

void Zan_ShopMain::onClick(Node* sender) {
    const int level = playerLevel();
    // A null sender becomes -1, which matches no button and ends in the default case.
    switch (sender ? sender->getTag() : -1) {
        case mysteryButton: completeOpenTutorialStep(); return addPage(mystery);
        case pointsButton: completeOpenTutorialStep(); return addPage(points);
        case honorButton:
            if (level < honorShopLevel())
                return Zan_Message::showMessage(format(getText("30000099"), honorShopLevel()));
            return openShop(make<Vey_LayerHonorShop>());
        case pvpButton:
            if (level < pvpShopLevel) return Zan_Message::showMessage(getText("30000098"));
            return openShop(make<Vey_LayerCommonShop>(ShopId::pvp));
        case unionButton:
            // The level comes before membership, so a player who fails both is told about the
            // level first.
            if (level < unionShopLevel())
                return Zan_Message::showMessage(format(getText("30000100"), unionShopLevel()));
            if (!inUnion()) return Zan_Message::showMessage(getText("20000059"));
            return openShop(make<Vey_UnionShop>());
        default: return;
    }
}
