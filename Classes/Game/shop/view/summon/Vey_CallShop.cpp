/*
 * Switches the summon window between its tabs. A click that passes the level check sets the
 * current tab and runs onResetWnd, which updates the tab buttons and puts a new page in the
 * container when the tab differs from the one shown. Recharge builds no page and hands over to
 * goCharge. The ticket marks are set along with a new page and again whenever a draw's result
 * arrives.
 */
#include "Game/shop/view/summon/Vey_CallShop.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/Vey_CallShopInterface.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/Vey_ShopPay.h"
#include "Game/shop/view/summon/SummonPage.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"

namespace {

/// The trainer-equipment tab opens at this level.
constexpr int trainerTabLevel = 1;
constexpr int rechargeVoice = 15;

}  // namespace

Vey_CallShop::Vey_CallShop() {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_shop_0.ccbi");
    onArrival({BoxShopResult::id}, [this] { showTicketMarks(); });
}

// Tests the type of the source and keeps no reference to it; a null source gives false.
bool Vey_CallShop::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    return dynamic_cast<Vey_CallShopInterface*>(source) != nullptr;
}

void Vey_CallShop::bind(LayoutBinder& layout) {
    layout.members("shopBtn{}", tabs_, 0);
    layout.member("m_pContainer", container_);
    layout.member("nodeLOCK", lock_);
    layout.member("payDouble", payDouble_);
    layout.member("m_pAniCallGer", ticketMarks_[0]);
    layout.member("m_pAniCallItem", ticketMarks_[1]);
    // The marks are numbered by box, not by tab: trainer equipment is tab 3 but mark 2, since
    // recharge takes tab 2 and has no mark.
    layout.member("m_pAniCallTrainer", ticketMarks_[2]);
    layout.buttons("onPage{}Clicked", tabCount, &Vey_CallShop::onPageClicked, 0);
    layout.button("onCloseClick", [](Node* sender) {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, sender);
    });
}

void Vey_CallShop::onPageClicked(int tab) {
    // The tutorial step completes even when the level check below refuses the tab.
    completeOpenTutorialStep();
    const int level = Zan_RoleData::getInstance()->getLevel();
    if (tab == trainerEquipment && level < trainerTabLevel)
        return Zan_Message::showMessage(format(getText("30000031"), trainerTabLevel));
    currentTab_ = tab;
    onResetWnd();
}

void Vey_CallShop::onResetWnd() {
    lock_->setVisible(Zan_RoleData::getInstance()->getLevel() < trainerTabLevel);
    payDouble_->setVisible(Vey_ShopPay::hasFirstPayDouble());
    for (int tab = 0; tab < tabCount; ++tab) {
        tabs_[tab]->setEnabled(tab != currentTab_);
        tabs_[tab]->setSelected(tab == currentTab_);
    }
    // A reset on the tab already shown stops here, so its page keeps its state instead of being
    // rebuilt.
    if (shownTab_ == currentTab_) return;
    Ref<Zan_LayerWindow> page;
    switch (currentTab_) {
        case monsters: page = make<Vey_ShopCallElf>(); break;
        case equipment: page = make<Vey_ShopCallEquipment>(); break;
        case trainerEquipment: page = make<Vey_TrainerEquipmentShop>(); break;
        case recharge:
            container_->removeAllChildren();
            Vey_RoleSoundSystem::getInstance()->playRoleSound(rechargeVoice);
            return Zan_RoleData::goCharge();
        default: return logInfo("[Vey_CallShop Error] UnkonwCallShop!");
    }
    container_->removeAllChildren();
    addCentered(*container_, page);
    shownTab_ = currentTab_;
    showTicketMarks();
    if (ticketMarks_[0]->isVisible() || ticketMarks_[1]->isVisible() || ticketMarks_[2]->isVisible())
        timelines()->play("Default Timeline");
}

void Vey_CallShop::showTicketMarks() {
    const Zan_ShopManager* shops = Zan_ShopManager::getInstance();
    ticketMarks_[0]->setVisible(shops->hasBall());
    ticketMarks_[1]->setVisible(shops->hasStone());
    ticketMarks_[2]->setVisible(shops->hasTrainerCoin());
}

void Vey_CallShop::onExit() {
    container_->removeAllChildren();
    // tabCount equals no tab, so the next onResetWnd builds a page again. With the old value it
    // would return early and leave the container that was just emptied.
    shownTab_ = tabCount;
    Vey_FunctionMainWnd::onExit();
}
