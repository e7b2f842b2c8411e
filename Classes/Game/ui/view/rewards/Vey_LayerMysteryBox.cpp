/*
 * Turns the shop manager's waiting rewards into a notice on the given window and then has the
 * manager drop them. The layout is loaded before the labels and slots are filled, since loading it
 * is what supplies them.
 */
#include "Game/ui/view/rewards/Vey_LayerMysteryBox.h"

#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "Game/ui/view/rewards/RewardGrid.h"
#include "engine/nodes/Label.h"

void Vey_LayerMysteryBox::showWaitingOn(Node& window) {
    constexpr int tag = 10089, zOrder = 20;
    auto* shop = Zan_ShopManager::getInstance();
    if (shop->getMysteryBoxArray().empty()) return;
    // An earlier notice under this tag goes first, so notices do not pile up on the window.
    window.removeChildByTag(tag);
    window.addChild(make<Vey_LayerMysteryBox>(shop->getMysteryBoxArray()), zOrder, tag);
    // Comes after the constructor, which still reads the list through a reference.
    shop->removeMysteryBoxArray();
}

Vey_LayerMysteryBox::Vey_LayerMysteryBox(const RewardValues& rewards) {
    loadLayout("ccbfiles/gui_pvp_reward.ccbi");
    if (rewards.empty()) return;
    const auto* shop = Zan_ShopManager::getInstance();
    if (!shop->getMysteryBoxTitle().empty()) title_->setText(shop->getMysteryBoxTitle());
    if (!shop->getMysteryBoxContent().empty()) content_->setText(shop->getMysteryBoxContent());
    // With five rewards the three slots fill and two rewards get no icon; with two, the third slot
    // stays empty.
    const size_t shown = std::min(slots_.size(), rewards.size());
    for (size_t slot = 0; slot < shown; ++slot) addCentered(*slots_[slot], makeRewardIcon({rewards[slot]}));
    NSGameHelper::centerStars(slots_, static_cast<int>(shown));
}

void Vey_LayerMysteryBox::bind(LayoutBinder& layout) {
    layout.members("m_pRewardItem{}", slots_);
    layout.member("m_pMysteryBoxTitle", title_);
    layout.member("m_pMysteryBoxContent", content_);
    layout.button("onConfirmClicked", [this] { removeFromParent(); });
}
