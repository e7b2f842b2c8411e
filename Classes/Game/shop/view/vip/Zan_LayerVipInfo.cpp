/*
 * Pages through the privilege texts, which are loaded once on construction. The arrow buttons call
 * turn(), which moves the page number within the texts and marks the window dirty; onResetWnd()
 * then draws text, title and arrows for that page.
 */
#include "Game/shop/view/vip/Zan_LayerVipInfo.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/PayRules.h"
#include "Game/shop/data/VipRules.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/RichBox.h"
#include "engine/nodes/Label.h"

Zan_LayerVipInfo::Zan_LayerVipInfo() : texts_(loadVipPrivileges()) {
    // Opens at the player's own level: level 3 gives page 2, and level 0 is held at page 0.
    page_ = std::max(Zan_RoleData::getInstance()->getVipLevel() - 1, 0);
    loadLayout("ccbfiles/gui_main_vip.ccbi");
}

void Zan_LayerVipInfo::bind(LayoutBinder& layout) {
    layout.member("m_pVipContainer", container_);
    layout.member("m_pBtnLeft", left_);
    layout.member("m_pBtnRight", right_);
    layout.member("m_pVipTitle", title_);
    layout.member("m_pNextVipDistance", nextVipDistance_);
    layout.button("onTurnleftClicked", [this] { turn(-1); });
    layout.button("onTurnRightClicked", [this] { turn(1); });
    layout.button("onCloseClicked", [this] {
        logInfo("onCloseClicked");
        popLayer(Reset::no);
    });
}

void Zan_LayerVipInfo::onResetWnd() {
    // Guards the index below, for instance when there are no texts or the level exceeds them.
    if (!detailExist(page_)) return;
    left_->setVisible(detailExist(page_ - 1));
    right_->setVisible(detailExist(page_ + 1));
    RichBox::showIn(*container_, texts_[static_cast<size_t>(page_)]);
    title_->setText(std::string("vip ") + shown::count(page_ + 1));
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    nextVipDistance_->setText(vipDistanceText(role->getVipLevel(), role->getVipLevelUpPay()));
}

// A turn past either end is ignored, so page_ does not leave the texts.
void Zan_LayerVipInfo::turn(int by) {
    if (!detailExist(page_ + by)) return;
    page_ += by;
    dirty();
}
