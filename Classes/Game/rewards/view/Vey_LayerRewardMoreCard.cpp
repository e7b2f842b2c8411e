/*
 * Shows composed products as a row of cards, with a commit button that closes the window. The
 * layout must be loaded before the row is built, since it provides the holder.
 */
#include "Game/rewards/view/Vey_LayerRewardMoreCard.h"

#include "Game/rewards/view/Vey_LayerRewardContainer.h"

Vey_LayerRewardMoreCard::Vey_LayerRewardMoreCard(const std::vector<Vey_RewardDataDetail>& products) {
    loadLayout("ccbfiles/gui_reward_crit.ccbi");
    make<Vey_LayerRewardCardContainer>(products)->scrollIn(*cards_);
}

void Vey_LayerRewardMoreCard::bind(LayoutBinder& layout) {
    layout.member("m_pRewardContainer", cards_);
    layout.member("m_pNodeCrit", crit_);
    layout.button("onCommitClicked", &Vey_LayerRewardMoreCard::onCommitClicked);
}

void Vey_LayerRewardMoreCard::onCommitClicked() {
    // Runs before the window is popped; without a callback the button just closes.
    if (onCommit_) onCommit_();
    popLayer(Reset::no);
}
